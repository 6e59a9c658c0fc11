// A collider's events, narrowed to those that a ball caused. Each subscription lasts as long as its owner.
#pragma once

#include "run/balls/Ball.h"

namespace Engine {
struct Collision;
}

namespace GameAssets::Scripts::InGame {

using BallCallback = std::function<void(Ball&)>;
using BallContactCallback = std::function<void(Ball&, const Collision&)>;

Subscription OnBallEnter(const Object& owner, Collider& trigger, BallCallback callback);
/// At every physics step that a ball spends inside.
Subscription OnBallStay(const Object& owner, Collider& trigger, BallCallback callback);
/// Also when a ball goes back to the pool from inside.
Subscription OnBallExit(const Object& owner, Collider& trigger, BallCallback callback);

Subscription OnBallHit(const Object& owner, Collider& solid, BallContactCallback callback);
/// At every physics step of the contact.
Subscription OnBallPress(const Object& owner, Collider& solid, BallContactCallback callback);

}  // namespace GameAssets::Scripts::InGame
