/*
 * Checks how RemoteValues reads the text of remote entries as numbers, switches and lists. A
 * single value that does not fit its type gives the default. Lists behave in two ways: the parsers
 * throw FormatError, while the named getters give the built-in list instead and log that once. The
 * tests write a text with SetRemote and ask again at once, so a getter has to follow the latest
 * text.
 */
#include "services/remote/RemoteValues.h"
#include "framework/math/GameMaths.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

using RemoteValuesTest = FrameworkTest;

TEST_F(RemoteValuesTest, TheDefaultPricesAreExact) {
    // Floats can be compared exactly here because the prices are whole quarters, which a float of
    // this size holds without error. Up to 984, each listed price is 1.5 times the one before,
    // then 1.2 times, to the nearest quarter: 11.25 gives 16.875 and so 17. The last one repeats.
    const std::vector<float> count{5,       7.5,      11.25,  17,      25.5,     38.25,   57.5,
                                   86.25,   129.5,    194.25, 291.5,   437.25,   656,     984,
                                   1180.75, 1417,     1700.5, 2040.5,  2448.5,   2938.25, 3526,
                                   4231.25, 5077.5,   6093,   7311.5,  8773.75,  10528.5, 12634.25,
                                   15161,   18193.25, 21832,  26198.5, 31438.25, 37726,   37726};
    const std::vector<float> others{
        6,       9,       13.5,     20.25,  30.5,    45.75,   68.5,    102.75,  154,   231,     346.5, 519.75,
        779.5,   1169.25, 1403,     1683.5, 2020.25, 2424.25, 2909,    3490.75, 4189,  5026.75, 6032,  7238.5,
        8686.25, 10423.5, 12508.25, 15010,  18012,   21614.5, 25937.5, 31125,   37350, 44820,   44820};
    EXPECT_EQ(RemoteValues::GetCountCurrencyFrequency(), count);
    EXPECT_EQ(RemoteValues::GetIncomeCurrencyFrequency(), others);
    EXPECT_EQ(RemoteValues::GetDirectionCurrencyFrequency(), others);
}

TEST_F(RemoteValuesTest, ASingleValueThatDoesNotReadAsItsTypeGivesTheDefault) {
    // Spaces around the number and a single sign are accepted. 2147483648 is one more than an int
    // holds, so it gives the default of 3.
    for (const auto& [text, value] : {std::pair{" 7 ", 7},
                                      {"+7", 7},
                                      {"-7", -7},
                                      {"5.0", 3},
                                      {"+-7", 3},
                                      {"", 3},
                                      {"1,000", 3},
                                      {"2147483648", 3}}) {
        SetRemote("change_zone_per_level", text);
        EXPECT_EQ(RemoteValues::GetChangeZonePerLevel(), value) << text;
    }
    // A comma does not spoil a float as it does an int: "0,5" reads as 5, not as a half. 1e39 is
    // beyond a float's range.
    for (const auto& [text, value] : {std::pair{"0,5", 5.0f}, {"1e39", 17.5f}, {"fast", 17.5f}}) {
        SetRemote("input_sensitivity_android", text);
        EXPECT_EQ(RemoteValues::GetSensitivity(), value) << text;
    }
    // Two switches with opposite defaults tell a text read as false from one not read at all, such
    // as "1" or "0".
    for (const auto& [text, byDefaultOff, byDefaultOn] : {std::tuple{" TRUE ", true, true},
                                                          {"False", false, false},
                                                          {"1", false, true},
                                                          {"0", false, true}}) {
        SetRemote("unlock_shop_items", text);
        SetRemote("banner_enabled", text);
        EXPECT_EQ(RemoteValues::UnlockShopItems(), byDefaultOff) << text;
        EXPECT_EQ(RemoteValues::BannerIsEnable(), byDefaultOn) << text;
    }
}

TEST_F(RemoteValuesTest, ListsFollowTheirGrammars) {
    EXPECT_THAT(RemoteValues::GetSkinRewardLevels(), ElementsAre(3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 10));
    // Groups are count-value: none of 7, two of 4 and one of 5, where the further "-9" is ignored.
    SetRemote("upgrade_multipliers", "0-7* 2 - 4 *1-5-9");
    EXPECT_THAT(RemoteValues::GetUpgradeMultiplierValues(), ElementsAre(4, 4, 5));
    SetRemote("upgradeRewardPopup_reward_sequence", "1, 2, -3");
    EXPECT_THAT(RemoteValues::GetUpgradeRewardSequenceList(), ElementsAre(1, 2, -3));

    // Counts of 3, 0 and 1 make four prices.
    SetRemote("upgrade_costs", "3-1*0-9*1-0.5");
    SetRemote("increase_count_upgrade_per_currency", "2");
    EXPECT_THAT(RemoteValues::GetCountCurrencyFrequency(), ElementsAre(5, 7, 11, 11.5f));
}

TEST_F(RemoteValuesTest, TheParsersThrowForAMalformedList) {
    using namespace RemoteKeywords;
    // The value is checked even for a count of 0. A huge count throws rather than being filled in,
    // also when it is spread over groups, as with 60000 twice.
    for (const char* text : {"", "3", "2-4*", "a-1", "0-x", "2000000000-1", "60000-1*60000-1"}) {
        SetRemote("upgrade_costs", text);
        EXPECT_THROW(RemoteValues::GetFrequency(UpgradeCosts), FormatError) << text;
        EXPECT_THROW(
            RemoteValues::GetCurrencyFrequency(StartCountUpgradeCurrency, IncreaseCountUpgradePerCurrency),
            FormatError)
            << text;
    }
    EXPECT_THROW(RemoteValues::GetIntSplit("1,2,", ','), FormatError);
}

TEST_F(RemoteValuesTest, TheNamedListsFallBackToTheBuiltInOnesAndSaySoOnce) {
    const auto expectFallback = [&](const char* key, auto getList, std::initializer_list<const char*> texts) {
        // Taken before the key is first set, or a text under test would be compared with itself.
        const auto builtIn = getList();
        for (const char* text : texts) {
            SetRemote(key, text);
            EXPECT_EQ(getList(), builtIn) << key << '=' << text;
        }
        EXPECT_EQ(log.Count(key), 1) << key;
    };
    expectFallback("upgrade_costs", RemoteValues::GetCountCurrencyFrequency,
                   {"", "3-x", "0-2*3-2", "2000000000-1"});
    expectFallback("upgrade_multipliers", RemoteValues::GetUpgradeMultiplierValues, {"1-1*", "0-3"});
    expectFallback("android_skin_reward_levels", RemoteValues::GetSkinRewardLevels, {"2-3*1-0", "3"});
    expectFallback("upgradeRewardPopup_reward_sequence", RemoteValues::GetUpgradeRewardSequenceList,
                   {"", "3;4"});
    // Text that parses may still be refused: 0 and 26 lie outside levels 1 to 25, as 11 does
    // outside ten zones.
    expectFallback("android_level_list", [] { return RemoteValues::GetUsableLevelList(25); },
                   {"1,,2", "0,26"});
    expectFallback("zone_list", [] { return RemoteValues::GetUsableZoneList(10); }, {"one", "11"});
}

}  // namespace
}  // namespace GameAssets::Scripts
