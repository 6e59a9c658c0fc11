/*
 * Checks how a balance is loaded, changed, announced and stored, and how it is kept finite. Adding
 * goes through the multiplier and tells both the change and the new balance, while setting and
 * resetting tell the new balance without the change.
 */
#include "framework/game/Currency.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

using CurrencyTest = FrameworkTest;

TEST_F(CurrencyTest, StartsFromTheStoredBalanceAndAnnouncesAndStoresEveryChange) {
    Settings().SetFloat("currency", 1.5f);
    auto& currency = Make<Currency>();
    currency.onCurrencyChanged = Signal<FloatGameEvent>("now");
    currency.onCurrencyChangedBy = Signal<FloatGameEvent>("by");
    currency.onCurrencyReset = Signal("reset");
    currency.multiplier = 2;

    currency.AddCurrency(5);
    // 5 times the multiplier 2 is 10, and 1.5 plus 10 is 11.5. The change is announced before the
    // balance.
    EXPECT_THAT(TakeHeard(), ElementsAre("by 10", "now 11.5"));
    EXPECT_EQ(Settings().GetFloat("currency"), 11.5f);

    // Setting the value it already has is still announced.
    currency.SetCurrency(11.5f);
    currency.ResetCurrency();
    EXPECT_THAT(heard, ElementsAre("now 11.5", "now 0", "reset"));
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Settings().GetFloat("currency", -1), 0);
}

TEST_F(CurrencyTest, TheBalanceStopsAtTheLargestThatIsKeptAndIgnoresWhatIsNoNumber) {
    auto& currency = Make<Currency>();
    currency.onCurrencyChanged = Signal<FloatGameEvent>("now");
    currency.onCurrencyChangedBy = Signal<FloatGameEvent>("by");
    // Four times 1e38 is more than a float can hold, so an unchecked sum would become infinite.
    // The NaN that follows must leave the balance as it was, since adding it would turn the
    // balance into NaN for good.
    for (const float income : {1e38f, 1e38f, 1e38f, 1e38f, std::numeric_limits<float>::quiet_NaN()})
        currency.AddCurrency(income);
    EXPECT_EQ(currency.CurrentCurrency(), Currency::LargestBalance);
    EXPECT_EQ(Settings().GetFloat("currency"), Currency::LargestBalance);

    currency.SetCurrency(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(currency.CurrentCurrency(), -Currency::LargestBalance);
}

}  // namespace
}  // namespace GameAssets::Scripts
