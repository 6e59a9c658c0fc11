// Knows every ball of the run: those that roll and the clones that wait. Balls on the road touch no floor;
// the upkeep here holds them at the road's height, brakes the slow ones and caps the fast ones.
#pragma once

#include "run/Links.h"
#include "run/balls/BallList.h"

#include <optional>

namespace GameAssets::Scripts::InGame {

class BallContainer : public Asset {
public:
    Ref<GameConfigs> configs;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<Currency> currency;
    Ref<SkinContainer> skinContainer;

    /// Starts a level with no balls, in the skin that is selected now.
    void Init(RoadPathHandler& levelRoad);
    /// The skin that this level was loaded with, whatever has been selected since.
    const SkinValue& LevelSkin() const;

    const BallList& Balls() const { return balls; }
    const BallList& Clones() const { return clones; }
    Ref<Ball> GetPlayerBall() const { return playerBall; }
    /// As of the last upkeep; absent with no balls.
    Ref<Ball> GetFarthestBall() const { return farthestBall; }
    /// The farthest ball's distance along the road, kept after it has gone.
    float GetLastPercentPoint() const { return lastPercentPoint; }
    /// Of equals, the one added first.
    Ref<Ball> SortFarthestBall() const;

    /// Lists it with its shadow and costume. A reward pays its income a moment later.
    void AddBall(Ball& ball, bool isReward);
    /// Returns a listed ball to the pool. Taking the last ends the run.
    void RemoveBall(Ball& ball, bool isFail);
    void SetClones(std::span<const Ref<Ball>> waiting);
    void RemoveClone(const Ball& ball) { clones.Remove(ball); }
    /// It is kinematic from now until it is thrown.
    void SetPlayerBall(Ball& ball);
    void SleepBalls();

    /// Lava is about to take `ball`, and offers this place for a revive.
    void OfferRespawnPoint(const Ball& ball, Vec3 point);
    /// Where a revive puts the player ball; absent while that ball is still in the run.
    std::optional<Vec3> RespawnPoint() const;

    /// Measures its distance along the road, and its resting height there.
    void SetBallValues(Ball& ball) const;
    void ReUpdateValues();
    void ReUpdatePositions();
    void UpdateCostumeMovements();
    /// Thins out the balls that are far behind, but always leaves a few.
    void DestroyUseless();
    /// Returns the clones that are far behind to the pool.
    void DestroyCloneBalls();

    Vec3 GetDirection(const Ball& ball) const;
    float GetClosestDistance(Vec3 point) const;
    float GetTargetDistance(Vec3 point) const { return GetClosestDistance(point); }
    /// The nearest point of the road's centre line.
    Vec3 GetPosition(Vec3 point) const { return GetPointAtDistance(GetClosestDistance(point)); }
    /// The height at which a ball's centre would rest there.
    float GetDownPosition(Vec3 point) const;
    Vec3 GetPointAtDistance(float distance) const;
    Quat GetRotationAtDistance(float distance) const;

private:
    void ShowRewardCurrency(Ball& ball);
    static void ReturnToPool(Ball& ball);
    void NoteFarthestDistance();
    /// The distance along the road before which balls count as left behind.
    float CleanUpLine() const;
    /// At resting height, and drawn in if it lies beyond a wall: a ball that escapes keeps its height.
    Vec3 WithinRails(Vec3 place) const;
    void EmptyBallContainer();

    Ref<RoadPathHandler> road;
    const SkinValue* levelSkin = nullptr;
    BallList balls;
    BallList clones;
    Ref<Ball> farthestBall;
    Ref<Ball> playerBall;
    float lastPercentPoint = 0;

    struct Respawn {
        bool isPlayerBallGone = false;
        bool isPlayerBallInLava = false;
        std::optional<Vec3> lavaPoint;
        Vec3 lastPlaceOnRoad;  ///< Of the farthest ball.
    } respawn;
};

}  // namespace GameAssets::Scripts::InGame
