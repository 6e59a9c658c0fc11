/*
 * Drives one whole game at a time for a test: Launch builds it in `game` from the options and the
 * seed, the waits and presses move it on, and Quit takes it down. Launch and the destructor both
 * go through Quit, so the fault checks are made at the end of each game and not just once per
 * test. The methods that wait or press use `game` without checking that there is one, so they need
 * a launch first. A wait that runs out throws, with the run's state and the controls in the
 * message.
 */
#include "support/GameTest.h"

#include "engine/ui/UiSystem.h"
#include "scenes/SharedAssets.h"

#include <fmt/ranges.h>

namespace Cascade {

GameTest::GameTest() {
    options.dataFolder = dataFolder.path;
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Launch(const std::function<void()>& prepare) {
    Quit();
    game.emplace(options, seed);
    if (prepare)
        prepare();
}

void GameTest::LaunchToLevel(const std::function<void()>& prepare) {
    Launch(prepare);
    WaitForLevel();
}

void GameTest::Quit() {
    if (!game)
        return;
    EXPECT_EQ(Faults::Count(), expectedFaults);
    // Counted before the reset, so that only lines logged during the shutdown itself can make the
    // two counts differ.
    const int faultsBefore = log.Count("fault in ");
    game.reset();
    EXPECT_EQ(log.Count("fault in "), faultsBefore) << "as the game shut down";
}

void GameTest::WaitForLevel() {
    const auto isWaiting = [&] {
        // Repeated at each check, so a question that comes up midway through the wait is declined
        // too.
        game->DeclineQuestions();
        return game->Run() == RunState::Waiting;
    };
    WaitUntil(isWaiting, "a level");
}

void GameTest::WaitUntil(const std::function<bool()>& isDone, std::string_view what, float seconds) {
    if (!game->WaitUntil(isDone, seconds))
        throw std::runtime_error(Format("waited {} s in vain for {}; the run is {}, and the controls are {}",
                                        seconds, what, NameOf(game->Run()), game->Controls()));
}

void GameTest::WaitFor(std::string_view control) {
    WaitUntil([&] { return game->CanPress(control); }, control);
}

void GameTest::Press(std::string_view control) {
    WaitFor(control);
    game->Press(control);
}

void GameTest::WatchAd() {
    constexpr float LongerThanTheCountdown = 3.2f;
    WaitFor("ad.close");
    // Starts once the close control can be pressed, so the 3.2 s do not include the wait for the
    // ad to appear.
    game->Wait(LongerThanTheCountdown);
    SkipAd();
}

void GameTest::SkipAd() {
    constexpr float ForTheResult = 0.05f;
    Press("ad.close");
    game->Wait(ForTheResult);
}

float GameTest::Balance() {
    return Shared().currency->CurrentCurrency();
}

bool GameTest::Shows(std::string_view text) {
    return std::ranges::any_of(Ui().VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<Json> GameTest::TakeEvents(std::string_view service) {
    std::vector<Json> events;
    // Records of other services that come in the same batch are skipped and not kept here for a
    // later call.
    for (const ServiceRecord& given : game->TakeRecords())
        if (given.service == service)
            events.push_back(Json::Parse(given.record, given.service));
    return events;
}

std::vector<std::string> GameTest::TakeEventNames() {
    std::vector<std::string> names;
    for (const Json& event : TakeEvents())
        names.push_back(event["type"].As<std::string>());
    return names;
}

}  // namespace Cascade
