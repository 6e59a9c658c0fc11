/*
 * Turns a line of text into an action on a running game and answers with a line of JSON.
 * RunCommand packs the game, the line and an answer that starts as a success into a Call; Dispatch
 * takes the first word, finds it in the Commands table and passes the Call on. The handler takes
 * its arguments from the stream in the order they were written and adds its results to the answer.
 * Handlers report failure by throwing, and RunCommand turns that into an error answer.
 */
#include "playtest/Commands.h"

#include "common/Options.h"
#include "engine/core/UserError.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "framework/game/Currency.h"
#include "framework/levels/LevelSystem.h"
#include "playtest/Bot.h"
#include "playtest/LevelMap.h"
#include "playtest/WayOn.h"
#include "progression/shop/SpriteChanger.h"
#include "progression/shop/UIShopPreview.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace Cascade {
namespace {

using Fields = nlohmann::ordered_json;

/// The words after a command's name, taken one at a time.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    // Spaces at the end of the line do not count as an argument.
    bool AreSpent() { return (words >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(words >> word))
            throw UserError("an argument is missing");
        return word;
    }

    template <class T = float>
    T Number() {
        // The whole word must be used up: "12px" is refused, and so is "1.5" where an int is
        // wanted. from_chars also reads "inf" and "nan", which the check for finiteness turns
        // away.
        const std::string word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            throw UserError(Format("\"{}\" is not a number", word));
        return number;
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // have no such order.
    Vec2 Point() { return {Number(), Number()}; }
    int Finger() { return AreSpent() ? 0 : Number<int>(); }

    /// All that is left, spaces included.
    std::string Rest() {
        std::string rest;
        // Unlike Word, this gives an empty text if nothing is left.
        std::getline(words >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream words;
};

struct Call {
    Playtest& game;
    Arguments arguments;
    Fields answer{{"ok", true}};
};

void Down(Call& call) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated, and the finger comes after the point. Move, Type and Slide do likewise.
    const Vec2 point = call.arguments.Point();
    call.game.Down(point, call.arguments.Finger());
}

void Move(Call& call) {
    const Vec2 point = call.arguments.Point();
    call.game.Move(point, call.arguments.Finger());
}

void Type(Call& call) {
    const std::string field = call.arguments.Word();
    call.game.Type(field, call.arguments.Rest());
}

void Slide(Call& call) {
    const std::string bar = call.arguments.Word();
    call.game.Slide(bar, call.arguments.Number());
}

void Focus(Call& call) {
    const std::string word = call.arguments.Word();
    if (word != "on" && word != "off")
        throw UserError("focus is on or off");
    call.game.SetFocus(word == "on");
}

void Notch(Call& call) {
    const float top = call.arguments.Number(), bottom = call.arguments.Number();
    Screen& screen = call.game.host.screen;
    if (std::min(top, bottom) < 0 || top + bottom >= screen.size.y)
        throw UserError("the notch must leave some of the screen");
    // Heights count from the bottom: on a screen 1000 high, a top of 60 and a bottom of 40 leave
    // an area that starts at 40 and is 900 high.
    screen.safeArea = {0, bottom, screen.size.x, screen.size.y - top - bottom};
}

BotStyle ParseBotStyle(const std::string& word) {
    if (word == "aimed")
        return BotStyle::Aimed;
    if (word == "random")
        return BotStyle::Random;
    if (word == "miss")
        return BotStyle::Miss;
    throw UserError("play is aimed, random or miss");
}

void PlayRun(Call& call) {
    const BotReport report = Play(call.game, ParseBotStyle(call.arguments.Word()));
    call.answer["run"] = NameOf(report.run);
    call.answer["throws"] = report.throws;
    // Rounded as a double, so that 12.3456 is written as 12.35; a float would bring along the
    // digits of its inexact conversion.
    call.answer["seconds"] = std::round(report.seconds * 100.0) / 100;
    call.answer["peakBalls"] = report.peakBalls;
    call.answer["finishBalls"] = report.finishBalls;
    call.answer["wallsBroken"] = report.wallsBroken;
    call.answer["escaped"] = report.escaped;
}

void Throw(Call& call) {
    if (!ThrowAt(call.game, call.arguments.Number()))
        throw UserError(Format("no ball was thrown; the run is {}", NameOf(call.game.Run())));
}

void Next(Call& call) {
    const std::string word = call.arguments.AreSpent() ? "decline" : call.arguments.Word();
    if (word != "accept" && word != "decline")
        throw UserError("next takes accept, decline or nothing");
    call.answer["pressed"] = GoOnToLevel(call.game, word == "accept" ? Offers::Accept : Offers::Decline);
}

void State(Call& call) {
    call.answer["scene"] = call.game.SceneName();
    call.answer["level"] = LevelSystem::GetLevelIndex();
    call.answer["currency"] = Shared().currency->CurrentCurrency();
    call.answer["balls"] = call.game.ActiveBalls();
    call.answer["run"] = NameOf(call.game.Run());
    call.answer["controls"] = call.game.Controls();
    // The reference is good only until the next key is added, as ordered_json keeps its pairs in a
    // vector that may move. Fill the array first, as here and in Events.
    Fields& where = call.answer["where"] = Fields::array();
    for (const ReachableControl& control : Ui().ReachableControls())
        where.push_back({{"name", control.name}, {"x", control.center.x}, {"y", control.center.y}});
    call.answer["texts"] = Ui().VisibleTexts();
    call.answer["faults"] = Faults::Count();
    // Sent as 16 hexadecimal digits in a text, since many JSON readers keep numbers as doubles and
    // would lose the low bits.
    call.answer["hash"] = Format("{:016x}", Physics().StateHash());
}

void Events(Call& call) {
    Fields& events = call.answer["events"] = Fields::array();
    // Each record is JSON text itself, and is parsed so that it is nested in the answer and not
    // quoted.
    for (const auto& [service, record] : call.game.TakeRecords())
        events.push_back({{"service", service}, {"record", Fields::parse(record)}});
}

void SavePreview(Call& call) {
    UIShopPreview::Instance->SaveTexture(call.arguments.Rest());
}

void SwapSprites(Call& call) {
    std::vector<std::shared_ptr<Texture>> current, replacements;
    // The words come in pairs, old then new: "a b c d" replaces a by b and c by d. At least one
    // pair is needed, and an odd word out throws here, before any canvas has been touched.
    do {
        current.push_back(Sprite(call.arguments.Word()));
        replacements.push_back(Sprite(call.arguments.Word()));
    } while (!call.arguments.AreSpent());

    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
        SpriteChanger& changer = canvas->object.Add<SpriteChanger>();
        changer.curSprites = current;
        changer.newSprites = replacements;
        changer.Change();
        changer.Destroy();
    }
}

const std::pair<std::string_view, void (*)(Call&)> Commands[] = {
    {"wait", [](Call& call) { call.game.Wait(call.arguments.Number()); }},
    {"down", Down},
    {"move", Move},
    {"up", [](Call& call) { call.game.Up(call.arguments.Finger()); }},
    {"press", [](Call& call) { call.game.Press(call.arguments.Word()); }},
    {"type", Type},
    {"slide", Slide},
    {"ads", [](Call& call) { Sdk::Get().ads.SetMode(ParseAdMode(call.arguments.Word())); }},
    {"focus", Focus},
    {"resize", [](Call& call) { call.game.host.Resize(ParseSize(call.arguments.Word())); }},
    {"notch", Notch},
    {"play", PlayRun},
    {"throw", Throw},
    {"next", Next},
    {"state", State},
    {"events", Events},
    {"map", [](Call& call) { DrawLevelMap().SavePng(call.arguments.Rest()); }},
    {"preview", SavePreview},
    {"sprites", SwapSprites},
    {"shot", [](Call& call) { Renderer::Capture().SavePng(call.arguments.Rest()); }},
};

void Dispatch(Call& call) {
    const std::string name = call.arguments.Word();
    for (const auto& [known, carryOut] : Commands)
        if (known == name)
            return carryOut(call);
    throw UserError(Format("there is no command \"{}\"", name));
}

}  // namespace

Answer RunCommand(Playtest& game, const std::string& line) {
    Call call{game, Arguments(line)};
    try {
        Dispatch(call);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields that a handler wrote before it failed are dropped.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps everything on one line. Bytes that are not valid UTF-8 are replaced,
    // as dump would otherwise throw, and this is outside the try.
    return {call.answer["ok"], call.answer.dump(-1, ' ', false, Fields::error_handler_t::replace)};
}

}  // namespace Cascade
