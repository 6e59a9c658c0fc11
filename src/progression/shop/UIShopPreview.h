#pragma once

#include "progression/Links.h"

#include <filesystem>
#include <memory>

namespace GameAssets::Scripts::UI {

class UICameraRenderer;

/// Puts still copies of a skin's balls, or of a costume, before the UI camera.
class UIShopPreview : public Component {
public:
    static inline Ref<UIShopPreview> Instance;
    static constexpr std::string_view LayerName = "UICamera";  ///< All that the UI camera draws.
    static constexpr int PictureSize = 512;                    ///< Pixels each way.

    Ref<Transform> cameraTarget;
    std::shared_ptr<RenderTexture> renderTexture;
    Ref<UICameraRenderer> uiCameraRenderer;
    std::vector<Ref<Transform>> previewPoints;
    std::vector<Ref<SceneObject>> fakePreviewModels;  ///< One for each point, shown when there is no skin.
    Ref<SceneObject> costumeMockModel;                ///< Wears the costume.

    Ref<Transform> CameraTarget() const { return cameraTarget; }

    /// Null shows the placeholders.
    void ShowSkinPreview(const SkinValue* skin);
    /// Null shows the bare mock.
    void ShowCostumePreview(const CostumeValue* costume);
    /// Leaves the camera on unless `disableCamera`.
    void HidePreview(bool disableCamera);

    /// For authoring: writes what the UI camera last drew to Assets/preview.png under `projectFolder`.
    void SaveTexture(const std::filesystem::path& projectFolder) const;
    static Image ToTexture2D(const RenderTexture& texture);

private:
    void Awake() override;

    void Exhibit(SceneObject& copy, const CatalogueItem& item);

    std::vector<Ref<SceneObject>> previewItems;
};

}  // namespace GameAssets::Scripts::UI
