/*
 * Keeps the lists of rolling balls and waiting clones, and does their upkeep against the road
 * given to `Init`, which must come before any measuring. `SetBallValues` stores a distance and a
 * resting height on each ball; ordering, holding, costumes and clean-up read those stored values
 * instead of searching the road again. Removal goes through `RemoveBall` to the pool, and ends the
 * run when the list runs empty. Along the way the class records where a lost player ball could
 * come back.
 */
#include "run/balls/BallContainer.h"

#include "engine/path/RoadPathHandler.h"
#include "engine/physics/Physics.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"
#include "framework/game/GameConfigs.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "run/GameStatusHandler.h"
#include "run/Layers.h"
#include "run/aiming/Thrower.h"
#include "run/balls/BallPooling.h"
#include "run/balls/CostumeController.h"
#include "run/balls/ShadowController.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float MaxSpeed = 28;
constexpr float CrawlSpeed = 6;  ///< Below it a ball on the road is braked to a stop.
constexpr float CrawlBraking = 3;
constexpr float FreeCrawlSpeed = 1;
/// A ball this far below its resting height is climbing, which slows it.
constexpr float SunkenDepth = 0.05f;
constexpr int MinBallsToCleanUp = 10;

constexpr float MinRewardDelay = 0.1f, MaxRewardDelay = 0.3f;
constexpr Color RewardColor{0, 1, 0, 1};

/// `rate` is the share of its speed that the body would lose in a second.
void Brake(RigidBody& body, float rate) {
    // With a step of 0.02 s, a rate of 3 gives a share of 0.06, so a speed of 5 drops to 4.7.
    body.SetVelocity(Lerp(body.Velocity(), Vec3::Zero, rate * Time::FixedDelta));
}

void HoldOnRoad(Ball& ball) {
    RigidBody& body = ball.Body();
    const Vec3 position = body.Position();
    // The first case wins, so a slow ball that is also sunken gets only the weaker brake. With a
    // resting height of 2, a ball at 1.9 counts as sunken. The player ball is exempt here, but is
    // still braked when it crawls.
    if (ball.GetDownPosition() > position.y + SunkenDepth && ball.Type() != BallType::Player)
        Brake(body, 1);
    else if (ball.GetSpeed() < CrawlSpeed)
        Brake(body, CrawlBraking);

    // Moving a body wakes it, and a crowd at rest should stay asleep.
    if (constexpr float Level = 1e-3f; std::abs(position.y - ball.GetDownPosition()) > Level)
        body.MoveTo(position.WithY(ball.GetDownPosition()));
    if (ball.ClampSpeed())
        body.LimitSpeed(MaxSpeed);
}

/// To six digits: beyond them a sum of tenths shows its rounding, as in 0.90000004.
std::string RewardText(float income) {
    return Format("+{0:.6g}", income);
}

}  // namespace

void BallContainer::Init(RoadPathHandler& levelRoad) {
    road = levelRoad;
    levelSkin = &skinContainer->GetCurrentSkinValue();
    balls.Clear();
    clones.Clear();
    lastPercentPoint = 0;
    respawn = {};
}

// `levelSkin` is null until `Init` has set it together with `road`, so the road decides which of
// the two is read.
const SkinValue& BallContainer::LevelSkin() const {
    return road ? *levelSkin : skinContainer->GetCurrentSkinValue();
}

// Compares the stored distances, so the answer is only as fresh as the last `SetBallValues` on
// each ball.
Ref<Ball> BallContainer::SortFarthestBall() const {
    Ball* farthest = nullptr;
    for (const Ref<Ball>& ball : balls)
        if (ball && (!farthest || ball->GetDistanceTravel() > farthest->GetDistanceTravel()))
            farthest = ball.Get();
    return farthest;
}

void BallContainer::AddBall(Ball& ball, bool isReward) {
    balls.Add(ball);
    // `ReturnToPool` does not restore the cap, so it is put back here for a ball that went to the
    // pool with it lifted.
    ball.UnLockClampSpeed();
    ShadowController::Instance->Add(ball.FollowTarget());
    CostumeController::Instance->Add(ball.FollowTarget());
    if (isReward)
        ShowRewardCurrency(ball);
    NoteFarthestDistance();
}

void BallContainer::ShowRewardCurrency(Ball& ball) {
    Tweens::Delay(
        ball, Random().Range(MinRewardDelay, MaxRewardDelay), [&ball, self = Ref<BallContainer>(this)] {
            // Read when the delay is over, so an upgrade bought in between counts. The run's total
            // and the currency get the same amount.
            const float income = self->upgradeConfigs->Income().GetValue();
            GameStatusHandler& status = *GameStatusHandler::Instance;
            status.CollectCurrency(income);
            self->currency->AddCurrency(income);
            if (status.floatingTexts)
                status.floatingTexts->SpawnText(ball.transform, Vec3::Up, RewardText(income), RewardColor);
        });
}

void BallContainer::RemoveBall(Ball& ball, bool isFail) {
    // Done before the ball leaves, so that the progress is on record even if this is the farthest
    // one.
    NoteFarthestDistance();
    const bool wasListed = balls.Remove(ball);
    if (wasListed) {
        respawn.isPlayerBallGone |= playerBall.Get() == &ball;
        ReturnToPool(ball);
    }
    // A ball that is not listed is not pooled here, yet a failing one still ends the run if no
    // balls are left. Without `isFail`, removing an unlisted ball from an empty list does nothing.
    if ((isFail || wasListed) && balls.IsEmpty())
        EmptyBallContainer();
}

void BallContainer::ReturnToPool(Ball& ball) {
    BallPooling::Instance->Destroy(ball);
    ShadowController::Instance->Remove(ball.FollowTarget());
    CostumeController::Instance->Remove(ball.FollowTarget());
}

void BallContainer::EmptyBallContainer() {
    // The watch is stopped first; left running, it could find no ball after the finish and
    // complete the level a second time.
    Find<Thrower>()->Dispose();
    GameStatusHandler::Instance->LevelCompleted();
}

void BallContainer::SetClones(std::span<const Ref<Ball>> waiting) {
    clones.Clear();
    for (const Ref<Ball>& clone : waiting) {
        clones.Add(*clone);
        // `ReUpdateValues` measures only the rolling balls, so a clone gets its distance here, and
        // `DestroyCloneBalls` depends on it.
        SetBallValues(*clone);
    }
}

void BallContainer::SetPlayerBall(Ball& ball) {
    // The old ball is demoted before the new one is promoted, so passing the current player ball
    // again still leaves it as `Player`.
    if (playerBall)
        playerBall->SetType(BallType::Ball);
    playerBall = ball;
    ball.SetType(BallType::Player);
    ball.Body().SetKinematic(true);
    respawn.isPlayerBallGone = respawn.isPlayerBallInLava = false;
}

void BallContainer::SleepBalls() {
    for (const Ref<Ball>& ball : balls) {
        // A free ball only stops: asleep, it would hang in the air.
        if (ball && ball->IsFree())
            ball->Body().SetVelocity({});
        else if (ball)
            ball->Sleep();
    }
}

// Each offer replaces the one before, until the player ball itself is taken by lava. From then on
// its point stands, and later balls cannot move it until `SetPlayerBall` clears the flag.
void BallContainer::OfferRespawnPoint(const Ball& ball, Vec3 point) {
    if (respawn.isPlayerBallInLava)
        return;
    respawn.lavaPoint = point;
    respawn.isPlayerBallInLava = playerBall.Get() == &ball && !respawn.isPlayerBallGone;
}

std::optional<Vec3> BallContainer::RespawnPoint() const {
    if (!respawn.isPlayerBallGone)
        return std::nullopt;
    const Vec3 place = respawn.lastPlaceOnRoad;
    if (respawn.lavaPoint) {
        // Behind the clean-up line there would be no clone left to throw at.
        const float lead = GetClosestDistance(place) - GetClosestDistance(*respawn.lavaPoint);
        // The lava point is used if the player ball fell there, or if the run had not got too far
        // past it. With a `BallDestroyDistance` of 30, a lava point at 100 serves for a last place
        // at 120, but not for one at 140.
        if (respawn.isPlayerBallInLava || lead <= configs->BallDestroyDistance())
            return respawn.lavaPoint;
    }
    return WithinRails(place);
}

Vec3 BallContainer::WithinRails(Vec3 place) const {
    const Vec3 middle = GetPosition(place) + Vec3::Up * configs->BallUpValue();
    const Vec3 aside = (place - middle).WithY(0);
    // The sphere has the size of a resting ball and moves from the centre line towards the place,
    // so the hit distance is how far a ball's centre can go before it touches the wall. For a
    // place 6 aside with a hit at 3.5, the result lies 3.5 from the middle.
    const auto wall = Physics().SphereCast(middle, configs->BallUpValue(), aside, aside.Length(),
                                           LayerMask::Of({Layers::Wall}));
    return middle + (wall ? aside.Limited(wall->distance) : aside);
}

// Over a road point at height 2, a `BallUpValue` of 0.5 gives a resting height of 2.5.
void BallContainer::SetBallValues(Ball& ball) const {
    const float distance = GetClosestDistance(ball.transform.Position());
    ball.SetDistanceTravel(distance);
    ball.SetDownPosition(GetPointAtDistance(distance).y + configs->BallUpValue());
}

void BallContainer::ReUpdateValues() {
    farthestBall = SortFarthestBall();
    for (const Ref<Ball>& ball : balls)
        if (ball)
            SetBallValues(*ball);
    NoteFarthestDistance();
    // A free ball may be in the air or off the road, so it leaves the last good place as it was.
    if (farthestBall && !farthestBall->IsFree())
        respawn.lastPlaceOnRoad = farthestBall->transform.Position();
}

// With no farthest ball the old value stays, which is how the progress outlives the balls.
void BallContainer::NoteFarthestDistance() {
    if (farthestBall)
        lastPercentPoint = farthestBall->GetDistanceTravel();
}

void BallContainer::ReUpdatePositions() {
    for (const Ref<Ball>& ball : balls) {
        if (ball && !ball->IsFree())
            HoldOnRoad(*ball);
        else if (ball && ball->GetSpeed() < FreeCrawlSpeed)
            Brake(ball->Body(), 1);
    }
}

void BallContainer::UpdateCostumeMovements() {
    for (const Ref<Ball>& ball : balls)
        if (ball)
            ball->UpdateCostumeMove(GetRotationAtDistance(ball->GetDistanceTravel()));
}

// Reads `farthestBall` unchecked, so callers must first make sure there is one. With the leader at
// 200 and a destroy distance of 30, the line is at 170.
float BallContainer::CleanUpLine() const {
    return farthestBall->GetDistanceTravel() - configs->BallDestroyDistance();
}

void BallContainer::DestroyUseless() {
    if (!farthestBall)
        return;
    // The ball that moves into a freed place is passed over until the next time, which spreads the work.
    const float line = CleanUpLine();
    // The count is tested again after each removal, so the thinning stops at nine: of twelve
    // balls, at most three go in one call.
    for (int i = 0; i < balls.Count() && balls.Count() >= MinBallsToCleanUp; ++i)
        if (const Ref<Ball> ball = balls[i]; ball && ball->GetDistanceTravel() < line)
            RemoveBall(*ball, false);
}

void BallContainer::DestroyCloneBalls() {
    if (!farthestBall)
        return;
    // Clones are not in `balls`, so they skip `RemoveBall` and cannot end the run. Returning true
    // takes the clone off the list once it is back in the pool.
    clones.RemoveIf([this, line = CleanUpLine()](Ball& clone) {
        const bool isLeftBehind = clone.GetDistanceTravel() < line;
        if (isLeftBehind)
            ReturnToPool(clone);
        return isLeftBehind;
    });
}

// Uses the distance stored at the last measuring, not the ball's position at this moment.
Vec3 BallContainer::GetDirection(const Ball& ball) const {
    return road->path.DirectionAt(ball.GetDistanceTravel());
}

float BallContainer::GetClosestDistance(Vec3 point) const {
    return road->path.ClosestDistance(point);
}

float BallContainer::GetDownPosition(Vec3 point) const {
    return GetPosition(point).y + configs->BallUpValue();
}

Vec3 BallContainer::GetPointAtDistance(float distance) const {
    return road->path.PointAt(distance);
}

Quat BallContainer::GetRotationAtDistance(float distance) const {
    return road->path.RotationAt(distance);
}

}  // namespace GameAssets::Scripts::InGame
