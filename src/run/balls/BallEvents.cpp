/*
 * Filters a collider's events down to those that involve a ball and hands the callback the Ball
 * itself. The public functions differ only in which of the collider's streams they pick. The two
 * ForBalls overloads do the work: one for triggers, which report just the other collider, and one
 * for contacts, which pass on the collision as well.
 */
#include "run/balls/BallEvents.h"

#include "engine/physics/Collider.h"

namespace GameAssets::Scripts::InGame {
namespace {

// Null for an absent collider or an untagged object, and the event is then dropped. Testing the
// tag first spends the component lookup only on tagged objects.
Ball* BallOf(const Collider* collider) {
    return collider && collider->object.HasTag(Ball::Tag) ? collider->object.Find<Ball>() : nullptr;
}

Subscription ForBalls(const Object& owner, Stream<Collider&>& events, BallCallback callback) {
    return events.Subscribe(owner, [callback = std::move(callback)](Collider& other) {
        if (Ball* ball = BallOf(&other))
            callback(*ball);
    });
}

Subscription ForBalls(const Object& owner, Stream<const Collision&>& events, BallContactCallback callback) {
    return events.Subscribe(owner, [callback = std::move(callback)](const Collision& collision) {
        if (Ball* ball = BallOf(collision.collider.Get()))
            callback(*ball, collision);
    });
}

}  // namespace

Subscription OnBallEnter(const Object& owner, Collider& trigger, BallCallback callback) {
    return ForBalls(owner, trigger.onTriggerEnter, std::move(callback));
}

Subscription OnBallStay(const Object& owner, Collider& trigger, BallCallback callback) {
    return ForBalls(owner, trigger.onTriggerStay, std::move(callback));
}

Subscription OnBallExit(const Object& owner, Collider& trigger, BallCallback callback) {
    return ForBalls(owner, trigger.onTriggerExit, std::move(callback));
}

Subscription OnBallHit(const Object& owner, Collider& solid, BallContactCallback callback) {
    return ForBalls(owner, solid.onCollisionEnter, std::move(callback));
}

Subscription OnBallPress(const Object& owner, Collider& solid, BallContactCallback callback) {
    return ForBalls(owner, solid.onCollisionStay, std::move(callback));
}

}  // namespace GameAssets::Scripts::InGame
