/*
 * Checks where interface rectangles land in screen pixels when the screen changes shape, when a
 * parent is scaled and turned, and when the safe area applies. One canvas scale turns design units
 * into pixels, so the expected numbers are design numbers times that scale.
 */
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, FollowsItsAnchorAndKeepsTheDesignInViewAtAnyShape) {
    const UiRect& corner = AddTo<UiImage>(sheet, At(Anchor::TopRight, {-100, -50}, {200, 100})).rect;
    // The tighter screen side sets the scale. From the first screen to the second, width doubles
    // and height grows 2.5 times, yet the image only doubles; the third is far wider but half as
    // high, so it halves to 50 by 25.
    const std::pair<Vec2, Rect> cases[] = {{{540, 960}, {440, 910, 100, 50}},
                                           {{1080, 2400}, {880, 2300, 200, 100}},
                                           {{1600, 480}, {1550, 455, 50, 25}}};
    for (const auto& [screen, expected] : cases) {
        host.Resize(screen);
        EXPECT_EQ(corner.Frame().ScreenBounds(), expected) << screen.x;
    }
}

TEST_F(LayoutTest, ScaleAndRotationCarryChildrenAndScreenPositionsAllowForThem) {
    UiImage& parent = AddTo<UiImage>(sheet, Centered({}, {400, 400}));
    UiRect& child =
        AddTo<UiImage>(parent.object.AddChild("no rectangle"), At(Anchor::Right, {}, {10, 10})).rect;
    parent.transform.SetLocalScale(Vec3::All(2));
    parent.transform.SetLocalRotation(Quat::Euler({0, 0, 90}));
    // Half the parent's width is 200 units, doubled by its scale and halved by the canvas to 200
    // pixels, and the quarter turn points that upwards. The object between has no rectangle, so
    // the child anchors to the parent beyond it.
    EXPECT_THAT(child.ScreenPosition(), IsNear(Middle + Vec2{0, 200}, 0.01f));

    child.SetScreenPosition({33, 44});
    EXPECT_THAT(child.ScreenPosition(), IsNear(Vec2{33, 44}, 0.01f));
}

TEST_F(LayoutTest, TheSafeAreaIsRefittedOnTheNextFrame) {
    UiRect& panel = AddTo<UiImage>(sheet).rect;
    Spawn<SafeAreaFitter>([&](SafeAreaFitter& fitter) { fitter.rectTransform = panel; });

    // Both passes use the same safe area, so the second shows that a new screen size alone causes
    // a refit.
    for (const Vec2 size : {Vec2{540, 1200}, Vec2{700, 1300}}) {
        host.screen = {size, {0, 40, 540, 1100}};
        RunFrames(1);
        EXPECT_THAT(panel.Frame().ScreenBounds().Min(), IsNear(Vec2{0, 40}, 0.01f));
        EXPECT_THAT(panel.Frame().ScreenBounds().Max(), IsNear(Vec2{540, 1140}, 0.01f));
    }
}

}  // namespace
}  // namespace Engine
