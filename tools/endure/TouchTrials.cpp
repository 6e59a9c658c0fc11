// The monkey at work: on the game as it ships, on wild remote values, and on wild stored ones.
#include "endure/Monkey.h"
#include "endure/Mutations.h"
#include "engine/storage/Database.h"
#include "engine/storage/Settings.h"
#include "framework/save/Base64.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"
#include "services/remote/RemoteKeywords.h"

#include <fmt/ranges.h>

#include <bit>

namespace Cascade {
namespace {

using namespace RemoteKeywords;

// OptionsFor casts the seed's remainder by this number to Sdk::AdMode, so only modes 0 to 4 are
// tried. An added mode needs a higher number here.
constexpr int AdModes = 5;

// OptionsFor gives a chosen switch the opposite of its fallback, so a switch that is set differs
// from its fallback.
constexpr Keyword<bool> Switches[] = {
    BannerEnabled,       VortexFinishIsEnabled,     DynamicUpgradeFXIsEnabled,
    RevivePanelIsLocked, DirectionUpgradeIsEnabled, UnlockShopItems};
// These keep the whole keyword, as EndureRemoteValues starts its mutations from the fallback text.
constexpr Keyword<std::string_view> Lists[] = {UpgradeCosts, UpgradeMultipliers, SkinRewardLevels,
                                               LevelList,    ZoneList,           UpgradeRewardSequenceList};
// Only the keys are needed here, as EndureRemoteValues puts a wild number in place of whatever
// stood there.
constexpr std::string_view Numbers[] = {StartCountUpgradeValue.key,
                                        IncreaseCountUpgradePerValue.key,
                                        MaxCountUpgrade.key,
                                        StartCountUpgradeCurrency.key,
                                        IncreaseCountUpgradePerCurrency.key,
                                        StartIncomeUpgradeValue.key,
                                        IncreaseIncomeUpgradePerValue.key,
                                        MaxIncomeUpgrade.key,
                                        StartIncomeUpgradeCurrency.key,
                                        IncreaseIncomeUpgradePerCurrency.key,
                                        StartDirectionUpgradeValue.key,
                                        IncreaseDirectionUpgradePerValue.key,
                                        MaxDirectionUpgrade.key,
                                        StartDirectionUpgradeCurrency.key,
                                        IncreaseDirectionUpgradePerCurrency.key,
                                        StaticThrowPower.key,
                                        StaticClonePower.key,
                                        ExtraCurrencyRequestValue.key,
                                        ChangeSkinPerLevel.key,
                                        Sensitivity.key,
                                        ForcedUpgradePerLevel.key,
                                        ChangeZonePerLevel.key,
                                        VisibleTimeForCloseButton.key,
                                        RestartLevelIndex.key,
                                        FirstInterstitialLevelIndex.key,
                                        SuccessInterstitialInterval.key,
                                        FailInterstitialInterval.key,
                                        RateUsLevel.key,
                                        TemporaryFailBonusForBallCount.key,
                                        ShowUpgradeRewardPopupPerLevel.key,
                                        RewardPopUpSessionLimit.key,
                                        ForceUpgradeSessionLimit.key,
                                        ForceUpgradeShowLimit.key,
                                        RewardUpgradeShowLimit.key};

/// Any ten seeds in a row cover every ad mode, with and without the operator panel.
GameOptions OptionsFor(Round& round) {
    // Mode and panel come from the seed and not from `chance`, which is what makes neighbouring
    // seeds cover all the pairs. Seed 7 gives 7 / 5 % 2 = 1, so the panel is on, and mode 7 % 5 =
    // 2; seed 2 gives the same mode without the panel.
    GameOptions options{.dataFolder = round.folder, .creative = round.seed / AdModes % 2 == 1};
    options.deployment.ads = static_cast<Sdk::AdMode>(round.seed % AdModes);
    Sdk::RemoteTexts& remote = options.deployment.remote;
    for (const Keyword<bool>& remoteSwitch : Switches)
        if (round.OneIn(3))
            remote[std::string(remoteSwitch.key)] = remoteSwitch.fallback ? "false" : "true";

    // What comes once in many levels must come often here.
    const std::pair<std::string_view, std::string> hurried[] = {
        {ForcedUpgradePerLevel.key, "1"},    {ShowUpgradeRewardPopupPerLevel.key, "1"},
        {SkinRewardLevels.key, "1-1"},       {SuccessInterstitialInterval.key, "0"},
        {FailInterstitialInterval.key, "0"}, {VisibleTimeForCloseButton.key, "0"}};
    // Each of these has its own toss, so a round gets any mixture of them. EndureRemoteValues
    // writes afterwards and may replace them, as their keys are in Numbers and Lists too.
    for (const auto& [key, value] : hurried)
        if (round.OneIn(2))
            remote[std::string(key)] = value;
    return options;
}

/// Half of the players are new; the others are anywhere in the game, with money to spend.
void StoreAnyProgress(Round& round) {
    // It works through Shared(), so a Playtest must be alive when it is called.
    if (round.OneIn(2))
        return;
    Shared().levelSystem->SetLevel(round.chance.Below(Shared().levelSystem->GetTotalLevelCount()));
    Shared().currency->SetCurrency(round.chance.Range(0, 200));
}

// Splits `frames` into romps of random length. After a romp the way out is proved half of the
// time, and after the last romp without a toss, so a round that had any frames ends with that
// proof. The frames that the proof itself takes are not deducted.
void RompAndLeave(Playtest& game, Round& round, int frames, bool skipsRuns) {
    Monkey monkey(game, round);
    monkey.skipsRuns = skipsRuns;
    monkey.changesAdMode = round.OneIn(4);
    const int longestRomp = skipsRuns ? 800 : 2400;  // Frames; a whole run takes over a thousand.
    while (frames > 0) {
        // The 1 keeps a romp from being asked for no frames, and the minimum keeps it from being
        // asked for more than are left. What is deducted is the count that Romp returns.
        frames -= monkey.Romp(std::min(frames, 1 + round.chance.Below(longestRomp)));
        if (frames <= 0 || round.OneIn(2))
            monkey.ProveWayOut();
    }
}

/// Says what the game was given, if it fails on it.
void Blaming(const std::map<std::string, std::string>& values, const std::function<void()>& play) {
    // Only exceptions get the values added to their message; a crash goes past this. `play` should
    // build the game itself, so that a failure while starting is reported with the values too.
    try {
        play();
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("{}, given {}", error.what(), values));
    }
}

// One byte that is 1 in a third of the cases and otherwise 0, then three to six floats of four
// bytes each: 13 to 25 bytes before the encoding.
std::string WildBlock(Round& round) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    constexpr float Elements[] = {0,      1,      -1,       1e9f,
                                  -3e38f, 1e-45f, Infinity, std::numeric_limits<float>::quiet_NaN()};
    std::vector<std::uint8_t> block{static_cast<std::uint8_t>(round.OneIn(3))};
    for (int count = 3 + round.chance.Below(4); count > 0; --count)
        for (const auto byte : std::bit_cast<std::array<std::uint8_t, 4>>(round.AnyOf(Elements)))
            block.push_back(byte);
    return Base64::Encode(block);
}

/// Mostly of the type that the game expects there.
std::string WildValueLike(const Database::Value& value, Round& round) {
    // The comparison swaps the types once in ten. A text gives true == true and stays text nine
    // times in ten; a number gives false == true and stays a number, until the toss succeeds and
    // false == false makes it text.
    if (std::holds_alternative<std::string>(value) == !round.OneIn(10))
        return Format("'{}'", round.OneIn(4) ? WildNumber(round) : WildBlock(round));
    // The result is pasted into SQL without quotes, where a word without digits would be read as a
    // name and not as a value. NULL takes its place.
    const std::string number = WildNumber(round);
    return number.find_first_of("0123456789") == number.npos ? "NULL" : number;
}

// Changes the file of a game that has been closed, and returns each spoilt key with its new value
// as an SQL literal, for Blaming to show.
std::map<std::string, std::string> SpoilSettings(Round& round) {
    Database store(round.folder / "progress.db");
    std::map<std::string, std::string> spoilt;
    // The fixed order matters: every row takes a toss from the round's generator, so the same seed
    // spoils the same keys only if the rows come in the same order. The changes wait until the
    // query is over, so that the table is not altered while it is being read.
    store.Run("SELECT key, value FROM settings ORDER BY key", {}, [&](Database::Row row) {
        if (round.OneIn(4))
            spoilt[std::get<std::string>(row[0])] = WildValueLike(row[1], round);
    });
    // The value is part of the statement's text, as it must bring its own SQL type: quoted text, a
    // bare number or NULL. The key is bound as usual.
    for (const auto& [key, value] : spoilt)
        store.Run(Format("UPDATE settings SET value = {} WHERE key = ?", value).c_str(), {key});
    return spoilt;
}

}  // namespace

// Plays two sittings on one folder. Level and money are noted just before the first game closes,
// and the second must start with exactly the same, floats included.
void EndureTouches(Round& round) {
    const GameOptions options = OptionsFor(round);
    std::pair<int, float> left;
    const auto progress = [] {
        return std::pair(LevelSystem::GetLevelIndex(), Shared().currency->CurrentCurrency());
    };
    // Less than half of the round: with a size of 1000 it is 0 to 499 frames, and the second
    // sitting gets the rest.
    const int firstSitting = round.chance.Below(round.size / 2);
    {
        // The block ends this game before the next one opens the same folder. Its monkey stops
        // wherever it happens to be, without proving a way out.
        Playtest game(options, round.seed);
        StoreAnyProgress(round);
        Monkey(game, round).Romp(firstSitting);
        left = progress();
    }
    // Another seed, so that the second sitting does not start on the same chances as the first.
    Playtest game(options, round.seed + 1);
    // This must come before any romp, which could change the progress.
    Expect(progress() == left, "the game came back to other progress than it left");
    RompAndLeave(game, round, round.size - firstSitting, false);
}

void EndureScreens(Round& round) {
    Playtest game(OptionsFor(round), round.seed);
    StoreAnyProgress(round);
    RompAndLeave(game, round, round.size, true);
}

void EndureRemoteValues(Round& round) {
    GameOptions options = OptionsFor(round);
    Sdk::RemoteTexts& remote = options.deployment.remote;
    for (const std::string_view key : Numbers)
        if (round.OneIn(5))
            remote[std::string(key)] = WildNumber(round);
    // The texts are mutated from the shipped ones and not made up, so that they stay near to what
    // the game reads.
    for (const auto& [key, shipped] : Lists)
        if (round.OneIn(3))
            remote[std::string(key)] = Mutated(std::string(shipped), round);

    // `remote` refers into `options`, so the message lists everything that was set, the switches
    // and hurried values included.
    Blaming(remote, [&] {
        Playtest game(options, round.seed);
        StoreAnyProgress(round);
        RompAndLeave(game, round, round.size, round.OneIn(2));
    });
}

void EndureStoredValues(Round& round) {
    const GameOptions options = OptionsFor(round);
    {
        // The keys to spoil are those that some play has left behind.
        Playtest game(options, round.seed);
        Shared().currency->SetCurrency(100);
        RompAndLeave(game, round, round.size / 3, true);
    }
    // The argument is evaluated before Blaming is entered, so the settings are spoilt after the
    // first game has closed and before the next one opens.
    Blaming(SpoilSettings(round), [&] {
        Playtest game(options, round.seed);
        // The frames that the first game left over: with a size of 1000, that game had 333 and
        // this one has 667.
        RompAndLeave(game, round, round.size - round.size / 3, round.OneIn(2));
    });
}

}  // namespace Cascade
