/*
 * Checks the three upgrades, count, income and direction, whose levels live in Settings while
 * their starting values, steps and prices can be overridden remotely. Values are worked out when
 * asked for, but prices are prepared by Init, so a test that changes price settings must call Init
 * again. Skin bonuses and the temporary bonus for lost levels are added on top of the level's
 * value.
 */
#include "framework/upgrades/UpgradeConfigs.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class UpgradeConfigsTest : public FrameworkTest {
protected:
    // The skins, the currency and its event are connected before Init runs. The second skin has
    // bonuses so that selecting it changes the results, while the first adds none.
    UpgradeConfigsTest() {
        skins.skinValues = {SkinValue("plain"), SkinValue("rich")};
        skins.skinValues[1].bonusBallCount = 3;
        skins.skinValues[1].bonusIncome = 0.5f;
        skins.skinValues[1].bonusSpeed = 2;
        upgrades.skinContainer = skins;
        upgrades.currency = Make<Currency>();
        upgrades.currency->onCurrencyChanged = Make<FloatGameEvent>();
        upgrades.Init();
    }

    // Writes straight to Settings, past the upgrade methods, so that levels out of range can be
    // tried too.
    static void StoreLevels(int level) {
        for (const char* key : {"COUNT_UPGRADE_LEVEL", "INCOME_UPGRADE_LEVEL", "DIRECTION_UPGRADE_LEVEL"})
            Settings().SetInt(key, level);
    }

    SkinContainer& skins = Make<SkinContainer>();
    UpgradeConfigs& upgrades = Make<UpgradeConfigs>();
};

TEST_F(UpgradeConfigsTest, ValuesPricesAndMultipliersFollowTheStoredLevel) {
    // A level below 1 counts as 1. Values stop growing at level 21: balls go from 10 by 1 to 30,
    // income from 0.1 by 0.1 to 2.1, and reach from 5 by 2 to 45. Prices go on rising past that,
    // from 3526 to 4231 at level 22.
    const struct {
        int level, balls;
        float income, reach;
        int countPrice, otherPrice, multiplier;
    } cases[] = {{-4, 10, 0.1f, 5, 5, 6, 1},          {1, 10, 0.1f, 5, 5, 6, 1},
                 {2, 11, 0.2f, 7, 7, 9, 3},           {12, 21, 1.2f, 27, 437, 519, 4},
                 {21, 30, 2.1f, 45, 3526, 4189, 4},   {22, 30, 2.1f, 45, 4231, 5026, 6},
                 {500, 30, 2.1f, 45, 37726, 44820, 6}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        StoreLevels(expected.level);
        EXPECT_EQ(upgrades.Count().GetValue(), expected.balls);
        EXPECT_FLOAT_EQ(upgrades.Income().GetValue(), expected.income);
        EXPECT_EQ(upgrades.Direction().GetValue(), expected.reach);
        EXPECT_EQ(upgrades.Count().GetCurrency(), expected.countPrice);
        EXPECT_EQ(upgrades.Income().GetCurrency(), expected.otherPrice);
        EXPECT_EQ(upgrades.Direction().GetCurrency(), expected.otherPrice);
        EXPECT_EQ(upgrades.Income().GetMultiplier(), expected.multiplier);
    }
}

TEST_F(UpgradeConfigsTest, EachItemKeepsItsOwnLevelAndNeverFallsBelowOne) {
    // The level is already 1, so this decrease must leave it there. Direction goes up three times
    // and down once, from 1 to 3.
    upgrades.Count().DecreaseLevel();
    upgrades.Income().IncreaseLevel();
    for (int i = 0; i < 3; ++i)
        upgrades.Direction().IncreaseLevel();
    upgrades.Direction().DecreaseLevel();
    EXPECT_EQ(Settings().GetInt("COUNT_UPGRADE_LEVEL"), 1);
    EXPECT_EQ(Settings().GetInt("INCOME_UPGRADE_LEVEL"), 2);
    EXPECT_EQ(Settings().GetInt("DIRECTION_UPGRADE_LEVEL"), 3);
}

TEST_F(UpgradeConfigsTest, TheSkinAndLostLevelsAddTheirBonuses) {
    skins.SetCurrentSkinIndex(1);
    // The skin's 0.5 is added to the 0.1 of level 1, while the reach below stays at its plain 5.
    EXPECT_FLOAT_EQ(upgrades.Income().GetValue(), 0.6f);
    EXPECT_EQ(upgrades.Direction().GetValue(), 5);
    EXPECT_EQ(upgrades.GetPowerValue(), 32);
    EXPECT_EQ(upgrades.GetClonePowerValue(), 17);

    for (int i = 0; i < 3; ++i)
        upgrades.Count().IncreaseTemporaryFailBonus();
    // The 10 balls of level 1, 3 from the skin and 2 for each of three losses make 19. The reset
    // takes away the 6 and leaves the skin's 3.
    EXPECT_EQ(upgrades.Count().GetValue(), 19);
    upgrades.Count().ResetTemporaryFailBonus();
    EXPECT_EQ(upgrades.Count().GetValue(), 13);
}

TEST_F(UpgradeConfigsTest, NewValuesCountAtOnceButNewPricesOnlyAfterInit) {
    SetRemote("start_count_upgrade_value", "40");
    SetRemote("start_count_upgrade_currency", "8");
    upgrades.currency->SetCurrency(5);
    EXPECT_EQ(upgrades.Count().GetValue(), 40);
    // A balance of 5 exactly covers the price of 5 prepared earlier. After Init the price is 8,
    // and the same balance falls short.
    EXPECT_TRUE(upgrades.Count().IsAvailableToUpgrade());
    upgrades.Init();
    EXPECT_FALSE(upgrades.Count().IsAvailableToUpgrade());
}

TEST_F(UpgradeConfigsTest, PricesTooLargeForAnIntegerSaturate) {
    StoreLevels(60);
    // Three pairs of growth settings push the price at level 60 beyond an int, which must end at
    // its maximum rather than wrap round.
    for (const auto& [costs, step] : {std::pair{"60-2", "0"}, {"60-1e30", "0"}, {"60-0", "2000000000"}}) {
        SetRemote("upgrade_costs", costs);
        SetRemote("increase_count_upgrade_per_currency", step);
        upgrades.Init();
        EXPECT_EQ(upgrades.Count().GetCurrency(), std::numeric_limits<int>::max()) << costs;
    }
}

TEST_F(UpgradeConfigsTest, ANegativeRemoteIncomeCountsAsMalformed) {
    StoreLevels(3);
    const struct {
        const char *start, *step;
        // At level 3 the income is the start plus two steps. A negative part is replaced by its
        // default of 0.1, so 0.5 with a bad step gives 0.7. Zero is valid and stays.
        float income;
    } cases[] = {{"-0.1", "0.1", 0.3f}, {"0.5", "-0.1", 0.7f}, {"-1", "-1", 0.3f}, {"0", "0", 0}};
    for (const auto& remote : cases) {
        SCOPED_TRACE(Format("{} {}", remote.start, remote.step));
        SetRemote("start_income_upgrade_value", remote.start);
        SetRemote("increase_income_upgrade_per_value", remote.step);
        EXPECT_FLOAT_EQ(upgrades.Income().GetValue(), remote.income);
    }
}

}  // namespace
}  // namespace GameAssets::Scripts
