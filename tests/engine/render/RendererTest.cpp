/*
 * Draws small scenes and checks the pixels, or the draw statistics where the cost matters. The
 * fixture sets up a portrait screen, a black sky and a camera, tests add unlit things to it, and
 * SeenAt draws a new picture and reads the pixel at a point of the world. Unlit colours on black
 * make the expected values plain sums. Sky and camera belong to the world, so a test that replaces
 * it must call Stage again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sky.h"
#include "engine/render/SphereRenderer.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Adds the distance in colour to the difference in alpha, so the two share one tolerance of about
// 15 steps of 255.
MATCHER_P(Looks, color, "") {
    const Color seen = arg.ToColor();
    *result_listener << seen.r << ", " << seen.g << ", " << seen.b << ", " << seen.a;
    return Distance({seen.r, seen.g, seen.b}, {color.r, color.g, color.b}) + std::abs(seen.a - color.a) <
           0.06f;
}

std::shared_ptr<Material> Flat(Color color, Blend blend = Blend::Opaque) {
    return Material::Make({.color = color, .isLit = false, .blend = blend});
}

// Positions are uv times the size, so one corner lies at the origin. The corners go round the
// edge, not row by row.
std::array<QuadList::Corner, 4> Sheet(Vec2 size, Color color) {
    const auto corner = [&](Vec2 uv) {
        return QuadList::Corner{{uv.x * size.x, uv.y * size.y, 0}, Pixel::From(color), uv};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

/// A camera 10 before the origin, under a black sky.
class RendererTest : public WorldTest {
protected:
    RendererTest() { Stage(); }

    void Stage() {
        host.Resize({180, 320});
        Sky().material = Material::Make({.skyTop = Color::Black, .skyBottom = Color::Black});
        // Replaces the reference too, which after a change of world would still mean the old
        // camera.
        camera = Add<Camera>({0, 0, -10});
    }

    template <class T, class... Arguments>
    T& Add(Vec3 at, Arguments... arguments) {
        SceneObject& object = SceneObject::Create("Thing");
        object.transform.SetPosition(at);
        return object.Add<T>(arguments...);
    }

    MeshRenderer& AddCard(Vec3 at, std::shared_ptr<Material> material) {
        return Add<MeshRenderer>(at, MeshBuilder().Card({2, 2}).Build(), material);
    }

    Pixel SeenAt(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreen(point);
        // Picture and camera both count rows upward. The point must lie on the screen.
        return Renderer::Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Ref<Camera> camera;
};

TEST_F(RendererTest, ThingsAreDrawnWhereTheCameraSaysTheyAre) {
    const Vec3 box{2, 3, 1}, ball{-1, -2, 0};
    Add<MeshRenderer>(box, MeshBuilder().Box(Vec3::All(0.3f)).Build(), Flat(Red));
    Add<SphereRenderer>(ball, Flat(Green), 0.15f);
    // The slight tilt makes a mistake in the camera's rotation show, while both small targets stay
    // in view.
    camera->transform.Rotate({1, 1, 1}, 3);

    for (const bool isOrthographic : {false, true}) {
        camera->isOrthographic = isOrthographic;
        EXPECT_THAT(SeenAt(box), Looks(Red));
        EXPECT_THAT(SeenAt(ball), Looks(Green));
        EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Color::Black));
        // The middle of the screen is {90, 160}, and the box lies to the right of it and above. A
        // point behind the camera gets a negative depth.
        EXPECT_GT(camera->WorldToScreen(box).x, 90);
        EXPECT_GT(camera->WorldToScreen(box).y, 160);
        EXPECT_LT(camera->WorldToScreen({0, 0, -20}).z, 0);
    }
}

TEST_F(RendererTest, EveryWindowShapeShowsAtLeastThePortraitView) {
    const Vec2 portrait = camera->GetView({540, 960}).halfExtent;

    // The wide window keeps the half height and the narrow one the half width, so each only adds
    // to the portrait view.
    EXPECT_FLOAT_EQ(camera->GetView({1920, 960}).halfExtent.y, portrait.y);
    EXPECT_FLOAT_EQ(camera->GetView({300, 960}).halfExtent.x, portrait.x);
}

TEST_F(RendererTest, ARayCastSphereMatchesAModelledOneEvenUpClose) {
    const auto octants = [](Vec3 d) {
        // Gives each octant its own colour, so a wrong turn or a mirrored texture shows. Blue is
        // at least 0.5 everywhere on the sphere.
        return Color{d.x > 0 ? 1.0f : 0, d.y > 0 ? 1.0f : 0, d.z > 0 ? 1.0f : 0.5f};
    };
    const auto material =
        Material::Make({.texture = Texture::From(Image::PaintSphere(64, octants)), .isLit = false});
    auto& rayCast = Add<SphereRenderer>({0.4f, 1, -6}, material, 1.2f);
    // Both renderers sit on one object and so share its pose. Only one is enabled per picture.
    auto& modelled =
        rayCast.object.Add<MeshRenderer>(MeshBuilder().Sphere(1.2f, {.sides = 96}).Build(), material);
    rayCast.transform.SetRotation(Quat::Euler({30, 50, 20}));
    // It cuts through the sphere, and so shows its depth.
    AddCard({1, 1, -6.8f}, Flat(Red)).transform.SetRotation(Quat::Yaw(20));

    modelled.SetEnabled(false);
    const Image actual = Renderer::Capture();
    modelled.SetEnabled(true);
    rayCast.SetEnabled(false);
    const Image expected = Renderer::Capture();

    int covered = 0, different = 0;
    for (std::size_t i = 0; i < expected.Pixels().size(); ++i) {
        // Sky and card have no blue, so this counts the pixels of the sphere alone.
        covered += expected.Pixels()[i].b > 0;
        different += !testing::Value(actual.Pixels()[i], Looks(expected.Pixels()[i].ToColor()));
    }
    EXPECT_GT(covered, 10'000);
    // The outline and the cut differ slightly between a true sphere and 96 sides, so up to a
    // fifteenth may disagree.
    EXPECT_LT(different, covered / 15);
}

TEST_F(RendererTest, EdgesAreSmooth) {
    AddCard({0, 3, 0}, Flat(Red)).transform.SetRotation(Quat::Euler({0, 0, 10}));
    Add<SphereRenderer>({0, -3, 0}, Flat(Green), 1.0f);

    const Image picture = Renderer::Capture();

    // Counts pixels that are neither full nor empty, which only partly covered ones can be. The
    // card is turned by 10 degrees so that its edges cannot fall along pixel borders.
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.r > 30 && p.r < 225; }), 100);
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.g > 30 && p.g < 225; }), 80);
}

TEST_F(RendererTest, DrawCallsDoNotGrowWithTheCrowd) {
    const auto skin = Flat(Red), shade = Flat(Blue.WithAlpha(0.5f), Blend::Transparent);
    const auto shadow = MeshBuilder().Card({1, 1}).Build(), hat = MeshBuilder().Cone(0.2f, 0, 0.3f).Build();
    const auto drawWith = [&](int moreBalls) {
        for (int i = 0; i < moreBalls; ++i) {
            SceneObject& ball = Add<SphereRenderer>(Random().InsideUnitSphere() * 2, skin).object;
            ball.Add<MeshRenderer>(shadow, shade);
            // A different tint for each hat must not split them into separate draw calls.
            ball.Add<MeshRenderer>(hat).tint = {Random().Value(), 1, 1};
        }
        Renderer::Draw();
        return Renderer::Stats();
    };

    // The second call adds to the first, which makes 1000 balls.
    const DrawStats one = drawWith(1), thousand = drawWith(999);

    EXPECT_EQ(thousand.drawCalls, one.drawCalls);
    EXPECT_GT(thousand.triangles, 900 * one.triangles);
}

TEST_F(RendererTest, OnlyWhatIsInSightAndSwitchedOnIsDrawn) {
    Renderer::Draw();
    // The baseline: later on, the scene must cost no more than the bare sky.
    const int skyAlone = Renderer::Stats().drawCalls;
    // To the right, below, behind the camera and too far off.
    for (const Vec3 at : {Vec3{9, 0, 0}, Vec3{0, -9, 0}, Vec3{0, 0, -13}, Vec3{0, 0, 400}}) {
        AddCard(at, Flat(Red));
        Add<SphereRenderer>(at, Flat(Red));
    }
    AddCard({}, Flat(Red)).object.SetActive(false);
    AddCard({}, Flat(Red)).object.Destroy();
    AddCard({}, Flat(Red)).object.SetLayer(Layer::Named("Hidden"));
    camera->cullingMask = LayerMask::All().Without(Layer::Named("Hidden"));
    RunFrames(1);

    Renderer::Draw();
    EXPECT_EQ(Renderer::Stats().drawCalls, skyAlone);

    // Its middle is far outside, but it is stretched, mirrored and turned to reach in.
    Transform& beam = AddCard({0, 30, 0}, Flat(Green)).transform;
    // Half as wide as 32 after scaling and then turned upright, the card reaches from y = -2 to
    // 62. The negative scale also reverses its winding, which must not hide it.
    beam.SetLocalScale({-32, 1, 1});
    beam.SetRotation(Quat::Euler({0, 0, 90}));
    EXPECT_THAT(SeenAt({}), Looks(Green));
}

TEST_F(RendererTest, VeilsAreLaidFromFarToNearAndHiddenBySolids) {
    AddCard({0, 0, -2}, Flat(Red.WithAlpha(0.5f), Blend::Transparent));
    AddCard({0, 0, -1}, Flat(Green.WithAlpha(0.5f), Blend::Transparent));
    AddCard({0, 0, 1}, Flat(Color::White, Blend::Transparent));
    AddCard({0, 0, 0}, Flat(Blue));
    // The solid blue hides the white card. Half green over blue gives {0, 0.5, 0.5}, and half red
    // over that {0.5, 0.25, 0.25}. The red card was added first, so the order must come from
    // depth.
    EXPECT_THAT(SeenAt({}), Looks(Color{0.5f, 0.25f, 0.25f}));

    AddCard({0, 0, -3}, Flat(Blue.WithAlpha(0.5f), Blend::Additive));
    // Additive blending takes nothing away: half of blue goes on top, from 0.25 to 0.75.
    EXPECT_THAT(SeenAt({}), Looks(Color{0.5f, 0.25f, 0.75f}));
}

TEST_F(RendererTest, NamedPropertiesRepaintAllThatWearsTheMaterial) {
    const auto material = Flat(Color::White);
    AddCard({0, 2, 0}, material);
    // Takes its own material before the changes below, and so stays white.
    AddCard({0, -2, 0}, material).OwnMaterial();
    const auto topHalf = [](Vec2 uv) { return uv.y > 0.5f ? Color{1, 1, 0} : Color::Black; };

    material->SetColor("_BaseColor", {0, 1, 1});
    material->SetTexture("_Texture", Texture::From(Image::Paint(16, 16, topHalf)));
    Sky().material->SetColor("_Color1", Red);
    Sky().material->SetColor("_Color2", Blue);

    // Colour and texture multiply: cyan by yellow leaves green.
    EXPECT_THAT(SeenAt({0, 2.5f, 0}), Looks(Green));
    EXPECT_THAT(SeenAt({0, 1.5f, 0}), Looks(Color::Black));
    EXPECT_THAT(SeenAt({0, -2, 0}), Looks(Color::White));
    EXPECT_THAT(Renderer::Capture().At(0, 319), Looks(Red));
    EXPECT_THAT(Renderer::Capture().At(0, 0), Looks(Blue));
    EXPECT_THROW(material->SetColor("_Color", Red), std::invalid_argument);

    material->scroll = {0, 1};
    RunFor(0.25f);
    // The card spans y = 1 to 3, so this point has uv.y 0.125. After a quarter second the picture
    // has moved up by 0.25, and the point shows -0.125, which wraps to 0.875 in the yellow half.
    EXPECT_THAT(SeenAt({0, 1.25f, 0}), Looks(Green));
}

TEST_F(RendererTest, DistantThingsFadeIntoTheSky) {
    Sky().hazeStart = 5;
    Sky().hazeEnd = 15;
    const auto material = AddCard({}, Flat(Red)).material;
    // The card is 10 from the camera, halfway between 5 and 15, so half of its red gives way to
    // the black sky.
    EXPECT_THAT(SeenAt({}), Looks(Red.Shaded(0.5f)));

    material->isHazy = false;
    EXPECT_THAT(SeenAt({}), Looks(Red));
}

TEST_F(RendererTest, ALineKeepsItsWidthRoundCornersAndRepeatedPoints) {
    auto& line = Add<LineRenderer>({});
    line.material = Flat(Green);
    line.width = 1;
    // The doubled start makes a segment without length or direction, which must not spoil the
    // rest.
    line.points = {{0, -3, 0}, {0, -3, 0}, {0, 2, 0}, {2, 2, 0}};

    for (const Vec3 inside : {Vec3{0.4f, -2.8f, 0}, Vec3{-0.4f, 1.8f, 0}, Vec3{1.8f, 2.4f, 0}})
        EXPECT_THAT(SeenAt(inside), Looks(Green));
    // Half the width is 0.5, so 0.4 lies inside and 0.6 outside.
    EXPECT_THAT(SeenAt({0.6f, 0, 0}), Looks(Color::Black));

    line.points = {Vec3::Zero, Vec3::Zero};
    EXPECT_THAT(SeenAt({}), Looks(Color::Black));
}

TEST_F(RendererTest, ARenderTextureIsClearAroundWhatItsCameraSees) {
    const auto picture = camera->targetTexture = std::make_shared<RenderTexture>(64, 64);
    Add<SphereRenderer>({0, 1.5f, -1}, Flat(Red), 1.0f);
    Add<SphereRenderer>({0, 2, 4}, Flat(Red), 4.0f);
    // A camera that draws into a texture no longer counts as the main one.
    EXPECT_FALSE(Camera::Main());

    const Image pixels = picture->ReadPixels();
    EXPECT_EQ(pixels.At(32, 5).a, 0);
    for (int y = 30; y < 52; ++y)
        EXPECT_THAT(pixels.At(32, y), Looks(Red)) << "row " << y;
    for (const Pixel pixel : pixels.Pixels())
        EXPECT_TRUE(pixel.a == 0 || pixel.r > 245) << "the rim is dark";

    camera->object.SetActive(false);
    // With its camera off, the texture reads as blank instead of keeping the last picture.
    EXPECT_TRUE(picture->ReadPixels() == Image(64, 64));
}

TEST_F(RendererTest, TheSceneIsLeftOutOnlyBehindASolidCoverAndOnceItIsReady) {
    auto cover = Sheet({180, 320}, Blue);
    // `cover` is captured by reference, so assigning to it changes the next draw.
    Renderer::Overlay().Subscribe(owner, [&](QuadList& list) { list.Add({}, cover); });
    const auto isSceneDrawn = [] {
        Renderer::Draw();
        // The cover takes one draw call by itself, so more than one means that the scene was
        // drawn.
        return Renderer::Stats().drawCalls > 1;
    };
    AddCard({}, Material::Make({.texture = SoftDisc()}));
    // The first draw includes the scene even behind a solid cover. Only the second may leave it
    // out.
    EXPECT_TRUE(isSceneDrawn());
    EXPECT_FALSE(isSceneDrawn());
    EXPECT_THAT(SeenAt({}), Looks(Blue));

    // One open row or one percent of clearness is enough to see through, and the scene must be
    // back in that very draw.
    for (const auto& leaky : {Sheet({180, 319}, Blue), Sheet({180, 320}, Blue.WithAlpha(0.99f))}) {
        cover = leaky;
        EXPECT_TRUE(isSceneDrawn());
    }
}

TEST_F(RendererTest, ARenderTextureIsSharpFromTheFirstFrameThatShowsItLarge) {
    const auto picture = camera->targetTexture = std::make_shared<RenderTexture>(256, 256);
    AddCard({-1, 0, 0}, Flat(Red));
    float side = 20;
    Renderer::Overlay().Subscribe(owner, [&](QuadList& list) {
        list.Add({QuadList::Shading::Textured, picture.get()}, Sheet({side, side}, Color::White));
    });
    // Shown at 20 pixels first, so that a resolution chosen from the last frame's size would be
    // too small for the next.
    Renderer::Draw();
    side = 180;
    const Image screen = Renderer::Capture();
    // The card ends at x = 0, the middle of the picture, which is pixel 90 of 180. A blurred
    // texture would mix the two colours there.
    EXPECT_THAT(screen.At(89, 90), Looks(Red));
    EXPECT_THAT(screen.At(90, 90), Looks(Color::Black));
}

TEST_F(RendererTest, TheNextWorldDrawsTheSame) {
    const auto shoot = [this] {
        Add<SphereRenderer>({}, Material::Make({.texture = SoftDisc()}), 2.0f);
        return Renderer::Capture();
    };
    const Image first = shoot();
    // Leaves something behind in the renderer that the next world must not inherit.
    AddCard({0, 0, -5}, Flat(Red));
    Renderer::Draw();

    world.emplace(host);
    Stage();

    EXPECT_TRUE(shoot() == first);
}

}  // namespace
}  // namespace Engine
