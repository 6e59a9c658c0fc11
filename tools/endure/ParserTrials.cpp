// Whatever reads a text from outside either refuses it in its own way, or gives something usable.
#include "endure/Mutations.h"
#include "engine/core/UserError.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextLayout.h"
#include "framework/save/Preferences.h"
#include "playtest/Bot.h"
#include "playtest/WayOn.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/Levels.h"
#include "sdk/publisher/OpenAnswer.h"
#include "services/ads/PackedTime.h"
#include "services/remote/RemoteValues.h"

#include <fmt/ranges.h>

#include <fstream>

namespace Cascade {
namespace {

// Read as binary, so the bytes arrive unchanged. A file that cannot be opened gives an empty text.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool AreFinite(std::initializer_list<float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

// Both bounds are inclusive, and an empty list fails.
template <class T>
bool IsListWithin(const std::vector<T>& list, T lowest, T highest = std::numeric_limits<T>::max()) {
    return !list.empty() &&
           std::ranges::all_of(list, [=](T item) { return item >= lowest && item <= highest; });
}

bool ReadsAsRemoteValue(const std::string& text) {
    using namespace RemoteKeywords;
    constexpr int Levels = 25;
    // The same text goes under every key, so one input tries all the getters below; the next input
    // overwrites it.
    for (const std::string_view key : {UpgradeCosts.key, UpgradeMultipliers.key, SkinRewardLevels.key,
                                       LevelList.key, StaticThrowPower.key, StartCountUpgradeCurrency.key})
        RemoteValues::Remote().Set(std::string(key), text);
    return std::isfinite(RemoteValues::GetThrowPower()) &&
           !RemoteValues::GetCountCurrencyFrequency().empty() &&
           IsListWithin(RemoteValues::GetUpgradeMultiplierValues(), 0) &&
           IsListWithin(RemoteValues::GetSkinRewardLevels(), 1) &&
           IsListWithin(RemoteValues::GetUsableLevelList(Levels), 1, Levels);
}

bool ReadsAsStoredBlock(const std::string& text) {
    Settings().SetString("block", text);
    // The result is dropped, as this step only has to get through without an exception. A text
    // that does not decode is replaced by the present time, so Encode runs either way.
    PackedTime::Encode(PackedTime::Decode(text).value_or(PackedTime::Now()));
    try {
        Preferences::GetIntArray("block", 0, 0);
    } catch (const std::invalid_argument&) {
        // This exception is an accepted refusal and ends the check here; one of another type would
        // escape and fail the round.
        return true;
    }
    const Vec3 vector = Preferences::GetVector3("block", Vec3::Zero);
    const Color color = Preferences::GetColor("block", Color::Clear);
    return AreFinite({vector.x, vector.y, vector.z, color.r, color.g, color.b, color.a});
}

bool ReadsAsRichText(const std::string& text) {
    TextLayout layout;
    // Wrapping follows the length of the text and not a random draw, so a given text is always
    // laid out the same way.
    layout.Set(text, {.wraps = text.size() % 2 == 0}, {400, 120});
    return std::ranges::all_of(layout.Glyphs(), [](const PlacedGlyph& glyph) {
        return AreFinite({glyph.pen.x, glyph.pen.y, glyph.size, glyph.advance});
    });
}

bool ReadsAsServerAnswer(const std::string& text) {
    const auto answer = Sdk::OpenAnswer::Parse(text);
    // A refused answer, one without ads and one without retry periods all pass; periods that are
    // present must be at least 1.
    return !answer || !answer->ads || answer->ads->retryPeriods.empty() ||
           IsListWithin(answer->ads->retryPeriods, 1);
}

struct Parser {
    std::string name;
    // True if the text was refused properly or gave usable values; false, or an exception that
    // escapes, fails the round.
    bool (*isSoundOn)(const std::string&);
    // Sound inputs, which EndureTexts damages before use.
    std::vector<std::string> samples;
};

const Parser Parsers[] = {
    {"remoteValues",
     ReadsAsRemoteValue,
     {"14-1.5*20-1.2*1-1", "5-3*5-4*1-10", "1,2,3,25", " (1,234.5e2) ¤", "17"}},
    {"storedBlocks",
     ReadsAsStoredBlock,
     {"AAAAgD8AAABAAABAQA==", "AAAAgD8AAH9/AAB//wAAgD8=", "AQMAAAAGAAAACgAAAA==", "-8584016068854775808"}},
    {"richTexts",
     ReadsAsRichText,
     {"<size=34>等级</size> 3", "免费<color=green>+2</color>\nand more words",
      "<color=#FF880080><size=0.5>效果<size=999>球</size></size></color>"}},
    {"serverAnswers",
     ReadsAsServerAnswer,
     {R"({"consentRequired": true, "remote": {"static_throwPower": "41", "zone_list": 3},
          "ads": {"callback_logs": false, "retry_periods": ["2", 4, "60"]}})"}}};

/// A level that the checks let through must be one that can be built, drawn and played.
void PlayLevel(Playtest& game, int number) {
    // Pinned before the restart, so that the restart loads this level.
    game.PinLevel(number);
    Shared().levelLoader->RestartLevel();
    GoOnToLevel(game);
    Renderer::Draw();
    Play(game, BotStyle::Aimed);
    // Checked last, to catch faults that were counted while loading, drawing or playing but threw
    // nothing.
    Expect(Faults::Count() == 0, "there was a fault");
}

}  // namespace

void EndureTexts(Round& round) {
    VirtualHost host;
    // Not used by name again, but it has to live as long as the parsers run.
    const World world(host);
    for (int input = 0; input < round.size; ++input) {
        // The parsers take turns, so a round of 10,000 inputs gives each of the four 2,500.
        const Parser& parser = Parsers[input % std::size(Parsers)];
        const std::string text = Mutated(round.AnyOf(parser.samples), round);
        // The {:?} format quotes the text and escapes unprintable bytes, so the message shows
        // exactly what was given.
        Expect(parser.isSoundOn(text), Format("{} makes nonsense of {:?}", parser.name, text));
        ++round.figures[parser.name];
    }
}

void EndureLevelFiles(Round& round) {
    Playtest game({.dataFolder = round.folder, .size = Vec2{180, 320}}, round.seed);
    GoOnToLevel(game);
    // Taken before any altered level is registered, so that the names below stay within Level1 to
    // the last shipped one.
    const int shipped = Shared().levelSystem->sceneCount;
    for (int input = 0; input < round.size; ++input) {
        const std::string name = Format("Level{}.json", 1 + round.chance.Below(shipped));
        const std::string sound = Contents(Shared().contentFolder / "levels" / name);
        // Three in four change just one number, which more often leaves valid JSON and so tests
        // the checks on values rather than the JSON parser.
        const std::string text = round.OneIn(4) ? Mutated(sound, round) : WithNumberChanged(sound, round);
        int number = 0;
        try {
            number = RegisterLevel(Json::Parse(text, name));
        } catch (const UserError& refusal) {
            // A refusal counts only if its message starts with the file's name; any other wording
            // fails the round, as does an exception that is not a UserError.
            Expect(std::string_view(refusal.what()).starts_with(name), refusal.what());
            ++round.figures["refused"];
            continue;
        }
        // A try of its own, so that a UserError thrown while playing is a failure and not a
        // refusal. The altered text is added to the message because it is not saved anywhere.
        try {
            PlayLevel(game, number);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("{}, given {}", error.what(), text));
        }
        ++round.figures["played"];
    }
}

}  // namespace Cascade
