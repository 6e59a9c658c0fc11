/*
 * Plays one level of a career from shopping to victory. PlayStage moves on to the level, buys
 * upgrades while the balance covers the cheaper one, notes the levels it starts with, and then
 * lets the bot play until a run is won. After each lost run it moves on and shops again, so later
 * tries may be stronger than the noted levels say.
 */
#include "playtest/Career.h"

#include "engine/core/UserError.h"
#include "framework/game/Currency.h"
#include "framework/levels/LevelSystem.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "playtest/WayOn.h"
#include "scenes/SharedAssets.h"

namespace Cascade {
namespace {

constexpr int MostTries = 8;
constexpr float SecondsToBuy = 0.2f;

/// False if there is nothing that the balance covers.
bool BuyCheapestUpgrade(Playtest& game) {
    UpgradeConfigs& upgrades = *Shared().upgradeConfigs;
    // At equal prices the count upgrade is bought.
    const bool isCount = upgrades.Count().GetCurrency() <= upgrades.Income().GetCurrency();
    const IUpgradeItem& item = upgrades.Item(isCount ? UpgradeType::Count : UpgradeType::Income);
    if (!item.IsAvailableToUpgrade())
        return false;

    const int levelBefore = item.GetLevel();
    game.Press(isCount ? "upgrade.count" : "upgrade.income");
    game.Wait(SecondsToBuy);
    // A press that did not raise the level counts as nothing bought, which ends the loop in
    // GoOnAndShop.
    return item.GetLevel() > levelBefore;
}

void GoOnAndShop(Playtest& game) {
    GoOnToLevel(game);
    while (BuyCheapestUpgrade(game)) {
    }
}

}  // namespace

Stage PlayStage(Playtest& game) {
    GoOnAndShop(game);
    UpgradeConfigs& upgrades = *Shared().upgradeConfigs;
    Stage stage{.shownLevel = LevelSystem::GetLevelIndex(),
                .scene = Shared().levelSystem->GetSceneIndex(),
                .countLevel = upgrades.Count().GetLevel(),
                .incomeLevel = upgrades.Income().GetLevel(),
                .burst = upgrades.Count().GetValue()};

    for (stage.tries = 1; stage.tries <= MostTries; ++stage.tries) {
        // Taken after shopping, so that `earned` holds only what the first run changed.
        const float balance = Shared().currency->CurrentCurrency();
        const BotReport report = Play(game, BotStyle::Aimed);
        stage.escaped += report.escaped;
        if (stage.tries == 1) {
            stage.firstTry = report;
            stage.earned = Shared().currency->CurrentCurrency() - balance;
        }
        if (report.run == RunState::Won)
            return stage;
        GoOnAndShop(game);
    }
    throw UserError(Format("{} was lost {} times in a row", game.SceneName(), MostTries));
}

}  // namespace Cascade
