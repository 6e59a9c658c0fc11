#pragma once

#include "engine/storage/Settings.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"
#include "support/GameTest.h"

#include <map>

namespace Cascade {

/// A test of what a level offers before its first touch.
class UpgradesTest : public GameTest {
protected:
    static constexpr std::string_view Hint = "左右拖动";
    static constexpr float UntilLateAdsHaveStarted = 5;  ///< Seconds from when the game gave up on them.

    /// On the level that the player knows by that number, with what is in `stored` as the other settings.
    void LaunchWith(int level, float balance) {
        LaunchToLevel([&] {
            Settings().SetInt("virtualLevel", level - 1);
            for (const auto& [key, value] : stored)
                Settings().SetInt(key, value);
            Shared().currency->SetCurrency(balance);
        });
        game->Wait(0.5f);
        game->TakeRecords();
    }

    /// Reloads the main scene within one run of the program.
    void GoTo(int level) {
        Settings().SetInt("virtualLevel", level - 1);
        Shared().levelLoader->RestartLevel();
        game->Wait(0.5f);
    }

    void TouchTheRoad() { game->Tap(game->host.screen.size / 2); }

    /// Of count, income and direction.
    static std::array<int, 3> Levels() {
        const UpgradeConfigs& upgrades = *Shared().upgradeConfigs;
        return {upgrades.GetLevel(UpgradeType::Count), upgrades.GetLevel(UpgradeType::Income),
                upgrades.GetLevel(UpgradeType::Direction)};
    }

    std::map<std::string, int> stored;
    Sdk::RemoteTexts& remote = options.deployment.remote;
};

}  // namespace Cascade
