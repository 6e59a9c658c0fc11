/*
 * Puts a cover up and takes it down in two steps, its loading part at once and the rest after a
 * closing animation.
 */
#include "progression/loading/LoadingPanel.h"

#include "engine/tween/Animator.h"

namespace GameAssets::Scripts::UI {

void LoadingPanel::Show() {
    content->SetActive(true);
    loadingContent->SetActive(true);
}

void LoadingPanel::Hide() {
    // Should be no shorter than the animation, whose end is not waited for.
    constexpr float RemovalSeconds = 3;
    animator->Play(CompleteAnimation);
    loadingContent->SetActive(false);
    After(RemovalSeconds, [this] { content->SetActive(false); });
}

}  // namespace GameAssets::Scripts::UI
