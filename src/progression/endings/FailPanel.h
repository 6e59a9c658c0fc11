#pragma once

#include "progression/Links.h"
#include "services/ads/AdRequest.h"

namespace GameAssets::Scripts::UI {

/// The end of a lost run that was not revived. Its one button restarts the level, after an interstitial if
/// one is due.
class FailPanel : public Component {
public:
    Ref<LevelLoader> levelLoader;

    void Show();
    void RestartButtonClicked();

private:
    AdRequest ad;
    bool buttonUsed = false;
};

}  // namespace GameAssets::Scripts::UI
