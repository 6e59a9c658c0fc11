#include "scenes/main/UiCamera.h"

#include "engine/render/Cached.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Animator.h"
#include "progression/shop/UICameraRenderer.h"
#include "progression/shop/UIShopPreview.h"
#include "scenes/SharedAssets.h"
#include "scenes/models/CrowdModel.h"
#include "scenes/models/Emblems.h"
#include "scenes/models/Faces.h"

namespace Cascade {
namespace {

/// Far above any level: the balls of a preview are real ones, and must meet no trigger.
constexpr Vec3 StudioPosition{0, 1000, 0};
constexpr float StudioTilt = 22;  ///< Degrees that it leans back, to turn its models' faces to the sun.

/// How a model idles: one swing there and back of each kind.
struct Sway {
    float seconds = 3;
    Vec3 turn;        ///< Degrees to either side.
    float hop = 0;    ///< Up, twice in a swing.
    float swell = 0;  ///< Share of its size, twice in a swing.
};

constexpr Sway Browsing{.seconds = 5, .turn = {0, 24, 0}};
constexpr Sway Cheering{.seconds = 1.3f, .turn = {0, 8, 9}, .hop = 0.1f};
constexpr Sway Moping{.seconds = 2.4f, .turn = {0, 20, 3}};
constexpr Sway Beating{.seconds = 1.6f, .turn = {0, 12, 0}, .swell = 0.07f};

std::shared_ptr<RenderTexture> Target() {
    return Cached([] {
        return std::make_shared<RenderTexture>(UIShopPreview::PictureSize, UIShopPreview::PictureSize);
    });
}

/// An object that idles about where it is put, switched off.
SceneObject& AddStand(SceneObject& studio, std::string name, Sway sway, Vec3 at = {}, float size = 1) {
    SceneObject& stand = studio.AddChild(std::move(name), at);
    const auto pose = [=, &transform = stand.transform](float progress) {
        const float swing = std::sin(2 * Pi * progress);
        transform.SetLocalPosition(at + Vec3::Up * (sway.hop * (std::abs(swing) - 0.5f)));
        transform.SetLocalRotation(Quat::Euler(sway.turn * swing));
        transform.SetLocalScale(Vec3::All(size * (1 - sway.swell * swing * swing)));
    };
    pose(0);
    auto& animator = stand.Add<Animator>();
    animator.AddState("Idle", {.duration = sway.seconds, .loops = true, .pose = pose});
    animator.Play("Idle");
    stand.SetActive(false);
    return stand;
}

/// Its mesh is made when it is first shown.
SceneObject& Dress(SceneObject& object, MeshBuilder (*shape)()) {
    object.Add<CrowdModel>(object.name, [shape](Viewing) { return shape(); });
    return object;
}

/// A face the size of a ball, switched off.
SceneObject& AddStandIn(SceneObject& point, std::string name, MeshBuilder (*face)()) {
    SceneObject& standIn = Dress(point.AddChild(std::move(name)), face);
    standIn.transform.SetLocalScale(Vec3::All(0.5f));
    standIn.SetActive(false);
    return standIn;
}

SceneObject& AddCamera(SceneObject& studio) {
    SceneObject& object = studio.AddChild("UiCamera", {0, 1.2f, -7});
    object.transform.LookAt(StudioPosition, studio.transform.Up());
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 19;
    camera.nearClip = 3;
    camera.farClip = 12;
    camera.cullingMask = LayerMask::Of({UIShopPreview::LayerName});
    camera.targetTexture = Target();
    return object;
}

UICameraRenderer& AddFixedModels(SceneObject& studio) {
    const auto model = [&](std::string name, MeshBuilder (*shape)(), Sway sway) {
        return Ref<SceneObject>(Dress(AddStand(studio, std::move(name), sway), shape));
    };
    auto& renderer = studio.Add<UICameraRenderer>();
    renderer.uiCamera = AddCamera(studio);
    renderer.successFaces = {model("Laughing", Faces::Laughing, Cheering),
                             model("StarStruck", Faces::StarStruck, Cheering),
                             model("Cool", Faces::Cool, Cheering)};
    renderer.failFaces = {model("Crying", Faces::Crying, Moping),
                          model("KnockedOut", Faces::KnockedOut, Moping),
                          model("Dizzy", Faces::Dizzy, Moping)};
    renderer.shopModel = model("MarketStall", Emblems::MarketStall, Browsing);
    renderer.reviveModel = model("WingedHeart", Emblems::WingedHeart, Beating);
    renderer.leaderboardModel = model("Trophy", Emblems::Trophy, Browsing);
    renderer.onNextLevelLoaded = Shared().onNextLevelLoaded;
    renderer.onGameStart = Shared().onGameStarted;
    return renderer;
}

void AddPreviews(SceneObject& studio, UICameraRenderer& renderer) {
    struct Place {
        Vec3 at;
        float size;
    };
    // The first is low enough to leave room for a hat.
    constexpr Place Places[PreviewPointCount] = {
        {{0, -0.36f, -0.7f}, 1.02f}, {{0.66f, 0.27f, 0.7f}, 0.9f}, {{-0.45f, 0.55f, 1}, 0.72f}};

    auto& preview = studio.Add<UIShopPreview>();
    preview.cameraTarget = studio.transform;
    preview.renderTexture = Target();
    preview.uiCameraRenderer = renderer;
    for (const auto& [at, size] : Places) {
        SceneObject& point = AddStand(studio, "PreviewPoint", Browsing, at, size);
        preview.previewPoints.emplace_back(point.transform);
        preview.fakePreviewModels.emplace_back(AddStandIn(point, "Mystery", Faces::Mystery));
    }
    preview.costumeMockModel =
        AddStandIn(preview.previewPoints.front()->object, "Mannequin", Faces::Mannequin);
}

}  // namespace

void AddUiCamera() {
    SceneObject& studio = SceneObject::Create("Studio");
    studio.transform.SetPose(StudioPosition, Quat::Euler({StudioTilt, 0, 0}));
    studio.SetLayer(Layer::Named(UIShopPreview::LayerName));
    AddPreviews(studio, AddFixedModels(studio));
}

std::shared_ptr<Texture> UiCameraPicture() {
    return Target();
}

}  // namespace Cascade
