/*
 * Disturbs a short level by loss of focus, a long stall, resizing and closing, then checks that
 * the run or the balance is what it would have been anyway. The fixture launches the level, and
 * some tests launch it again to stand for closing and reopening the game. A bot often plays on to
 * a win, which shows that the level is still playable.
 */
#include "engine/physics/Physics.h"
#include "playtest/Bot.h"
#include "scenes/SharedAssets.h"
#include "support/GameLevelTest.h"

namespace Cascade {
namespace {

constexpr std::string_view ShortLevel = R"({
    "road": [{"length": 40, "width": 6.6}],
    "clones": [{"distance": 21, "formation": "row", "count": 3, "spacing": 1.9},
               {"distance": 34, "formation": "row", "count": 3, "spacing": 1.9}]})";

class Interruption : public GameLevelTest {
protected:
    Interruption() { LaunchLevel(ShortLevel); }

    void ThrowIntoTheClones() {
        // Waiting for more than five active balls puts the interruption in the middle of a busy
        // run.
        ThrowStraight();
        WaitUntil([&] { return game->ActiveBalls() > 5; }, "a burst");
    }

    static Vec3 PlayerBallPlace() { return Shared().ballContainer->GetPlayerBall()->transform.Position(); }
};

TEST_F(Interruption, LosingTheFocusMidDragThrowsNothingAndTheNextDragDoes) {
    game->Down({270, 480});
    game->Wait(0.5f);
    game->SetFocus(false);
    // The finger is lifted while the game is out of focus, and this must not count as the release
    // that throws.
    game->host.Send(FingerEvent{FingerEvent::Phase::Up, {270, 480}});
    game->Wait(1);
    EXPECT_EQ(game->Run(), RunState::Aiming);

    game->SetFocus(true);
    EXPECT_EQ(Play(*game, BotStyle::Aimed).run, RunState::Won);
}

TEST_F(Interruption, AStallMovesTheBallNoFartherThanAFewFramesWould) {
    ThrowStraight();
    const Vec3 start = PlayerBallPlace();
    game->RunFrame();
    const Vec3 beforeStall = PlayerBallPlace();
    game->Stall(8);
    // The ball's travel in one normal frame is the yardstick: eight stalled seconds must move it
    // less than five times that far.
    EXPECT_LT((PlayerBallPlace() - beforeStall).Length(), 5 * (beforeStall - start).Length());
    EXPECT_EQ(Play(*game, BotStyle::Aimed).run, RunState::Won);
}

TEST_F(Interruption, ResizingMidRunChangesNothingInIt) {
    const auto outcome = [&](std::initializer_list<Vec2> sizes) {
        LaunchLevel(ShortLevel);
        ThrowIntoTheClones();
        for (const Vec2 size : sizes) {
            game->host.Resize(size);
            game->Wait(0.3f);
        }
        return Physics().StateHash();
    };
    // Both runs resize three times with equal waits, so they differ in the sizes alone, and
    // matching hashes mean that the physics took no notice.
    EXPECT_EQ(outcome({{1, 1}, {1900, 240}, {540, 960}}), outcome({{540, 960}, {540, 960}, {540, 960}}));
}

TEST_F(Interruption, ClosingMidRunOrMidVideoKeepsWhatWasEarnedAndGrantsNothingElse) {
    ThrowIntoTheClones();
    WaitUntil([] { return Balance() > 0; }, "the first pay");
    const float midRun = Balance();
    LaunchLevel(ShortLevel);
    EXPECT_EQ(Balance(), midRun);

    ASSERT_EQ(Play(*game, BotStyle::Aimed).run, RunState::Won);
    Press("success.claim");
    // The video is up but not closed when the game is launched again, so its reward must not
    // appear in the balance.
    WaitFor("ad.close");
    const float midVideo = Balance();
    LaunchLevel(ShortLevel);
    EXPECT_EQ(Balance(), midVideo);
    EXPECT_EQ(Play(*game, BotStyle::Aimed).run, RunState::Won);
}

}  // namespace
}  // namespace Cascade
