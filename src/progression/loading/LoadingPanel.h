#pragma once

#include "progression/Links.h"
#include "services/ads/LoadingCover.h"

namespace GameAssets::Scripts::UI {

/// The cover over the game while the ads start.
class LoadingPanel : public LoadingCover {
public:
    static constexpr const char* CompleteAnimation = "LoadingCompleteAnim";

    Ref<Animator> animator;
    Ref<SceneObject> content;         ///< The whole cover.
    Ref<SceneObject> loadingContent;  ///< The part that goes as soon as loading is over.

    void Show() override;
    void Hide() override;
};

}  // namespace GameAssets::Scripts::UI
