/*
 * Draws small scenes and reads the result back as colours at chosen points, as pixel counts or as
 * draw calls. The interface tests paint over the fixture's black backdrop, while the two about
 * text in the world switch the sheet off so that the camera's view shows. The canvas halves design
 * units here, so 400 units span 200 pixels.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/text/Text3D.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class PaintingTest : public CanvasFixture {
protected:
    // Black adds nothing to WhiteArea, and a colour at alpha 0.2 over it comes out as that colour
    // times 0.2.
    PaintingTest() { backdrop.color = Color::Black; }

    /// At so many pixels from the middle of the screen.
    static Pixel Near(const Image& picture, int x, int y) { return picture.At(270 + x, 480 + y); }

    static int Count(const Image& picture, Color color) {
        return static_cast<int>(std::ranges::count(picture.Pixels(), Pixel::From(color)));
    }

    /// The pixels that are white, with those partly so counted in part.
    static float WhiteArea() {
        float area = 0;
        const Image picture = Renderer::Capture();
        // With white on black, one channel is enough: a white pixel adds 1 and a grey edge pixel
        // its fraction.
        for (const Pixel pixel : picture.Pixels())
            area += pixel.ToColor().g;
        return area;
    }

    UiImage& backdrop = AddTo<UiImage>(sheet);
};

TEST_F(PaintingTest, AFillCoversItsShareOfTheShapeFromItsOwnSide) {
    UiImage& disc = AddTo<UiImage>(sheet, Centered({}, {400, 400}));
    disc.cornerRadius = UiImage::FullyRound;
    const float whole = Pi * 100 * 100;
    // A radial fill starts at the top and runs clockwise. An eighth reaches 45 degrees, and {20,
    // 60} lies about 18 degrees round; {-20, 60} lies at about 342, so it needs a nearly full
    // disc.
    const std::tuple<FillMode, float, Vec2> cases[] = {
        {FillMode::Horizontal, 0.5f, {-50, 0}}, {FillMode::Vertical, 0.5f, {0, -50}},
        {FillMode::Radial, 0.125f, {20, 60}},   {FillMode::Radial, 0.5f, {50, 0}},
        {FillMode::Radial, 0.75f, {-40, -40}},  {FillMode::Radial, 0.999f, {-20, 60}},
        {FillMode::Radial, 1, {-20, 60}}};
    for (const auto& [mode, fill, inside] : cases) {
        disc.fillMode = mode;
        disc.SetFill(fill);
        // The whole disc is about 31,416 pixels, so the tolerance is some 157.
        EXPECT_NEAR(WhiteArea(), whole * fill, whole * 0.005f) << fill;
        EXPECT_EQ(Near(Renderer::Capture(), inside.x, inside.y).g, 255) << fill;
    }
    // A fill below zero counts as empty instead of drawing something inverted.
    disc.SetFill(-3);
    EXPECT_EQ(WhiteArea(), 0);
}

TEST_F(PaintingTest, RoundEdgesAreSmooth) {
    AddTo<UiImage>(sheet, Centered({}, {400, 400})).cornerRadius = UiImage::FullyRound;
    const Image picture = Renderer::Capture();

    // Whatever is neither pure white nor pure black belongs to the rim. The circumference is about
    // 628 pixels, so the blended band is roughly one pixel wide; a hard edge would give 0.
    const int greys = 540 * 960 - Count(picture, Color::White) - Count(picture, Color::Black);
    EXPECT_NEAR(greys, 2 * Pi * 100, 100);
}

TEST_F(PaintingTest, ASpriteStandsUprightUnderItsGroupsAlphaAndInsideItsClip) {
    UiImage& window = AddTo<UiImage>(sheet, Centered({}, {100, 400}));
    // The window paints nothing itself but still clips its child and hands down its alpha. It is
    // 50 pixels wide, so x = 30 lies outside it although the sprite reaches to 100.
    window.color = Color::Clear;
    window.rect.clipsChildren = true;
    window.object.Add<CanvasGroup>().alpha = 0.2f;
    // Red fills the half with the larger uv.y and must appear above the middle; a flipped texture
    // would swap the first two colours checked.
    AddTo<UiImage>(window.object, Centered({}, {400, 400})).sprite =
        Texture::From(Image::Paint(16, 16, [](Vec2 uv) { return uv.y > 0.5f ? Red : Blue; }));
    const Image picture = Renderer::Capture();

    EXPECT_EQ(Near(picture, 0, 50), Pixel::From(Red.Shaded(0.2f)));
    EXPECT_EQ(Near(picture, 0, -50), Pixel::From(Blue.Shaded(0.2f)));
    EXPECT_EQ(Near(picture, 30, 50), Pixel::From(Color::Black));
}

TEST_F(PaintingTest, LettersLieOnTheirOutlineAndShadowAndTakeTheirTagsColour) {
    Label& label = AddTo<Label>(sheet);
    // This character is a single level stroke, so a vertical line through its centre crosses
    // letter, outline and shadow in turn. At 200 pixels a letter, the two are centred at -100 and
    // 100.
    label.text = "一<color=#00FF00>一</color>";
    label.format.size = 400;
    label.object.Add<Outline>(Red, 30);
    label.object.Add<Shadow>(Blue, Vec2{0, -40});
    const Image picture = Renderer::Capture();

    EXPECT_EQ(Near(picture, -100, 0), Pixel::From(Color::White));
    EXPECT_EQ(Near(picture, 100, 0), Pixel::From(Green));
    // The tag recolours the letter but neither its outline nor its shadow. The outline is 15
    // pixels wide and the shadow lies 20 lower, so 38 below the middle is blue while 38 above is
    // bare backdrop.
    EXPECT_EQ(Near(picture, 100, 22), Pixel::From(Red));
    EXPECT_EQ(Near(picture, 100, -38), Pixel::From(Blue));
    EXPECT_EQ(Near(picture, 100, 38), Pixel::From(Color::Black));
}

TEST_F(PaintingTest, AHundredLabelsAreOneDrawCall) {
    // Drawn once without labels, so that the backdrop's own cost is not counted against them.
    Renderer::Draw();
    const int before = Renderer::Stats().drawCalls;
    for (int i = 0; i < 100; ++i) {
        Label& label = AddTo<Label>(sheet);
        label.text = Format("+{}", i);
        label.object.Add<Outline>(Red, 4);
    }

    Renderer::Draw();

    EXPECT_EQ(Renderer::Stats().drawCalls, before + 1);
}

TEST_F(PaintingTest, TextInTheWorldReadsLeftToRightAndOnlyInFrontOfTheCamera) {
    sheet.SetActive(false);
    SceneObject::Create("camera").Add<Camera>();
    Text3D& sign = SceneObject::Create("sign").Add<Text3D>();
    sign.text = "<color=#FF0000>一</color><color=#00FF00>一</color>";
    sign.transform.SetPosition({0, 0, 5});
    const Image picture = Renderer::Capture();
    EXPECT_EQ(Near(picture, -80, 0), Pixel::From(Red));
    EXPECT_EQ(Near(picture, 80, 0), Pixel::From(Green));

    // A point behind the camera can still project onto the screen, so the text has to be rejected
    // by its depth.
    sign.transform.SetPosition({0, 0, -5});
    EXPECT_EQ(Count(Renderer::Capture(), Red), 0);
}

TEST_F(PaintingTest, TextInTheWorldFadesIntoTheHaze) {
    sheet.SetActive(false);
    SceneObject::Create("camera").Add<Camera>();
    // Taken before the sign exists. Whole pictures are compared, so at hazeEnd the letters must
    // match the sky in each pixel, not just look faint.
    const Image sky = Renderer::Capture();
    Text3D& sign = SceneObject::Create("sign").Add<Text3D>();
    sign.text = "40";
    sign.size = 30;

    sign.transform.SetPosition({0, 0, Sky().hazeStart});
    EXPECT_FALSE(Renderer::Capture() == sky);
    sign.transform.SetPosition({0, 0, Sky().hazeEnd});
    EXPECT_TRUE(Renderer::Capture() == sky);
}

}  // namespace
}  // namespace Engine
