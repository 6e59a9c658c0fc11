#include "progression/endings/RatePopup.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "framework/levels/LevelSystem.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr std::string_view UsedKey = "rate_use_used";

}  // namespace

void RatePopup::Show() {
    if (levelSystem->VirtualLevelIndex() < RemoteValues::GetRateUsLevel() || !RateUseUsable()) {
        object.SetActive(false);
        return;
    }
    Settings().SetInt(UsedKey, 1);
    androidRateContent->SetActive(true);
}

bool RatePopup::RateUseUsable() const {
    return Settings().GetInt(UsedKey) == 0;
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
