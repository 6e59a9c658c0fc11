/*
 * Checks that the playtest state command tells controls that can be pressed now from places a tap
 * can reach, and that the reported coordinates work when given back to the down command.
 */
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "playtest/Commands.h"
#include "support/UpgradesTest.h"

namespace Cascade {
namespace {

using PlaytestState = UpgradesTest;

TEST_F(PlaytestState, SaysWhereATapReachesEachControlAndLeavesOutOneThatIsHeld) {
    options.deployment.remote["start_income_upgrade_currency"] = "0";  // So that only the count can be free.
    LaunchWith(1, 5);
    Press("upgrade.count");
    const Json state = Json::Parse(RunCommand(*game, "state").json, "state");
    EXPECT_THAT(state["controls"].AsList<std::string>(), testing::Not(testing::Contains("upgrade.count")))
        << "it has just turned free";

    std::optional<Json> count;
    for (const Json& control : state["where"].Items())
        if (control["name"].As<std::string>() == "upgrade.count")
            count = control;
    // Stops here if the entry is absent, since its coordinates are read below.
    ASSERT_TRUE(count) << "a tap reaches it all the same";
    // The button is held for this long after turning free; the same point then takes the tap, and
    // the free upgrade opens an ad.
    game->Wait(Button::HoldSeconds);
    RunCommand(*game, Format("down {} {}", (*count)["x"].As<float>(), (*count)["y"].As<float>()));
    RunCommand(*game, "up");
    EXPECT_TRUE(Sdk::Get().ads.Showing().has_value());
}

}  // namespace
}  // namespace Cascade
