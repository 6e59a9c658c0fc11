/*
 * Stages catalogue items for the UI camera by making fresh copies at fixed points. Each show first
 * calls `HidePreview`, which destroys the copies of the last one, then places new ones through
 * `Exhibit`, which records them for the next clearing. The tabs reach it through `Instance`, so it
 * must be awake before one is shown.
 */
#include "progression/shop/UIShopPreview.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTexture.h"
#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"
#include "progression/shop/UICameraRenderer.h"

#include <utility>

namespace GameAssets::Scripts::UI {

void UIShopPreview::Awake() {
    Instance = this;
}

void UIShopPreview::ShowSkinPreview(const SkinValue* skin) {
    HidePreview(false);
    const Layer layer = Layer::Named(LayerName);
    for (std::size_t i = 0; i < previewPoints.size(); ++i) {
        previewPoints[i]->object.SetActive(true);
        if (!skin) {
            fakePreviewModels.at(i)->SetActive(true);
            continue;
        }
        // Each point picks its ball through the skin's index list: with indexes {0, 3, 5}, point 1
        // gets prefab 3. The list needs an entry for each point, or `at` throws.
        const Template& ball = skin->BallPrefabs().at(skin->PreviewBallIndexes().at(i));
        SceneObject& copy = ball.InstantiateInactive(previewPoints[i].Get());
        // Done while the copy is still inactive, so that physics does not move it once it is
        // switched on.
        copy.Get<RigidBody>().SetKinematic(true);
        Exhibit(copy, *skin);
        // Has to follow `Exhibit`, which activates the copy, because this walk takes in active
        // parts only.
        copy.ForEachBelow(SceneObject::Include::ActiveOnly, [&](SceneObject& part) { part.SetLayer(layer); });
    }
}

void UIShopPreview::ShowCostumePreview(const CostumeValue* costume) {
    HidePreview(false);
    Transform& point = *previewPoints.at(0);
    point.object.SetActive(true);
    costumeMockModel->SetActive(true);
    if (!costume)
        return;
    SceneObject& copy = costume->Costume().InstantiateInactive(&point);
    Exhibit(copy, *costume);
    copy.SetLayer(Layer::Named(LayerName));
}

void UIShopPreview::HidePreview(bool disableCamera) {
    uiCameraRenderer->SetActiveCamera(!disableCamera);
    costumeMockModel->SetActive(false);
    // The exchange empties the member as it hands over the old list, so no reference to a
    // destroyed copy stays behind.
    for (const Ref<SceneObject>& item : std::exchange(previewItems, {}))
        item->Destroy();
    for (const Ref<Transform>& point : previewPoints)
        point->object.SetActive(false);
    for (const Ref<SceneObject>& fake : fakePreviewModels)
        fake->SetActive(false);
}

// Expects an inactive copy and places it before switching it on, so it does not appear at the
// prefab's own pose.
void UIShopPreview::Exhibit(SceneObject& copy, const CatalogueItem& item) {
    copy.transform.SetLocalPosition(item.PreviewPosition());
    copy.transform.SetLocalRotation(Quat::Euler(item.PreviewRotation()));
    copy.transform.SetLocalScale(item.PreviewScale());
    copy.SetActive(true);
    previewItems.emplace_back(copy);
}

void UIShopPreview::SaveTexture(const std::filesystem::path& projectFolder) const {
    const std::filesystem::path file = projectFolder / "Assets/preview.png";
    // With an error code the call does not throw when the folder cannot be made; the failure is
    // left to show in the write below.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    ToTexture2D(*renderTexture).SavePng(file);
}

Image UIShopPreview::ToTexture2D(const RenderTexture& texture) {
    Image image(PictureSize, PictureSize);
    image.Paste(texture.ReadPixels());
    return image;
}

}  // namespace GameAssets::Scripts::UI
