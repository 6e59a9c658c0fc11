#pragma once

#include "progression/Links.h"

#include <span>

namespace GameAssets::Scripts::UI {

/// Switches the camera that draws small 3D scenes inside the interface, and the fixed models before it. Each
/// `Show...` turns the camera on and leaves one model standing.
class UICameraRenderer : public Component {
public:
    static inline Ref<UICameraRenderer> Instance;

    Ref<SceneObject> uiCamera;
    std::vector<Ref<SceneObject>> successFaces;  ///< One is shown at random; none if there are none.
    std::vector<Ref<SceneObject>> failFaces;
    Ref<SceneObject> shopModel;
    Ref<SceneObject> reviveModel;
    Ref<SceneObject> leaderboardModel;
    Ref<VoidGameEvent> onNextLevelLoaded;
    Ref<VoidGameEvent> onGameStart;

    void SetActiveCamera(bool active);
    /// Hides the fixed models, but not a shop preview.
    void DisableModels();

    void ShowShopIcon();
    void ShowWin();
    void ShowLose();
    void ShowRevive();
    void ShowLeaderboard();

    static void SetActiveFaces(std::span<const Ref<SceneObject>> faces, int targetIndex);

private:
    void Awake() override;

    void Clear(bool isCameraOn);
    void ShowRandomFace(std::span<const Ref<SceneObject>> faces);
};

}  // namespace GameAssets::Scripts::UI
