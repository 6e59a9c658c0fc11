/*
 * Checks aiming from the finger to the thrown ball: the line that is drawn, the throw's strength,
 * and when the player gets another throw. The tests hold a simulated finger down, let the aim
 * settle and read the indicator's line, then lift the finger and follow the ball. Others let a
 * clone be hit or the finish be entered and watch the run pass between rolling and aiming.
 */
#include "run/RunTest.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/UiSystem.h"
#include "run/aiming/IndicatorHandler.h"
#include "run/aiming/MovementController.h"
#include "run/aiming/PowerCalculator.h"
#include "services/remote/RemoteConfig.h"

namespace Cascade {
namespace {

class Aiming : public RunTest {
protected:
    // The settings button has to be reachable at the time of the call, as the search result is
    // used straight away.
    static Vec2 OnAButton() {
        const auto controls = Ui().ReachableControls();
        return std::ranges::find(controls, "hud.settings", &ReachableControl::name)->center;
    }

    // Looked up afresh on each call, so it stays right when a test launches another level.
    static const LineRenderer& Line() { return *Find<IndicatorHandler>()->throwPowerLine; }

    // Uses the first segment only, so bounces further on do not matter. Zero is straight down the
    // road and positive is towards positive x: a way of (1, 0, 1) gives 45.
    static float LineAngle() {
        const Vec3 way = Line().points[1] - Line().points[0];
        return Degrees(std::atan2(way.x, way.z));
    }

    static float LineLength() {
        float length = 0;
        for (std::size_t i = 1; i < Line().points.size(); ++i)
            length += Distance(Line().points[i - 1], Line().points[i]);
        return length;
    }
};

TEST_F(Aiming, TheBallGoesWhereTheLinePointsAlsoOffARail) {
    // A line of 20 aimed at 12 degrees reaches 4.2 sideways and clears the rails; at 25 degrees it
    // would reach 8.5, past the road's half width of 6, so from there on it bounces.
    for (const float angle : {0.0f, -12.0f, 25.0f, -40.0f, 55.0f, 70.0f}) {
        SCOPED_TRACE(angle);
        LaunchRoad();
        AimAt(angle);
        const Vec3 end = Line().points.back().WithY(0);
        const Vec3 lastWay = (end - Line().points.end()[-2].WithY(0)).Normalized();
        game->Up();

        float nearest = 100, miss = 100;
        Vec3 wayThere;
        for (int frame = 0; frame < 90; ++frame, game->RunFrame())
            if (const Vec3 gap = Player().transform.Position().WithY(0) - end; gap.Length() < nearest) {
                nearest = gap.Length();
                // The last way has length 1, so the cross product gives the distance sideways from
                // its line. A gap of (0.3, 0, 0.4) against (0, 0, 1) is a miss of 0.3; the 0.4
                // along the way is only the ball's step.
                miss = Cross(gap, lastWay).Length();
                wayThere = Player().Body().Velocity().Normalized();
            }
        EXPECT_LT(miss, 0.3f);  // A bounce comes at the nearest step, so a little early or late.
        EXPECT_THAT(wayThere, IsNear(lastWay, 0.03f));
    }
}

TEST_F(Aiming, TheLineHasItsLengthAndItsLimitOfBounces) {
    LaunchRoad();
    AimAt(0);
    EXPECT_EQ(Line().points.size(), 31);
    EXPECT_NEAR(LineLength(), 20, 0.01f);

    // Both lengths are set in both passes, so the switch alone picks between them. The points grow
    // with the choice too: 90 segments for a length of 90, 180 for 100.
    for (const bool isUpgraded : {false, true}) {
        LaunchRoad("", "", [&] {
            RemoteConfig::GetInstance().Set("directionUpgrade_enabled", isUpgraded ? "true" : "false");
            RemoteConfig::GetInstance().Set("start_direction_upgrade_value", "100");
            Shared().gameConfigs->indicatorDistance = 90;
        });
        AimAt(70);
        EXPECT_EQ(Line().points.size(), isUpgraded ? 181 : 91);
        EXPECT_NEAR(LineLength(), isUpgraded ? 100 : 90, 0.1f);
    }
}

TEST_F(Aiming, WithASlideSpeedTheDragPullsThePointBackAsFarAsItsDisc) {
    LaunchRoad("", "", [] { Shared().gameConfigs->slideSpeed = 2.5f; });
    const PowerCalculator& power = *Find<PowerCalculator>();
    game->Down(Middle());
    game->Move(Middle() - Vec2{0, 48});
    game->Wait(1.5f);
    // 2.4 / 5 = 0.48, well short of the full power of 1 that the longer drag below stops at.
    EXPECT_NEAR(power.GetPower(), (0.4f + 2) / 5, 1e-3f);
    game->Move(Middle() - Vec2{0, 400});
    game->Wait(1.5f);
    EXPECT_NEAR(power.GetPower(), 1, 1e-3f);
}

TEST_F(Aiming, ATapDoesNotThrowAndTwoFingersDoNotAim) {
    LaunchRoad();
    StartRun();
    EXPECT_EQ(game->Run(), RunState::Aiming);

    AimAt(10);
    game->Down(Middle(), 1);
    // By the pixels per degree in AimAt, 100 pixels would be about 29 degrees, so a line that
    // followed this finger would clearly leave 10.
    game->Move(Middle() + Vec2{100, 0}, 1);
    game->Wait(0.5f);
    EXPECT_NEAR(LineAngle(), 10, 0.01f);
}

TEST_F(Aiming, AFingerThatBeganOnAButtonNeitherAimsNorThrows) {
    LaunchRoad();
    StartRun();
    game->Down(OnAButton());
    game->Move(Middle());
    game->Wait(0.5f);
    EXPECT_NEAR(LineAngle(), 0, 0.01f);
    game->Up();
    EXPECT_EQ(game->Run(), RunState::Aiming);
}

TEST_F(Aiming, OnlyTheFirstThrowIsHalfAsStrongAgain) {
    // The clone at 13 is there to be hit, as without one the first throw would lose and there
    // would be no second to measure.
    LaunchRoad(R"({"distance": 13})", "", [] { RemoteConfig::GetInstance().Set("static_throwPower", "12"); });
    ThrowStraight();
    EXPECT_NEAR(Player().GetSpeed(), 18, 0.3f);
    WaitForRun(RunState::Aiming);
    ThrowStraight();
    EXPECT_NEAR(Player().GetSpeed(), 12, 0.3f);
}

TEST_F(Aiming, AThrowThatRaisedACloneHandsTheFarthestBallBackAndOneThatDidNotLoses) {
    LaunchRoad(R"({"distance": 13})");
    ThrowStraight();
    game->TakeRecords();
    WaitForRun(RunState::Aiming);
    EXPECT_EQ(Container().GetPlayerBall(), Container().SortFarthestBall());
    EXPECT_EQ(std::ranges::count(TakeEventNames(), "ball_released"), 1);
    EXPECT_EQ(std::ssize(ActiveNamed("Indicator")), Container().Clones().Count());
    for (const Ref<Ball>& ball : Container().Balls())
        EXPECT_EQ(ball->GetSpeed(), 0);

    const BotReport report = Play(*game, BotStyle::Miss);
    EXPECT_EQ(report.run, RunState::Lost);
    EXPECT_EQ(report.throws, 1);
}

TEST_F(Aiming, ASecondsHoldStopsTheBallsOnlyAfterACloneWhileUnlockedAndOnTheRoad) {
    const auto stopsWithinAHold = [&](std::string_view clones, bool isLocked, bool isOnAButton = false) {
        LaunchRoad(clones);
        ThrowStraight();
        game->Wait(0.3f);
        if (isLocked)
            Find<MovementController>()->LockManuelInput();
        game->Down(isOnAButton ? OnAButton() : Middle());
        // The hold is looked at on both sides of a second: still rolling at 0.9 s, decided by 1.1
        // s.
        game->Wait(0.9f);
        EXPECT_EQ(game->Run(), RunState::Rolling);
        game->Wait(0.2f);
        return game->Run() == RunState::Aiming;
    };
    // Each of the later cases changes one condition of this one: the lock, where the finger began,
    // or the clone.
    EXPECT_TRUE(stopsWithinAHold(R"({"distance": 15})", false));
    EXPECT_FALSE(stopsWithinAHold(R"({"distance": 15})", true));
    EXPECT_FALSE(stopsWithinAHold(R"({"distance": 15})", false, true));
    EXPECT_FALSE(stopsWithinAHold("", false));
}

// The player never throws here. Another ball hits the clone, which must free the aimed ball, hide
// the line and later hand over a different ball.
TEST_F(Aiming, ACloneRaisedWhileAimingLetsTheRunRollOnToTheNextHandOver) {
    LaunchRoad(R"({"distance": 22})");
    StartRun();
    const Ball& first = Player();
    AddRollingBall({18, 0}, 15);
    WaitForRun(RunState::Rolling);
    EXPECT_FALSE(first.Body().IsKinematic());
    EXPECT_FALSE(Line().IsEnabled());
    WaitForRun(RunState::Aiming);
    EXPECT_NE(&Player(), &first);
}

TEST_F(Aiming, AFinishEnteredWhileAimingEndsTheRunOnceTheBallsRest) {
    LaunchRoad();
    StartRun();
    Shared().onTriggerFinish->Raise();
    // Checked before any frame runs, so the signal itself must free the ball.
    EXPECT_FALSE(Player().Body().IsKinematic());
    WaitForRun(RunState::Won);
}

}  // namespace
}  // namespace Cascade
