// A ball is either held on the road, where its height is frozen and the container keeps it at the road's
// level, or free, when it falls and lands like any other body. Set pieces and triggers move it between the
// two with `Release` and `Recapture`.
#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace GameAssets::Scripts::InGame {

class BallContainer;

enum class BallType {
    Ball,   ///< Rolling in the run.
    Clone,  ///< Waiting on the road to be hit.
    Player  ///< The one that is aimed and thrown.
};

class Ball : public Component {
public:
    static constexpr std::string_view Tag = "Ball";
    /// What a ball wears turns to face its way only above this speed, or a nudge would swing it round.
    static constexpr float MinSteeringSpeed = 1;

    Ball();
    ~Ball() override;

    Ref<BallContainer> container;
    std::string prefabName = "Ball01";  ///< The name of its template, by which the pool finds another.
    Ref<RigidBody> body;
    Ref<Collider> baseCollider;

    BallType Type() const { return type; }
    void SetType(BallType newType) { type = newType; }
    RigidBody& Body() const { return *body; }
    Collider& BaseCollider() const { return *baseCollider; }
    const std::string& PrefabName() const { return prefabName; }
    /// What its shadow and its costume follow.
    virtual Transform& FollowTarget() { return transform; }

    /// How far along the road it was at the last upkeep.
    float GetDistanceTravel() const { return distance; }
    void SetDistanceTravel(float value) { distance = value; }
    /// The height at which its centre rests there.
    float GetDownPosition() const { return downValue; }
    void SetDownPosition(float value) { downValue = value; }
    float GetSpeed() const;

    bool IsFree() const { return isFree; }
    /// Only whether the container leaves it alone; `Release` and `Recapture` also set up the body.
    void SetFree(bool value) { isFree = value; }
    void Release();
    void Recapture();

    /// Whether the container caps its speed.
    bool ClampSpeed() const { return clampSpeed; }
    /// Lifts the cap.
    void LockClampSpeed() { clampSpeed = false; }
    /// Puts the cap back.
    void UnLockClampSpeed() { clampSpeed = true; }

    /// Stops it dead until something hits it.
    void Sleep();
    /// Takes it out of the run and back to the pool.
    void Remove(bool isFail);
    /// Pays for it after `priceDuration` seconds, and removes it after `removeDuration`.
    void OnTriggerMoneyClaim(float removeDuration, float priceDuration);
    void OnTriggerFree() { Release(); }

    /// From 1, and one more each time that it goes back to the pool, to come out as another ball.
    int Outing() const { return outing; }
    /// A delayed call that is dropped if this outing ends first.
    void WhileInPlayAfter(float seconds, std::function<void()> callback);

    /// Places the skin model of a ball that has one.
    virtual void UpdateCostumeMove(Quat /*direction*/) {}
    virtual void OnRemoved(bool /*isFail*/) {}

    /// A small number that no other existing ball has: an index for `PerBall`.
    std::size_t Slot() const { return slot; }

private:
    void OnDisable() override { ++outing; }

    std::size_t slot;
    int outing = 1;
    BallType type = BallType::Ball;
    float distance = 0;
    float downValue = 0;
    bool isFree = false;
    bool clampSpeed = true;
};

}  // namespace GameAssets::Scripts::InGame
