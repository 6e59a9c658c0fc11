#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

class Follower;
class MovementController;

/// A set piece's hold on the run, from its first ball going in until that ball is through: nothing left
/// behind is cleaned up, hold-to-stop is blocked, and the throw counts as one that raised a clone. It happens
/// once in a level.
class TakeOver {
public:
    enum class Rig { Carried, LeftFollowing };

    /// Does nothing after the first time. `haptics` may be null.
    void Begin(VoidGameEvent& onCloneRaised, Rig rig, const HapticFeedback* haptics = nullptr);

    /// No ball has completed yet, so the rig is still the piece's to place.
    bool IsCarryingRig() const { return follower && !isCompleted; }
    void PlaceRig(Vec3 position);

    /// For each ball that completes. The first starts the hand-back, which calls `beforeHandBack` and allows
    /// hold-to-stop `unlockDelay` seconds later. `piece` is the owner of this take-over.
    void Complete(const Object& piece, float unlockDelay, std::function<void()> beforeHandBack = {});
    /// Hands everything back at once.
    void End();

private:
    void ResumeRun();

    Ref<Follower> follower;
    Ref<MovementController> movementController;
    bool isTrigger = false;
    bool isCompleted = false;
};

}  // namespace GameAssets::Scripts::InGame
