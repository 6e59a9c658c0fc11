/*
 * Runs crowds of balls into the finish and checks its walls, payments, signals and the view of it.
 * Load builds a level from an Arrival and starts counting payments, Begin also puts the balls just
 * before the finish, and RunToTheEnd waits for the win. A wall snaps once enough balls have
 * touched it, and the first one that holds decides how far the run gets. The helpers at the top
 * turn what is drawn into screen rectangles, so that overlaps can be tested in pixels.
 */
#include "run/finish/Finish.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text3D.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "progression/hud/LevelProgress.h"
#include "progression/hud/UIHandler.h"
#include "run/balls/BallController.h"
#include "run/finish/ChainStrain.h"
#include "run/triggers/SingleClaimTrigger.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelPlan.h"
#include "services/remote/RemoteConfig.h"
#include "support/GameLevelTest.h"

#include <map>

namespace Cascade {
namespace {

// What reaches the finish. Each entry of chains is the number of balls that the wall at that index
// needs before it snaps.
struct Arrival {
    int balls;
    float ballSize = 1;
    std::array<int, 5> chains{3, 6, 10, 15, 20};
    bool isVortex = true;
};

/// The upright rectangle round the corners of what it draws, in pixels.
Rect OnScreen(const MeshRenderer& renderer) {
    // The mesh's box is local, so its corners go through the transform and the camera before the
    // extremes are taken. The result can be larger than the drawn shape but not smaller, which
    // errs on the strict side in the overlap checks.
    const Bounds box = renderer.mesh->bounds;
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the side on each axis: 5 is 1 + 4, so the greatest x, the
        // least y and the greatest z.
        const Vec3 pixel = Camera::Main()->WorldToScreen(renderer.transform.ToWorld(
            {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
             corner & 4 ? box.max.z : box.min.z}));
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The dark face that a wall's count stands on.
const MeshRenderer& CountFace(const ChainWall& wall) {
    return wall.countText->transform.Parent()->object.Get<MeshRenderer>();
}

/// The lock, with the badge that holds the face. It goes when the wall snaps.
const MeshRenderer& Badge(const ChainWall& wall) {
    return wall.countText->transform.Parent()->Parent()->object.Get<MeshRenderer>();
}

bool Overlap(const Rect& one, const Rect& other) {
    // Rectangles that only share an edge have an intersection of width or height 0 and do not
    // count as overlapping.
    const Rect both = one.Intersection(other);
    return both.width > 0 && both.height > 0;
}

/// The level's title, the progress bar, the balance and the ball count.
std::vector<Rect> TopBar() {
    const UIHandler& hud = *Find<UIHandler>();
    const auto place = [](SceneObject& object) { return UiRect::Of(object).Frame().ScreenBounds(); };
    return {place(hud.levelText->object), place(Find<LevelProgress>()->progressBar->object),
            place(hud.currencyText->transform.Parent()->object),
            place(hud.collectedBallText->transform.Parent()->object)};
}

/// The player's ball leads a crowd round a bend and into the finish.
class FinishRun : public GameLevelTest {
protected:
    void Load(const Arrival& arrival) {
        LaunchLevel(R"({"road": [{"length": 22, "width": 8}, {"length": 8, "turn": 12, "rise": -1}]})", [&] {
            Shared().gameConfigs->SetBallSize(arrival.ballSize);
            RemoteConfig::GetInstance().Set("vortex_level_end", arrival.isVortex ? "true" : "false");
        });
        finish = Find<Finish>();
        // Replaces the counts that the level came with, so the results depend on the Arrival
        // alone.
        for (int i = 0; i < 5; ++i)
            finish->SetChainValue(i, arrival.chains[i]);
        Shared().onCurrencyChangedBy->Subscribe(owner, [this](float) { ++payments; });
        // A test may load several levels in a row, and each count has to start from nothing.
        payments = 0;
    }

    // The throw sets the run going, then the player's ball is moved to one ball size before the
    // end of the open road with the crowd starting 3 sizes before it. The player's ball is one of
    // arrival.balls, hence the crowd of one less. Half a ball size of height puts it on the
    // surface.
    void Begin(const Arrival& arrival) {
        Load(arrival);
        ThrowStraight();
        AddCrowd(arrival.balls - 1, EndOfOpenRoad(Road()) - 3 * arrival.ballSize, 25);
        const Vec3 ahead = Road().PointAt({EndOfOpenRoad(Road()) - arrival.ballSize});
        Player().Body().MoveTo(ahead + Vec3::Up * arrival.ballSize / 2);
    }

    void RunToTheEnd() {
        // The limit of 15 seconds also makes a run that never ends fail.
        WaitUntil([&] { return HasEnded(); }, "the end of the run", 15);
        EXPECT_EQ(game->Run(), RunState::Won);
    }

    int BrokenWalls() const {
        return std::ranges::count_if(finish->chains,
                                     [](const Ref<ChainWall>& wall) { return wall->IsBroken(); });
    }

    /// How far past the first standing wall's line the foremost ball is.
    float Overshoot() const {
        // Since the walls fall in order, the number of broken ones is the index of the first that
        // stands. With all of them broken, at() would throw, so this needs a wall that holds.
        const Transform& wall = finish->chains.at(BrokenWalls())->transform;
        float farthest = -100;
        // Local z grows past the wall, so a ball that has not reached it counts as negative. With
        // no balls the result stays at -100.
        for (const Ref<Ball>& ball : Container().Balls())
            farthest = std::max(farthest, wall.ToLocal(ball->transform.Position()).z);
        return farthest;
    }

    Ref<Finish> finish;
    int payments = 0;
};

TEST_F(FinishRun, EveryBallIsPaidForOnceWhetherTheWallsFallOrOneHolds) {
    // Pairs an arrival with the number of walls that fall. The walls do not use balls up, as each
    // counts the same ones again: 20 balls break all five, though the counts add up to 54. With 19
    // the last wall of 20 holds, and 14 get past 3, 6 and 10 but not 15.
    const std::pair<Arrival, int> cases[] = {
        {{1}, 0},
        {{3}, 1},
        {{19}, 4},
        {{20}, 5},
        {{90}, 5},
        {{20, 1, {3, 6, 10, 15, 20}, false}, 5},
        {{90, 1, {3, 6, 10, 15, 20}, false}, 5},
        {{1, 1, {1, 1, 1, 1, 1}}, 5},
        {{14, 0.25f}, 3},
        {{60, 0.25f}, 5},
        {{9, 3}, 2},
        {{10, 3, {2, 4, 6, 8, 10}}, 5},
        {{10, 3, {2, 4, 6, 8, 10}, false}, 5},
    };
    for (const auto& [arrival, fallen] : cases) {
        SCOPED_TRACE(
            Format("{} balls of size {}, vortex {}", arrival.balls, arrival.ballSize, arrival.isVortex));
        Begin(arrival);
        EXPECT_EQ(finish->vortexFinish->IsActive(), arrival.isVortex);
        EXPECT_NE(finish->lavaFinish->IsActive(), arrival.isVortex);
        RunToTheEnd();
        EXPECT_EQ(BrokenWalls(), fallen);
        // Holds for balls stopped at a wall as well as for those that went through.
        EXPECT_EQ(finish->CollectedFinishBallCount(), arrival.balls);
        EXPECT_EQ(payments, arrival.balls);
    }
}

TEST_F(FinishRun, NoBallOfAHugeCrowdSqueezesThroughAWallThatHolds) {
    for (const Arrival& arrival :
         {Arrival{1000, 0.25f}, Arrival{600, 0.5f}, Arrival{140, 1}, Arrival{12, 3}}) {
        SCOPED_TRACE(Format("{} balls of size {}", arrival.balls, arrival.ballSize));
        // Only the first wall can fall, as 5000 is more than any of these crowds.
        Begin({arrival.balls, arrival.ballSize, {3, 5000, 5000, 5000, 5000}});
        // Keeps the crowd from being thinned out, so its full weight presses on the wall.
        BallController::Instance->DisableAutoDestroy();
        float overshoot = -100;
        // Sampled on every frame, because a ball that slips through and comes back would not show
        // at the end.
        game->onFrame.Subscribe(owner, [&] { overshoot = std::max(overshoot, Overshoot()); });
        RunToTheEnd();
        EXPECT_EQ(BrokenWalls(), 1);
        // The lower limit proves that the crowd really came up to the wall; the upper one allows
        // only as much as the chain gives.
        EXPECT_THAT(overshoot, testing::AllOf(testing::Gt(-2), testing::Lt(ChainStrain::MaxStretch)));
        // Multiplied before dividing, as whole numbers would turn 9 / 10 into 0. With 1000 balls
        // collected, at least 900 must have been paid for.
        EXPECT_GE(payments, finish->CollectedFinishBallCount() * 9 / 10);
    }
}

// Watches the screen on each frame from the moment the walls come in sight until the finish is
// over, on three screen shapes, one of them with notches. Faults are noted rather than asserted
// inside the loop, so each shape gives a single message.
TEST_F(FinishRun, TheWallsStillStandingShowTheirCountsClearOfTheTopBar) {
    struct Shape {
        Vec2 size;
        float notchTop = 0, notchBottom = 0;
    };
    for (const Shape& shape : {Shape{{540, 960}}, Shape{{1080, 2400}, 100, 60}, Shape{{1280, 720}}}) {
        SCOPED_TRACE(Format("{}x{}", shape.size.x, shape.size.y));
        const Arrival arrival{40};
        Load(arrival);
        game->host.Resize(shape.size);
        // The safe area starts above the lower notch: on the tall screen it begins at 60 and is
        // 2400 - 100 - 60 = 2240 high.
        game->host.screen.safeArea = {0, shape.notchBottom, shape.size.x,
                                      shape.size.y - shape.notchTop - shape.notchBottom};
        // Those of each wall, found before any has flown.
        std::multimap<const ChainWall*, Ref<MeshRenderer>> balloons;
        // Balloons have no link to their wall here, so they are matched by an equal place along
        // the finish.
        for (const Transform* knot : finish->transform.Children())
            for (const Ref<ChainWall>& wall : finish->chains)
                if (knot->object.name == "Balloons" &&
                    knot->LocalPosition().z == wall->transform.LocalPosition().z)
                    for (const Transform* balloon : knot->Children())
                        balloons.emplace(wall.Get(), balloon->object.Get<MeshRenderer>());
        bool isInSight = false;
        finish->onShowElements.Add(owner, [&] { isInSight = true; });
        // The crowd rolls up from afar, with the view in pursuit.
        constexpr float Afar = 20, Speed = 30;
        ThrowStraight();
        AddCrowd(arrival.balls - 1, EndOfOpenRoad(Road()) - Afar - 2, Speed);
        Player().Body().MoveTo(Road().PointAt({EndOfOpenRoad(Road()) - Afar}) +
                               Vec3::Up * arrival.ballSize / 2);
        // The throw's own speed is replaced, so the ball leads the crowd, which starts 2 behind
        // it, at the same pace and along the road's direction there.
        Player().Body().SetVelocity(Road().FacingAt(EndOfOpenRoad(Road()) - Afar) * Vec3::Forward * Speed);
        WaitUntil([&] { return isInSight; }, "the walls in sight");

        bool isOver = false;
        Shared().onFinishEnded->Subscribe(owner, [&] { isOver = true; });
        const double inSight = Time::Elapsed();
        std::string fault;
        // Keeps the first fault only, with its time, since later ones would often just repeat it.
        const auto note = [&](const std::string& what) {
            if (fault.empty())
                fault = Format("{}, {:.2f} s after the walls came in sight", what, Time::Elapsed() - inSight);
        };
        // The frame runs in the loop's last part, so the first look is at the very moment the
        // walls came in sight.
        for (; !isOver && !HasEnded(); game->RunFrame()) {
            // Measured again on each frame, so that changes of the layout are followed.
            const std::vector<Rect> bar = TopBar();
            const auto isUnderTheBar = [&bar](const MeshRenderer& renderer) {
                return std::ranges::any_of(
                    bar, [&](const Rect& part) { return Overlap(OnScreen(renderer), part); });
            };
            for (std::size_t i = 0; i < finish->chains.size(); ++i) {
                const ChainWall& wall = *finish->chains[i];
                // A broken wall flies apart, so its own count no longer has to be readable.
                if (wall.IsBroken())
                    continue;
                if (isUnderTheBar(CountFace(wall)))
                    note(Format("wall {}'s count is under the top bar", i));
                const auto [first, last] = balloons.equal_range(&wall);
                if (std::any_of(first, last,
                                [&](const auto& balloon) { return isUnderTheBar(*balloon.second); }))
                    note(Format("a balloon of wall {} is under the top bar", i));
                // What has flown off can still cover a count. The badge goes when its wall snaps,
                // so countText is checked before Badge follows it.
                for (const Ref<ChainWall>& other : finish->chains)
                    if (other->IsBroken() && other->countText &&
                        Overlap(OnScreen(Badge(*other)), OnScreen(CountFace(wall))))
                        note(Format("a broken wall's badge is on wall {}'s count", i));
            }
        }
        EXPECT_EQ(fault, "");
        // Without several broken walls, the check on flying badges would have had little to look
        // at.
        EXPECT_GE(BrokenWalls(), 3);
    }
}

// The trigger is called by hand, twice in one outing and once after the same ball has come back
// from the pool. Only the second call is refused, which makes two payments.
TEST_F(FinishRun, AClaimPaysForABallOnceInEachOuting) {
    Load({1});
    SingleClaimTrigger& claim = *Find<SingleClaimTrigger>();
    Ball& ball = AddRollingBall({15}, 0);
    claim.OnTriggerBall(ball);
    claim.OnTriggerBall(ball);
    ball.Remove(false);
    ASSERT_EQ(&AddRollingBall({15}, 0), &ball);
    claim.OnTriggerBall(ball);
    // Waits out the price's own duration, so that a payment still under way is counted.
    game->Wait(claim.priceDuration + 0.1f);
    EXPECT_EQ(payments, 2);
}

TEST_F(FinishRun, OnlyTheFirstEntryAndTheFirstExitAreAnnounced) {
    Begin({30});
    int entries = 0, exits = 0;
    Shared().onTriggerFinish->Subscribe(owner, [&] { ++entries; });
    Shared().onFinishEnded->Subscribe(owner, [&] { ++exits; });
    RunToTheEnd();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishRun, TheStandInsShowTheSameCountsUntilABallDrawsNear) {
    Load({1, 1, {7, 6, 10, 15, 20}});
    EXPECT_FALSE(finish->chains[0]->object.IsActive());
    EXPECT_EQ(finish->fakeChains[0]->countText->text, "7");

    Ball& clone = AddRollingBall({EndOfOpenRoad(Road()) + 3}, 0);
    // A ball of this type near the finish must not bring out the real walls; only a ball of the
    // run does.
    clone.SetType(BallType::Clone);
    game->Wait(0.1f);
    EXPECT_FALSE(finish->chains[0]->object.IsActive());

    // Taken away so that it cannot be hit by the throw and mix a second cause into the reveal.
    clone.Remove(false);
    ThrowStraight();
    WaitUntil([&] { return finish->chains[0]->object.IsActive(); }, "the reveal");
    EXPECT_FALSE(finish->fakeChains[0]->object.IsActive());
    EXPECT_EQ(finish->chains[0]->countText->text, "7");
}

// One ball snaps the three walls of 1 and is held by the wall of 2, which gives time to look at a
// wall halfway through its count. A second ball then breaks it.
TEST_F(FinishRun, AWallCountsDownStretchesAndSnaps) {
    Begin({1, 1, {1, 1, 1, 2, 20}});
    ChainWall& wall = *finish->chains[3];
    WaitUntil([&] { return wall.Count() == 1; }, "the first touch");
    game->Wait(1);
    // The text shows what is left, 2 - 1, while Count tells the touches so far.
    EXPECT_EQ(wall.countText->text, "1");
    EXPECT_FLOAT_EQ(wall.colliderRoot->LocalScale().z, 1.15f);
    // One touch of two puts the colour at 0.5 of the gradient.
    EXPECT_EQ(wall.renderers.back()->material->color, wall.gradient.Evaluate(0.5f));
    // The next wall keeps its own colour, so the walls must not share one material.
    EXPECT_NE(finish->chains[4]->renderers[0]->material->color, wall.gradient.Evaluate(0.5f));
    EXPECT_GT(wall.transform.ToLocal(wall.leftBody->Position()).z, 0.5f);

    AddRollingBall({FinishEntry(Road()) + 20}, 25);
    WaitUntil([&] { return wall.IsBroken(); }, "the break");
    EXPECT_EQ(wall.countText->text, "0");
    wall.SetChainValues(9);
    // A new value after the break changes nothing; the wall keeps its 2.
    EXPECT_EQ(wall.maxCount, 2);
    // Together with the next wait this brackets the release of targetBody: still held 0.15 s after
    // the break, gone by 0.55 s.
    game->Wait(0.15f);
    EXPECT_TRUE(wall.targetBody);
    game->Wait(0.4f);
    EXPECT_FALSE(wall.targetBody);
    EXPECT_GT(Distance(wall.leftBody->Position(), wall.rightBody->Position()), 3);
    // Adds up to 5.35 s since the break, by which time the remains have been put away.
    game->Wait(4.8f);
    EXPECT_FALSE(wall.object.IsActive());
}

// Two balls cannot break the wall of 3, so the run has to end by the stop. Each change of the
// wall's value notes the time, and the last of them is compared with the stop.
TEST_F(FinishRun, TheStopComesTwoSecondsAfterTheLastTouchOfAStandingWall) {
    Begin({2});
    ChainWall& wall = *finish->chains[0];
    double lastTouch = 0, stop = 0;
    wall.OnChainValueChanged.Subscribe(owner, [&](const ChainWall&, int) { lastTouch = Time::Elapsed(); });
    finish->onStopped.Add(owner, [&] { stop = Time::Elapsed(); });
    WaitUntil([&] { return wall.Count() == 2; }, "both balls");
    // Lowers the wall to the number it has already counted, which must not snap it afterwards.
    finish->SetChainValue(0, 2);
    RunToTheEnd();
    EXPECT_FALSE(wall.IsBroken());
    EXPECT_NEAR(stop - lastTouch, 2, 0.05);
}

TEST_F(FinishRun, ACrowdThatKeepsTouchingAWallCannotPutOffTheEnd) {
    Begin({2});
    ChainWall& wall = *finish->chains[0];
    WaitUntil([&] { return wall.Count() == 2; }, "both balls");
    // Stands in for touches that never cease by updating the wall on every frame. The end must
    // still come within the limit of RunToTheEnd, with each ball paid for once.
    game->onFrame.Subscribe(owner, [&] { wall.UpdateValues(); });
    RunToTheEnd();
    EXPECT_EQ(payments, 2);
}

}  // namespace
}  // namespace Cascade
