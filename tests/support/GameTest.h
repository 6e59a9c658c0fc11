#pragma once

#include "engine/data/Json.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace Cascade {

/// A test of the whole game, by touch. Set `options` and `seed`, then `Launch`. A fault that the test did not
/// expect fails it, and so does a touch that no player could make.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the program, closing it first if it is running; the data folder stays the same. `prepare` runs
    /// before the first frame, with the stored settings open: the place to store a later level, or to
    /// register a level of the test's own.
    void Launch(const std::function<void()>& prepare = {});
    /// `Launch`, then `WaitForLevel`.
    void LaunchToLevel(const std::function<void()>& prepare = {});
    void Quit();

    /// Until a level is waiting for its first touch. It declines the questions of a first start.
    void WaitForLevel();
    /// Throws if it has not come within `seconds`.
    void WaitUntil(const std::function<bool()>& isDone, std::string_view what, float seconds = 30);
    void WaitFor(std::string_view control);
    /// `WaitFor`, then press it.
    void Press(std::string_view control);
    /// Closes the ad that is showing or about to: after its countdown, or before it.
    void WatchAd();
    void SkipAd();

    static float Balance();
    /// Whether some text on the screen contains this.
    static bool Shows(std::string_view text);
    /// What has been given to that service since this or `TakeEventNames` was last called.
    std::vector<Json> TakeEvents(std::string_view service = "publisher");
    /// The "type" of each of the publisher's.
    std::vector<std::string> TakeEventNames();

    LogCapture log;
    TemporaryFolder dataFolder;
    GameOptions options;
    std::uint64_t seed = 1;
    std::optional<Playtest> game;
    Object owner;  ///< For the test's own subscriptions.
    int expectedFaults = 0;
};

}  // namespace Cascade
