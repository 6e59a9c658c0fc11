#include "playtest/Bot.h"

#include "engine/core/UserError.h"
#include "engine/ui/UiSystem.h"
#include "playtest/EscapeWatch.h"
#include "playtest/Sight.h"
#include "run/finish/ChainWall.h"
#include "run/finish/Finish.h"
#include "scenes/SharedAssets.h"
#include "services/remote/RemoteValues.h"

#include <numeric>

namespace Cascade {
namespace {

using Kind = Prospect::Kind;

constexpr float TimeLimit = 300;
constexpr float UncoverWait = 10;  ///< Seconds allowed for loading, and for whatever covers the road to go.

constexpr float WidestAim = 110;  ///< Degrees either way.
constexpr float AimStep = 0.5f;
constexpr float Unsteadiness = 0.5f;  ///< Degrees either way by which a throw misses its aim.
constexpr int SafetySteps = 3;        ///< An aim is as good as its neighbours this far to either side.
constexpr float WidestRandomAim = 75;

/// Near and straight beats far and banked, and any clone ahead beats the way out, as clones are the pay.
float WorthOfHitting(const Prospect& prospect) {
    const float effort = prospect.travel + 8 * prospect.bounces;
    switch (prospect.kind) {
    case Kind::Clone: return prospect.progress < -1 ? 30 : 110 - effort + 25 * prospect.forwardness;
    case Kind::SpecialBall: return 80 - effort;  // It may well have moved by then.
    case Kind::Goal: return 55 - effort / 3;
    case Kind::Nothing: return prospect.progress / 4;
    case Kind::Bumper: return -20;
    case Kind::Lava: return -100;
    }
    return 0;
}

float WorthOfMissing(const Prospect& prospect) {
    const bool earnsAThrow =
        prospect.kind == Kind::Clone || prospect.kind == Kind::SpecialBall || prospect.kind == Kind::Goal;
    return earnsAThrow ? -1000 : -std::abs(prospect.progress);
}

float BestAngle(float (*worth)(const Prospect&)) {
    const Sight sight;
    const float step = AimStep * Sight::Fineness();
    std::vector<float> worths;
    for (float angle = -WidestAim; angle <= WidestAim; angle += step)
        worths.push_back(worth(sight.Foresee(angle)));

    std::vector<float> safeWorths;
    for (auto first = worths.begin(); worths.end() - first > 2 * SafetySteps; ++first)
        safeWorths.push_back(std::accumulate(first, first + 2 * SafetySteps + 1, 0.0f));
    return -WidestAim + step * (std::ranges::max_element(safeWorths) - safeWorths.begin() + SafetySteps);
}

float ChooseAngle(BotStyle style, RandomGenerator& chance) {
    if (style == BotStyle::Random)
        return chance.Range(-WidestRandomAim, WidestRandomAim);
    return BestAngle(style == BotStyle::Aimed ? WorthOfHitting : WorthOfMissing) +
           chance.Range(-Unsteadiness, Unsteadiness) * Sight::Fineness();
}

/// Where to put a finger down, clear of the interface, so that a drag of `pixels` is centred on the screen.
std::optional<Vec2> FreeSpot(const Playtest& game, float pixels) {
    const Vec2 size = game.host.screen.size;
    for (const float height : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f})
        if (const Vec2 spot{std::clamp((size.x - pixels) / 2, 1.0f, size.x - 1), size.y * height};
            !Ui().HitTest(spot))
            return spot;
    return std::nullopt;
}

[[noreturn]] void RefuseCovered(const Playtest& game) {
    std::string controls;
    for (const std::string& control : game.Controls())
        controls += " " + control;
    throw UserError("the road cannot be touched; the controls that can are:" + controls);
}

float PixelsFor(float degrees) {
    const float pixels = degrees / (RemoteValues::GetSensitivity() * Time::FixedDelta * Time::Scale());
    return std::isfinite(pixels) ? pixels : 0;
}

/// With room for a turn of that many degrees.
Vec2 PutFingerDown(Playtest& game, float degrees) {
    const float pixels = PixelsFor(degrees);
    if (!game.WaitUntil([&] { return FreeSpot(game, pixels).has_value(); }, UncoverWait))
        RefuseCovered(game);
    const Vec2 spot = *FreeSpot(game, pixels);
    game.Down(spot);
    return spot;
}

/// Drags `finger` on, and waits for the dampened aim to catch up. False if something cut the aiming short.
bool Turn(Playtest& game, Vec2& finger, float degrees) {
    constexpr int DragFrames = 12;
    constexpr float SteadyingTime = 0.6f;
    const Vec2 from = finger, drag{PixelsFor(degrees), 0};
    for (int frame = 1; frame <= DragFrames; ++frame)
        game.Move(finger = from + drag * frame / DragFrames);
    return !game.WaitUntil([&] { return game.Run() != RunState::Aiming; }, SteadyingTime);
}

/// At a hand-over the camera has just come down the road with the balls. Later, as after a revive, it faces
/// the way of the aim, and must be turned to show what lies ahead.
bool LookAheadAndThrow(Playtest& game, BotStyle style, RandomGenerator& chance) {
    const BallContainer& balls = *Shared().ballContainer;
    const Vec3 road = balls.GetDirection(*balls.GetPlayerBall());
    const float ahead = Degrees(std::atan2(road.x, road.z));
    Vec2 finger = PutFingerDown(game, ahead);
    const bool isThrown = Turn(game, finger, ahead) && Turn(game, finger, ChooseAngle(style, chance) - ahead);
    game.Up();
    return isThrown;
}

bool HasEnded(RunState state) {
    return state == RunState::Won || state == RunState::Lost;
}

}  // namespace

bool ThrowAt(Playtest& game, float angle) {
    Vec2 finger = PutFingerDown(game, angle);
    const bool isThrown = Turn(game, finger, angle);
    game.Up();
    return isThrown;
}

BotReport Play(Playtest& game, BotStyle style) {
    if (!game.WaitUntil([&] { return game.Run() != RunState::Loading; }, UncoverWait))
        RefuseCovered(game);

    BotReport report;
    EscapeWatch escapes;
    const Object listener;
    game.onFrame.Subscribe(listener, [&, frames = 0]() mutable {
        constexpr int FramesBetweenLooks = 4;
        report.seconds = ++frames * Time::FixedDelta;
        report.peakBalls = std::max(report.peakBalls, game.ActiveBalls());
        if (frames % FramesBetweenLooks == 0)
            escapes.Look();
    });

    // Its own generator, so that the game's chances do not depend on who is playing.
    RandomGenerator chance(game.host.seed * 1'000'003 + Time::FrameCount());
    if (game.Run() == RunState::Aiming)
        report.throws += LookAheadAndThrow(game, style, chance);
    while (!HasEnded(report.run = game.Run())) {
        if (report.seconds > TimeLimit)
            throw UserError(Format("the run is still {} after {} seconds", NameOf(report.run), TimeLimit));
        if (report.run == RunState::Waiting || report.run == RunState::Aiming)
            report.throws += ThrowAt(game, ChooseAngle(style, chance));
        else
            game.RunFrame();
    }
    const Finish& finish = *Find<Finish>();
    report.finishBalls = finish.CollectedFinishBallCount();
    report.wallsBroken = static_cast<int>(std::ranges::count_if(finish.chains, &ChainWall::IsBroken));
    report.escaped = escapes.Count();
    return report;
}

}  // namespace Cascade
