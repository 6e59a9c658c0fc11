/*
 * Decides whether to ask for a rating, and closes the popup's content on either answer. A saved
 * flag carries the decision over to later runs.
 */
#include "progression/endings/RatePopup.h"

#include "engine/core/World.h"
#include "framework/levels/LevelSystem.h"
#include "framework/save/Preferences.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Keyword<int> HasAsked{"rate_use_used", 0};

}  // namespace

void RatePopup::Show() {
    // With a remote level of 5, index 4 is too early and index 5 may ask.
    if (levelSystem->VirtualLevelIndex() < RemoteValues::GetRateUsLevel() || !RateUseUsable()) {
        object.SetActive(false);
        return;
    }
    // Saved on showing, not on answering, so choosing "later" also uses up the one request.
    Preferences::SetInt(HasAsked.key, 1);
    androidRateContent->SetActive(true);
}

bool RatePopup::RateUseUsable() const {
    return Preferences::GetInt(HasAsked) == 0;
}

void RatePopup::OnAndroidRateButtonClicked() {
    if (storeUrl.empty())
        Log::Info("There is no store page to open: the deployment has no storeUrl");
    else
        CurrentHost().OpenUrl(storeUrl);
    androidRateContent->SetActive(false);
}

void RatePopup::OnAndroidRateLaterButtonClicked() {
    androidRateContent->SetActive(false);
}

}  // namespace GameAssets::Scripts::UI
