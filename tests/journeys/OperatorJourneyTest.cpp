/*
 * Drives the operator panel through a whole game and checks that its overrides take hold, survive
 * a reload and a relaunch, and go away for good when reset. The first case sets values page by
 * page, then runs one set of checks on either side of a launch, and a second set after the reset.
 * The parameterized case lets the bot play chosen levels at double speed with the ball at either
 * end of its size bar.
 */
#include "engine/render/Sky.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ColorPicker.h"
#include "framework/save/Preferences.h"
#include "playtest/Bot.h"
#include "run/balls/Ball.h"
#include "scenes/SharedAssets.h"
#include "support/OperatorTest.h"

namespace Cascade {
namespace {

using testing::ElementsAre;

using OperatorJourneyTest = OperatorTest;

// The order carries the meaning: overrides are checked after a level change, then after a launch
// that can know them only from storage, and the defaults are checked the same two ways.
TEST_F(OperatorJourneyTest, OverridesLastThroughLevelsAndRestartsUntilTheyAreReset) {
    options.deployment.remote["android_level_list"] = "1,1";
    LaunchToLevel();
    Open(CameraPage);
    Slide("cameraDistanceScrollbar", 0.4f);
    Slide("cameraHeightScrollbar", 0.1f);
    Slide("cameraCenterLerpScrollbar", 0.8f);
    Slide("ballSizeScrollbar", 0.5f);
    Open(OffsetPage);
    Type("positionXInput", "-1.5");
    Type("rotationYInput", "20");
    Open(GamePage);
    Use("GameSpeed");
    Open(ColorPage);
    for (const char* picker : {"skyColorPicker", "roadColorPicker", "roadSideColorPicker"})
        Use(picker);
    // The chosen colors are copied from the pickers before the reload, so the later checks compare
    // against what was picked and need no color written here.
    const Color sky = Panel().skyColorPicker->GetColor(), road = Panel().roadColorPicker->GetColor(),
                roadSide = Panel().roadSideColorPicker->GetColor();
    Open(LevelPage);
    Type("chainInputFields1", "42");
    Type("levelInputField", "2");

    // Looks up the shared objects afresh on each call, because a reload and a launch come between
    // the two calls.
    const auto expectOverrides = [&] {
        const GameConfigs& configs = *Shared().gameConfigs;
        // The level field counts from one, so the typed 2 is index 1.
        EXPECT_EQ(Shared().levelSystem->CurrentLevelIndex(), 1);
        EXPECT_EQ(configs.CameraDistance(), 20);
        EXPECT_EQ(configs.CameraHeight(), 5);
        EXPECT_EQ(configs.CameraCenterLerp(), 0.8f);
        EXPECT_EQ(configs.CameraPositionOffset(), (Vec3{-1.5f, 0, 0}));
        EXPECT_EQ(configs.CameraRotationOffset(), (Vec3{0, 20, 0}));
        // The middle of the size bar: its ends are 0.25 and 3, as the suite below expects, and
        // (0.25 + 3) / 2 = 1.625.
        EXPECT_EQ(Shared().ballContainer->GetPlayerBall()->transform.LocalScale().x, 1.625f);
        // Field 1 counts from zero, so 42 replaces the second default, 6, and its neighbors keep
        // theirs.
        EXPECT_THAT(ChainCounts(), ElementsAre(3, 42, 10, 15, 20));
        EXPECT_EQ(Time::Scale(), 1.5f);
        EXPECT_EQ(Sky().material->skyTop, sky);
        EXPECT_EQ(Shared().zoning->ground02Material->color, road);
        EXPECT_EQ(Shared().zoning->outSideMaterial->color, roadSide);
        EXPECT_FALSE(Shared().zoning->ground01Material->texture);
    };
    UseAndReload("ChangeLevel");
    expectOverrides();

    LaunchToLevel();
    game->Wait(0.3f);
    expectOverrides();
    EXPECT_EQ(Settings().GetFloat("creative_camera_distance"), 20);
    EXPECT_EQ(Settings().GetFloat("creative_camera_height"), 5);
    EXPECT_EQ(Settings().GetFloat("creative_camera_centerLerp"), 0.8f);
    EXPECT_EQ(Settings().GetFloat("creative_ballSize"), 1.625f);
    // Offsets and chain values are compared as stored text, so a change of encoding fails here
    // even if it still reads back correctly.
    EXPECT_EQ(Settings().GetString("creative_camera_pos"), "AAAAwL8AAAAAAAAAAA==");
    EXPECT_EQ(Settings().GetString("creative_camera_rot"), "AAAAAAAAAKBBAAAAAA==");
    EXPECT_EQ(Settings().GetString("creative_chain_values"), "AQMAAAAqAAAACgAAAA8AAAAUAAAA");
    EXPECT_EQ(Settings().GetInt("creative_game_speed"), 1);
    EXPECT_EQ(Settings().GetInt("creative_current_zone"), 2);
    EXPECT_EQ(Preferences::GetColor("creative_sky_color"), sky);
    EXPECT_EQ(Preferences::GetColor("creative_road_color"), road);
    EXPECT_EQ(Preferences::GetColor("creative_roadside_color"), roadSide);

    const auto expectDefaults = [&] {
        const GameConfigs& configs = *Shared().gameConfigs;
        const Zone& zone = Shared().zoning->zones.front();
        EXPECT_EQ(configs.CameraDistance(), 12);
        EXPECT_EQ(configs.CameraHeight(), 12);
        EXPECT_EQ(configs.CameraCenterLerp(), 0.5f);
        EXPECT_EQ(configs.CameraPositionOffset(), Vec3::Zero);
        EXPECT_EQ(configs.CameraRotationOffset(), Vec3::Zero);
        EXPECT_EQ(configs.BallSize(), 1);
        EXPECT_THAT(ChainCounts(), ElementsAre(3, 6, 10, 15, 20));
        EXPECT_EQ(Time::Scale(), 1);
        // The reset must put back the zone's own material, not merely a matching color.
        EXPECT_EQ(Sky().material, zone.SkyMaterial());
        EXPECT_EQ(Shared().zoning->ground01Material->color, zone.GroundColor());
        EXPECT_EQ(Shared().zoning->ground01Material->texture, zone.GroundTexture());
    };
    Open(GamePage);
    Use("UseDefault");
    expectDefaults();
    EXPECT_TRUE(Shows("SPEED\n<color=green>X1</color>"));

    // A second launch shows that the reset also reached storage; otherwise the old overrides would
    // return here.
    LaunchToLevel();
    game->Wait(0.3f);
    expectDefaults();
}

/// A level, and an end of the ball size's bar.
class OddBallsAtTopSpeed : public OperatorTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OddBallsAtTopSpeed, StayOnTheRoadAndCanWin) {
    const auto [level, barEnd] = GetParam();
    // A list of one entry makes the level under test the one that is launched.
    options.deployment.remote["android_level_list"] = Format("{}", level);
    LaunchToLevel();
    Open(GamePage);
    Use("GameSpeed", 2);
    Open(CameraPage);
    Slide("ballSizeScrollbar", barEnd);

    constexpr int MostTries = 6;
    BotReport report;
    // A loss is allowed and leads to another restart, up to six runs, but a ball that escapes
    // fails the test in whichever run it happens.
    for (int tries = 0; tries < MostTries && report.run != RunState::Won; ++tries) {
        Open(LevelPage);
        UseAndReload("RestartLevel");
        report = Play(*game, BotStyle::Aimed);
        EXPECT_EQ(report.escaped, 0);
    }
    EXPECT_EQ(report.run, RunState::Won);
    EXPECT_EQ(Shared().gameConfigs->BallSize(), barEnd == 0 ? 0.25f : 3);
    EXPECT_EQ(Time::Scale(), 2);
}

// A plain road, a jump over lava, a spiral, and the narrowest lanes.
constexpr std::pair<int, int> Trials[] = {{1, 0}, {7, 0}, {7, 1}, {9, 1}, {18, 1}};

// Names join level and size, so {7, 0} becomes Level7Small and {7, 1} becomes Level7Large.
INSTANTIATE_TEST_SUITE_P(, OddBallsAtTopSpeed, testing::ValuesIn(Trials), [](const auto& info) {
    return Format("Level{}{}", info.param.first, info.param.second == 0 ? "Small" : "Large");
});

}  // namespace
}  // namespace Cascade
