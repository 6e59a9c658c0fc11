/*
 * Checks the two pooled displays that fly over the game: texts that rise from a ball and coins
 * that travel to the balance. The fixture builds both from the same bare label prefab, so a label
 * that is active below a display counts as one in use. Time advances by frames or seconds, and
 * items return to their pool when their flight is over.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "progression/hud/UICurrencyMovement.h"
#include "progression/hud/UIHudSpawner.h"
#include "support/WorldTest.h"

namespace GameAssets::Scripts {
namespace {

constexpr Vec2 Middle{270, 480};
constexpr Vec3 Ahead{0, 0, 10};

/// At 540 x 960, two canvas units to a pixel, with the camera looking along +z.
class RewardDisplaysTest : public WorldTest {
protected:
    RewardDisplaysTest() {
        // The barrier lasts for the whole constructor, because the displays are added before their
        // prefabs and the target are assigned.
        const WakeBarrier barrier;
        const Template copy("Copy", [](SceneObject& root) { root.Add<Label>(); });
        texts = SceneObject::Create("Texts").Add<Canvas>().object.Add<UIHudSpawner>();
        texts->textPrefab = copy;
        coins = SceneObject::Create("Coins").Add<Canvas>().object.Add<UICurrencyMovement>();
        coins->animatedCoinPrefab = copy;
        // Two canvas units make a pixel, so this offset from the top right corner (540, 960) is 40
        // and 60 pixels, which puts the target at (500, 900).
        coins->target = SceneObject::Create("Balance").Add<UiRect>(At(Anchor::TopRight, {-80, -120}, {}));
        ball.transform.SetPosition(Ahead);
    }

    static std::vector<Ref<Label>> InUse(const Component& display) {
        return display.object.FindAllBelow<Label>(SceneObject::Include::ActiveOnly);
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& ball = SceneObject::Create("Ball");
    Ref<UIHudSpawner> texts;
    Ref<UICurrencyMovement> coins;
};

TEST_F(RewardDisplaysTest, ATextRisesAboveWhereItsBallWasAndFollowsTheCamera) {
    texts->SpawnText(ball.transform, Vec3::Up, "+1", Color::Black);
    const Ref<Label> text = InUse(*texts).at(0);
    // The text must keep the place itself and not its ball, which is gone before the first frame.
    ball.Destroy();
    camera.transform.SetPosition(Vec3::Up);

    RunFrames(30);
    // The text's anchor is one unit above the ball, and the raised camera now looks straight at
    // it. That projects it to the middle, and the 50 pixels are the rise so far.
    EXPECT_THAT(text->rect.ScreenPosition(), IsNear(Middle + Vec2{0, 50}, 0.1f));
    EXPECT_THAT(Ui().VisibleTexts(), testing::ElementsAre("+1"));

    camera.transform.SetPosition(Ahead * 2 + Vec3::Up);
    RunFrames(1);
    EXPECT_THAT(Ui().VisibleTexts(), testing::IsEmpty()) << "behind the camera";
}

TEST_F(RewardDisplaysTest, TextsBeyondThePoolAreDroppedAndEachIsFreeAfterASecond) {
    // The loop makes 101 requests, +0 to +100, for 100 places, so the last one is dropped and +99
    // remains the newest.
    for (int i = 0; i <= 100; ++i)
        texts->SpawnText(ball.transform, {}, Format("+{}", i), {});
    EXPECT_EQ(InUse(*texts).size(), 100u);
    EXPECT_EQ(InUse(*texts).back()->text, "+99");

    RunFor(1.05f);
    texts->SpawnText(ball.transform, {}, "again", {});

    EXPECT_THAT(Ui().VisibleTexts(), testing::ElementsAre("again"));
    // The child count is unchanged, so the new text reused a label.
    EXPECT_EQ(texts->transform.Children().size(), 100u);
}

TEST_F(RewardDisplaysTest, OnlyTheFreeCoinsFlyAndAllComeBack) {
    coins->AddCurrency(Ahead, 48);
    // The first call takes 48 of the 50 coins, which leaves two for this one.
    coins->AddCurrency(Ahead, 100);
    RunFor(0.6f);
    EXPECT_EQ(InUse(*coins).size(), 50u);

    RunFor(0.45f);
    EXPECT_EQ(InUse(*coins).size(), 0u);
    coins->AddCurrency(Ahead, 100);
    EXPECT_EQ(InUse(*coins).size(), 50u);
}

TEST_F(RewardDisplaysTest, ACoinStartsNearItsSourceDrawsBackAndLandsOnTheBalance) {
    const Vec2 balance{500, 900};
    coins->AddCurrency(Ahead, 1);
    const UiRect& coin = InUse(*coins).at(0)->rect;
    const Vec2 start = coin.ScreenPosition();
    EXPECT_TRUE(Rect::Around(Middle + Vec2{0, 1}, {100, 100}).Contains(start));

    RunFor(0.25f);
    // The coin first moves away from the balance, so its distance exceeds the one at the start.
    EXPECT_GT((balance - coin.ScreenPosition()).Length(), (balance - start).Length());
    RunFor(0.8f);
    EXPECT_THAT(coin.ScreenPosition(), IsNear(balance, 0.1f));
}

}  // namespace
}  // namespace GameAssets::Scripts
