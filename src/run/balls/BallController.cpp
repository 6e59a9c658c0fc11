/*
 * Sets up a level's balls when the next-level event arrives, then keeps two repeating loops going
 * until disposal. Init spawns one ball per spawn point, makes the one nearest the road's start the
 * player's ball and the rest clones, and gives each clone a cloner. After that the frame loop
 * clears away balls along with the items tied to them, while the physics loop has the container
 * refresh its values and positions. The container's clone list must be set before cloners,
 * indicators or costume moves are made from it.
 */
#include "run/balls/BallController.h"

#include "engine/path/RoadPathHandler.h"
#include "engine/render/Camera.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "framework/math/RandomExtensions.h"
#include "framework/pool/PoolingSystem.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallPooling.h"
#include "run/balls/Cloner.h"
#include "run/road/SpawnPoint.h"

namespace GameAssets::Scripts::InGame {
namespace {

Quat RandomYaw() {
    return Quat::Yaw(Random().Range(-180, 180));
}

// Gives each of the skin's templates one entry, in random order. PointsToBalls draws from this bag
// until it is empty, then asks for another: with 3 templates and 7 points the draws come in rounds
// of 3, 3 and 1, with no entry repeated inside a round.
std::vector<std::string> GetShuffleBallPrefabs(const SkinValue& skin) {
    std::vector<std::string> names;
    for (const Template& prefab : skin.BallPrefabs())
        names.push_back(prefab.Name());
    RandomExtensions::Shuffle(names);
    return names;
}

}  // namespace

void BallController::Awake() {
    Instance = this;
    onNextLevelLoaded->Subscribe(*this, [this] { Init(); });
    onGameNotRevived->Subscribe(*this, [this] { Dispose(); });
    onTriggerFinish->Subscribe(*this, [this] { isFinished = true; });
    // After a loss the upkeep goes on, as a revive may follow.
    onGameEnded->Subscribe(*this, [this] {
        // The flag tells a finished run, which stops here, from a loss, which goes on until
        // onGameNotRevived.
        if (isFinished)
            Dispose();
    });
}

void BallController::Init() {
    camera = Camera::Main();
    ballContainer->Init(*Find<RoadPathHandler>());
    SpawnBalls();
    SpawnCloners();
    ballContainer->ReUpdateValues();
    ballContainer->GetPlayerBall()->transform.SetRotation({});

    // Replacing the subscription keeps a later level from running a second loop beside the first.
    updateDisposable.Replace(EveryFrame([this] {
        if (!Time::IsEveryNthFrame(configs->UpdateInterval()))
            return;
        if (autoDestroy)
            CleanUp();
        TurnIndicators();
    }));
    fixedDisposable.Replace(EveryPhysicsStep([this] {
        if (Time::IsEveryNthFrame(configs->FixedUpdateInterval()))
            KeepOnRoad();
    }));
}

void BallController::SpawnBalls() {
    // Has to precede the pool's Init, which empties the list this call walks to find the old
    // balls.
    BallPooling::Instance->ForceDestroyBalls();
    BallPooling::Instance->Init(ballContainer->LevelSkin());

    const std::vector<Ref<Ball>> balls = PointsToBalls(FindAll<SpawnPoint>());
    // The balls come sorted by distance: travels of 12, 0 and 30 make the ball at 0 the player's,
    // and those at 12 and 30 clones.
    const std::span<const Ref<Ball>> clones = std::span(balls).subspan(1);
    for (const Ref<Ball>& clone : clones)
        clone->SetType(BallType::Clone);
    ballContainer->SetClones(clones);
    UpdateCostumeBalls();

    Ball& playerBall = *balls.at(0);
    ballContainer->SetPlayerBall(playerBall);
    ballContainer->AddBall(playerBall, false);
}

std::vector<Ref<Ball>> BallController::PointsToBalls(std::span<const Ref<SpawnPoint>> points) const {
    const SkinValue& skin = ballContainer->LevelSkin();
    std::vector<std::string> bag;
    std::vector<Ref<Ball>> balls;
    for (const Ref<SpawnPoint>& point : points) {
        if (bag.empty())
            bag = GetShuffleBallPrefabs(skin);
        const Quat rotation = skin.IsCustom() ? RandomYaw() : point->transform.LocalRotation();
        // The name is passed as a view into the bag, so its entry can be popped only after this
        // call.
        Ball& ball = *BallPooling::Instance->Instantiate(bag.back(), point->transform.Position(), rotation);
        bag.pop_back();

        ball.Sleep();
        ballContainer->SetBallValues(ball);
        balls.emplace_back(ball);
        point->object.SetActive(false);
    }
    std::ranges::stable_sort(balls, {}, [](const Ref<Ball>& ball) { return ball->GetDistanceTravel(); });
    return balls;
}

void BallController::UpdateCostumeBalls() {
    if (ballContainer->LevelSkin().IsCustom())
        for (const Ref<Ball>& clone : ballContainer->Clones())
            clone->UpdateCostumeMove(RandomYaw());
}

void BallController::SpawnCloners() {
    for (const Ref<Ball>& clone : ballContainer->Clones()) {
        auto& cloner =
            PoolingSystem::Instance->InstantiateLocalItem("Cloner", clone->transform)->Get<Cloner>();
        cloner.Init(*clone);
        cloners.emplace_back(cloner);
    }
}

void BallController::ShowIndicators() {
    for (const Ref<Ball>& clone : ballContainer->Clones())
        indicators.push_back(
            {PoolingSystem::Instance->InstantiateItem("Indicator", clone->transform.Position()), clone});
    // Faces the markers to the camera at once instead of on the next interval frame. The camera is
    // set in Init, which must have run.
    TurnIndicators();
}

void BallController::HideIndicators() {
    for (const Indicator& indicator : indicators)
        PoolingSystem::Instance->DestroyItem(*indicator.marker, 0);
    indicators.clear();
}

void BallController::TurnIndicators() {
    for (const Indicator& indicator : indicators)
        indicator.marker->transform.LookAt(camera->transform.Position());
}

void BallController::CleanUp() {
    // Both calls come first, so that a ball they switch off loses its cloner and indicator in this
    // same pass. A clone that was hit but is still active keeps its cloner, whose delayed burst
    // goes on reading that ball.
    ballContainer->DestroyUseless();
    ballContainer->DestroyCloneBalls();

    const auto returnIfOrphaned = [](SceneObject& item, const Ball& ball) {
        if (!ball.object.IsActive())
            PoolingSystem::Instance->DestroyItem(item, 0);
        return !ball.object.IsActive();
    };
    std::erase_if(cloners, [&](const Ref<Cloner>& cloner) {
        return returnIfOrphaned(cloner->object, cloner->TargetBall());
    });
    std::erase_if(indicators, [&](const Indicator& indicator) {
        return returnIfOrphaned(*indicator.marker, *indicator.clone);
    });
}

void BallController::KeepOnRoad() {
    ballContainer->ReUpdateValues();
    ballContainer->ReUpdatePositions();
    // A custom ball's model is detached from it while it moves, so it does not follow by parenting
    // and has to be moved separately.
    if (ballContainer->LevelSkin().IsCustom())
        ballContainer->UpdateCostumeMovements();
}

void BallController::Dispose() {
    fixedDisposable.Dispose();
    updateDisposable.Dispose();
}

}  // namespace GameAssets::Scripts::InGame
