#include "bench/Arena.h"

#include "engine/core/UserError.h"
#include "engine/physics/Physics.h"
#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/game/GameConfigs.h"
#include "playtest/Bot.h"
#include "run/GameStatusHandler.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallPooling.h"
#include "run/balls/Burst.h"
#include "run/balls/ShadowController.h"
#include "run/finish/Finish.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/Levels.h"

namespace Cascade {
namespace {

// The clones are only there to pass the level checks.
constexpr std::string_view CrowdLevel = R"({
    "road": [{"length": 200, "width": 16}, {"length": 30}],
    "clones": [{"distance": 45}, {"distance": 84}, {"distance": 123}, {"distance": 162}, {"distance": 201}]
})";
constexpr std::string_view PileLevel = R"({
    "road": [{"length": 140, "width": 8}],
    "clones": [{"distance": 45}, {"distance": 80}, {"distance": 115}],
    "chains": [99999, 99999, 99999, 99999, 99999]
})";

constexpr float CrowdWidth = 16;
constexpr float Pitch = 1.06f;            ///< Between the centres of neighbours.
constexpr float RowStep = Pitch * 0.87f;  ///< Each row lies in the gaps of the last.
constexpr float CrowdSpeed = 24;
constexpr float Jostle = 1.5f;  ///< The most by which a ball's speed differs, along the road and across it.
constexpr float PileLead = 5;   ///< How far past the finish's entry the pile's first row starts.

void Wear(Catalogue& catalogue, const std::string& saveKey) {
    for (int index = 0; index < catalogue.Size(); ++index)
        if (catalogue.At(index).SaveKey() == saveKey)
            return catalogue.Purchase(index);
    throw UserError(Format("there is no skin or costume with the save key \"{}\"", saveKey));
}

void PutAwayClones(BallContainer& container) {
    while (!container.Clones().IsEmpty()) {
        Ball& clone = *container.Clones()[0];
        container.RemoveClone(clone);
        ShadowController::Instance->Remove(clone.FollowTarget());
        BallPooling::Instance->Destroy(clone);
    }
}

}  // namespace

Arena::Arena(const GameOptions& options, const Outfit& outfit) : game(options, /*seed=*/1) {
    crowdLevel = RegisterLevel(Json::Parse(CrowdLevel, "the crowd's level"));
    pileLevel = RegisterLevel(Json::Parse(PileLevel, "the pile's level"));
    Shared().gameConfigs->ballDestroyDistance = 1000;

    // Long enough for the loading cover to be gone for good.
    game.Wait(5);
    game.DeclineQuestions();
    game.Wait(1);

    if (!outfit.skin.empty())
        Wear(*Shared().skinContainer, outfit.skin);
    if (!outfit.costume.empty()) {
        Wear(*Shared().costumeContainer, outfit.costume);
        Shared().gameConfigs->costumeShopEnabled = true;
    }
}

void Arena::Restart(int level) {
    game.PinLevel(level);
    GameStatusHandler::Instance->ForceRestart();
}

void Arena::BeginRun(int level, int count) {
    Restart(level);
    game.WaitUntil([&] { return game.Run() == RunState::Waiting; }, 1);
    BallContainer& container = *Shared().ballContainer;
    PutAwayClones(container);
    ThrowAt(game, 0);
    // The hints and buttons of a level's start take a moment to leave.
    game.Wait(0.5f);

    const auto& templates = container.LevelSkin().BallPrefabs();
    for (int i = 1; i < count; ++i)
        container.AddBall(*BallPooling::Instance->Instantiate(templates[i % templates.size()].Name(), {},
                                                              Random().Rotation()),
                          false);
    ballCount = count;
    push = {};
    startTime = Time::Elapsed();
    hasPushEnded = false;
}

void Arena::LayOut(float from, float step, float width, Vec3 velocity) {
    BallContainer& container = *Shared().ballContainer;
    const int perRow = static_cast<int>(width / Pitch - 0.5f);
    for (int i = 0; i < ballCount; ++i) {
        const int row = i / perRow;
        // Counted from the middle, so that is where a lone ball rolls.
        const float column = (i + perRow / 2) % perRow - (perRow - 1) / 2.0f + (row % 2 ? 0.25f : -0.25f);
        Ball& ball = *container.Balls()[i];
        ball.Body().MoveTo({column * Pitch, Shared().gameConfigs->BallUpValue(), from + row * step});
        ball.Body().SetVelocity(velocity +
                                Vec3{Random().Range(-Jostle, Jostle), 0, Random().Range(-Jostle, Jostle)});
        container.SetBallValues(ball);
    }
}

void Arena::StartCrowd(int count) {
    BeginRun(crowdLevel, count);
    LayOut(StartDistance, RowStep, CrowdWidth, Vec3::Forward * CrowdSpeed);
}

Vec3 Arena::Rear() const {
    const float drag = Shared().ballContainer->Balls()[0]->Body().drag;
    const auto seconds = static_cast<float>(Time::Elapsed() - startTime);
    return Vec3::Forward * (StartDistance + CrowdSpeed * (1 - std::exp(-drag * seconds)) / drag);
}

void Arena::StartPile(int count) {
    BeginRun(pileLevel, count);
    Finish& finish = *Find<Finish>();
    LayOut(finish.transform.Position().z + PileLead, -RowStep, FinishWidth, {});
    finish.onStopped.Add(finish, [this] { hasPushEnded = true; });
    push = finish.forceDirection->Forward() * finish.force;

    // The finish pushes only what has come in, and its lane is far too short for them all.
    Transform& entry = finish.enterCollider->transform;
    entry.SetLocalScale({1, 1, 200});
    game.RunFrame();
    entry.SetLocalScale(Vec3::One);
    if (finish.CollectedFinishBallCount() != count)
        throw std::logic_error("the finish is not pushing every ball");
}

void Arena::KeepBursting() {
    const GameStatusHandler& run = *GameStatusHandler::Instance;
    World::Current().everyFrame.Subscribe(run, [this, &run] {
        // A stride that soon reaches every part of the crowd. The thrown ball is the first, and stays.
        Burst(run, 1, 0, [this](int) -> Ball& {
            return Renew(*Shared().ballContainer->Balls()[1 + ++renewals * 37 % (ballCount - 1)]);
        });
    });
}

Ball& Arena::Renew(Ball& ball) {
    const Vec3 position = ball.transform.Position(), velocity = ball.Body().Velocity();
    ball.Remove(false);
    Ball& renewed = *BallPooling::Instance->Instantiate(ball.PrefabName(), position, Random().Rotation());
    renewed.Body().SetVelocity(velocity);
    return renewed;
}

void Arena::Verify() const {
    const BallList& balls = Shared().ballContainer->Balls();
    const auto isLive = [](const Ref<Ball>& ball) { return !ball->IsFree() && !ball->Body().IsAsleep(); };
    if (std::ranges::count_if(balls, isLive) != ballCount || game.Run() != RunState::Rolling ||
        hasPushEnded || Faults::Count() > 0)
        throw std::logic_error(Format("the run has not kept its {} balls going", ballCount));
}

}  // namespace Cascade
