/*
 * Drives the creative panel by its named controls and checks what reaches the stored settings, the
 * running game and the texts on screen. A test sets its options first, launches to a level, in
 * some cases with a callback that seeds values, then opens a page and types, slides or presses.
 * The same value can live on the panel, in CreativeSettings and in the game configs, and several
 * tests turn on these three differing. A level reload replaces the panel, so tests that reload
 * fetch it again.
 */
#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "run/aiming/IndicatorHandler.h"
#include "scenes/SharedAssets.h"
#include "support/OperatorTest.h"

namespace Cascade {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// Must differ from NoColor and from the first zone's ground colour, or the clearing test would
// pass with nothing cleared.
constexpr Color Lime{0.5f, 1, 0};

// Gives access to the shared assets themselves rather than copies, so a test sees what the panel
// has just changed in them.
class CreativeManagerTest : public OperatorTest {
protected:
    // Not const, because the launch callbacks write raw tuning values through it.
    static GameConfigs& Configs() { return *Shared().gameConfigs; }
    static const Material& Road() { return *Shared().zoning->ground01Material; }
    // The zone list must not be empty.
    static const Zone& FirstZone() { return Shared().zoning->zones.front(); }
};

// The seeded distance of 40 would show up in the configs if stored settings were applied; they
// stay at 12. Has() is asked instead of a value, since even writing a default would count as a
// trace.
TEST_F(CreativeManagerTest, WithoutTheOptionThereIsNoPanelAndItsKeysCountForNothing) {
    options.creative = false;
    LaunchToLevel([] { CreativeSettings::SetCameraDistance(40); });

    EXPECT_THAT(game->Controls(), Each(Not(StartsWith("creative."))));
    EXPECT_EQ(Configs().CameraDistance(), 12);
    EXPECT_FALSE(Settings().Has("creative_chain_values"));
}

// The distance of 70 lies beyond its bar and is cut to 50, while 13.3 and 1.1 fit theirs and must
// come through unrounded.
TEST_F(CreativeManagerTest, TheFirstLevelCutsTheTuningToTheBarsAndLeavesTheRestAsItWas) {
    LaunchToLevel([] {
        Configs().cameraDistance = 70;
        Configs().cameraHeight = 13.3f;
        Configs().ballSize = 1.1f;
    });
    Open(CameraPage);

    EXPECT_THAT(Ui().VisibleTexts(), testing::IsSupersetOf({"CAMERA DISTANCE <color=orange>(50)</color>",
                                                            "CAMERA HEIGHT <color=orange>(13.3)</color>",
                                                            "TARGET LERP <color=orange>(0.5)</color>",
                                                            "BALL SIZE <color=orange>(1.1)</color>"}));
    EXPECT_THAT(CreativeSettings::GetChainValues(), ElementsAre(3, 6, 10, 15, 20));
}

// The bar at 0.6 gives 30, as on a bar from 0 to 50. The first press puts 12 and no offset into
// the configs while the panel still holds 30; the second brings back both the distance and the
// typed offset.
TEST_F(CreativeManagerTest, TheDefaultCameraIsOnlyLentAndGivesTheOperatorsBack) {
    LaunchToLevel();
    Open(OffsetPage);
    Type("positionYInput", "3");
    Open(CameraPage);
    Slide("cameraDistanceScrollbar", 0.6f);

    Use("DefaultCameraButton");
    EXPECT_EQ(Configs().CameraDistance(), 12);
    EXPECT_EQ(Configs().CameraPositionOffset(), Vec3::Zero);
    EXPECT_EQ(Panel().GetCameraDistance(), 30);

    Use("DefaultCameraButton");
    EXPECT_EQ(Configs().CameraDistance(), 30);
    EXPECT_EQ(Configs().CameraPositionOffset(), Vec3::Up * 3);
}

TEST_F(CreativeManagerTest, AnOffsetMovesTheCameraBeforeTheFirstThrow) {
    LaunchToLevel();
    Open(OffsetPage);

    Type("positionXInput", "4");
    // The position is read after two seconds, with a small tolerance, and no ball is thrown in
    // between.
    game->Wait(2);

    EXPECT_NEAR(Camera::Main()->transform.Position().x, 4, 0.05f);
}

TEST_F(CreativeManagerTest, ABadRotationKeepsTheNewPositionStoredButOutOfTheGame) {
    LaunchToLevel();
    Open(OffsetPage);
    // NaN and Infinity are numbers to many parsers but not finite, 1e99 is beyond a float, and
    // texts such as "2-" or "1,5" start well, so a parser that stops at the first odd character
    // would accept them.
    for (const char* bad :
         {"abc", "", "NaN", "Infinity", "1e99", "1..2", "<size=9>1", "(5)", "1,5", "2-", "¤3", "+-1"}) {
        Type("rotationZInput", bad);
        EXPECT_TRUE(Panel().rotationZInput->IsInvalid()) << bad;
        EXPECT_EQ(log.Count(Format("creative.rotationZInput: \"{}\" is not a finite number", bad)), 1);
    }

    // The position is valid and gets stored, yet the configs stay at zero while the rotation field
    // is still invalid.
    Type("positionXInput", "2");
    EXPECT_EQ(CreativeSettings::GetCameraPositionOffset(), Vec3::Right * 2);
    EXPECT_EQ(Configs().CameraPositionOffset(), Vec3::Zero);

    // Spaces around a number are allowed. Mending this field releases the waiting position
    // together with the rotation.
    Type("rotationZInput", " 5 ");
    EXPECT_FALSE(Panel().rotationZInput->IsInvalid());
    EXPECT_EQ(Configs().CameraPositionOffset(), Vec3::Right * 2);
    EXPECT_EQ(Configs().CameraRotationOffset(), Vec3::Forward * 5);
}

TEST_F(CreativeManagerTest, ABadChainCountOrLevelNumberChangesNothing) {
    LaunchToLevel();
    // This reference goes empty when the level is reloaded, so it shows whether ChangeLevel was
    // refused. The assertion below must stop the test before the reference is used.
    const Ref<CreativeManager> before = Panel();
    Open(LevelPage);

    Type("chainInputFields3", "2.5");
    // A valid 9, but field 3 already holds the fractional 2.5, so the whole set is held back and
    // the first count stays 3.
    Type("chainInputFields0", "9");
    // Too large for a 32-bit int.
    Type("levelInputField", "99999999999");
    Use("ChangeLevel");
    game->Wait(0.1f);

    ASSERT_TRUE(before) << "the level was not reloaded";
    EXPECT_TRUE(before->chainInputFields[3]->IsInvalid());
    EXPECT_TRUE(before->levelInputField->IsInvalid());
    EXPECT_THAT(ChainCounts(), ElementsAre(3, 6, 10, 15, 20));
    EXPECT_THAT(CreativeSettings::GetChainValues(), ElementsAre(3, 6, 10, 15, 20));
}

TEST_F(CreativeManagerTest, CountsBeyondTheWallsAreSkippedAndACountOfZeroIsNoFault) {
    LaunchToLevel();
    // With two walls left, the fifth field has no chain to change. Its 7 is still stored, ready
    // for a level with more walls.
    Find<Finish>()->chains.resize(2);
    Open(LevelPage);

    Type("chainInputFields4", "7");
    Type("chainInputFields0", "0");

    EXPECT_THAT(ChainCounts(), ElementsAre(0, 6));
    EXPECT_THAT(CreativeSettings::GetChainValues(), ElementsAre(0, 6, 10, 15, 7));
    // A share worked out by dividing by a count of zero would be NaN or infinite.
    EXPECT_TRUE(std::isfinite(Find<Finish>()->chains[0]->Fill()));
}

TEST_F(CreativeManagerTest, TheSpeedGoesRoundItsThreeStepsForTheGameAndItsTweensAlike) {
    LaunchToLevel();
    Open(GamePage);
    // The label numbers the step and is not the scale: X2 runs at 1.5 and X3 at 2. The third press
    // returns to 1.
    for (const auto& [scale, name] : {std::pair(1.5f, "X2"), {2, "X3"}, {1, "X1"}}) {
        Use("GameSpeed");
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_EQ(Tweens::TimeScale(), scale);
        EXPECT_TRUE(Shows(Format("SPEED\n<color=green>{}</color>", name)));
    }
}

TEST_F(CreativeManagerTest, EachSwitchStoresOneAndThenZero) {
    // Each label is the one shown while 1 is stored, which for two of the keys reads DISABLE.
    const std::tuple<const char*, const char*, const char*> switches[] = {
        {"UpdateUIElements", "creative_ui_active", "<color=green>显示</color>元素"},
        {"ChangeFailStatus", "creative_fail_enabled", "FAIL\n<color=red>DISABLE</color>"},
        {"ChangeVisibleIndicator", "creative_indicator_enabled", "INDICATOR\n<color=red>DISABLE</color>"},
        {"ChangeManuelPower", "creative_mPower_enabled", "M.POWER\n<color=green>ENABLE</color>"}};
    LaunchToLevel();
    Open(GamePage);
    for (const auto& [control, key, label] : switches) {
        for (const int stored : {1, 0}) {
            Use(control);
            // The fallback of -1 tells a key that was never written from a stored 0.
            EXPECT_EQ(Settings().GetInt(key, -1), stored) << key;
            EXPECT_EQ(Shows(label), stored == 1) << key;
        }
    }
}

TEST_F(CreativeManagerTest, AHiddenHudAndAimLineStayHiddenOnTheNextLevelAndThePanelStillOpens) {
    LaunchToLevel();
    Open(GamePage);
    // This text is out of sight while the panel is open and returns with Hide, so its absence
    // after the reload below comes from the stored switch.
    EXPECT_FALSE(Shows("关卡"));
    Use("Hide");
    EXPECT_TRUE(Shows("关卡"));

    Open(GamePage);
    Use("UpdateUIElements");
    Use("ChangeVisibleIndicator");
    Open(LevelPage);
    UseAndReload("RestartLevel");

    EXPECT_FALSE(Shows("关卡"));
    EXPECT_FALSE(Shows("广告"));
    EXPECT_THAT(game->Controls(), Each(Not(StartsWith("hud."))));
    EXPECT_FALSE(Find<IndicatorHandler>()->lineBase->IsActive());
    // The way back to the panel must survive the hidden HUD, or the switch could not be undone.
    EXPECT_TRUE(game->CanPress("creative.Show"));
}

TEST_F(CreativeManagerTest, UpgradesAreFreeAndNeitherTheyNorTheBalanceGoBelowTheirFloor) {
    LaunchToLevel([] { Shared().currency->SetCurrency(600); });
    Open(UpgradePage);
    EXPECT_TRUE(Shows("600.0"));

    // Count goes from 1 up three and down one to 3; income goes up one and down three but stops at
    // 1. The balance of 600 plus 1000 reads 1600, so the upgrades took nothing from it.
    Use("IncreaseCountUpdate", 3);
    Use("DecreaseCountUpdate");
    Use("IncreaseIncomeUpdate");
    Use("DecreaseIncomeUpdate", 3);
    Use("IncreaseCurrency");
    EXPECT_THAT(Ui().VisibleTexts(), testing::IsSupersetOf({"3 LEVEL", "1 LEVEL", "1600.0"}));

    Use("DecreaseCurrency", 2);
    EXPECT_EQ(Balance(), 0);
    Open(GamePage);
    Use("UseDefault");
    EXPECT_EQ(Shared().upgradeConfigs->GetLevel(UpgradeType::Count), 1);
}

TEST_F(CreativeManagerTest, UnlockingSkinsSelectsTheLastAndSaysSo) {
    LaunchToLevel();
    int changes = 0;
    // Subscribed after the launch, so the count covers the unlocking alone: one notice, however
    // many skins it opens.
    Shared().onCurrentSkinChanged->Subscribe(owner, [&] { ++changes; });
    Open(GamePage);

    Use("UnlockSkins");

    EXPECT_EQ(Shared().skinContainer->GetCurrentSkinIndex(), Shared().skinContainer->Size() - 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(CreativeManagerTest, LevelsStopAtBothEndsOfTheList) {
    // Three entries give positions 0 to 2. They name the same level, so the position is what tells
    // them apart.
    options.deployment.remote["android_level_list"] = "1,1,1";
    LaunchToLevel();
    // Each row starts where the one before it ended, so their order matters. From 0, "500" is cut
    // to 2, an empty field stays at 2, and "-4" is cut to 0.
    const std::tuple<const char*, const char*, int> steps[] = {
        {"PreviousLevel", "", 0}, {"NextLevel", "", 1},   {"PreviousLevel", "", 0}, {"ChangeLevel", "500", 2},
        {"NextLevel", "", 2},     {"ChangeLevel", "", 2}, {"ChangeLevel", "-4", 0}};
    for (const auto& [control, typed, position] : steps) {
        const Ref<CreativeManager> before = Panel();
        Open(LevelPage);
        if (*typed)
            Type("levelInputField", typed);
        UseAndReload(control);
        // The level reloads even when the position does not move.
        EXPECT_FALSE(before) << control;
        EXPECT_EQ(Shared().levelSystem->CurrentLevelIndex(), position) << control << " " << typed;
    }
}

TEST_F(CreativeManagerTest, ChoosingATargetLaysItsPickersColourOverEachLevelAfterTheZones) {
    LaunchToLevel();
    Open(ColorPage);
    const Color shown = Panel().roadColorPicker->GetColor();
    // Choosing the target applies the picker's present colour at once, without a pick. The texture
    // goes too, and the sky keeps its zone material.
    Use("SelectZoneColor1");
    EXPECT_EQ(CreativeSettings::GetRoadColor(), shown);
    EXPECT_EQ(Road().color, shown);
    EXPECT_FALSE(Road().texture);
    EXPECT_EQ(Sky().material, FirstZone().SkyMaterial());

    Panel().RestartLevel();
    // The first wait ends with the zone's own colour on the road, the second with the stored one
    // over it. Were the order turned round, the zone would wipe out the choice.
    game->Wait(0.2f);
    EXPECT_EQ(Road().color, FirstZone().GroundColor());
    game->Wait(0.2f);
    EXPECT_EQ(Road().color, shown);
}

TEST_F(CreativeManagerTest, WithNoTargetStoredColoursAreClearedAndNoMaterialChanges) {
    LaunchToLevel([] { CreativeSettings::SetRoadColor(Lime); });
    game->Wait(0.3f);
    // A colour change with no target chosen must not be stored.
    Panel().OnColorChanged(Lime);
    EXPECT_EQ(CreativeSettings::GetRoadColor(), CreativeSettings::NoColor);

    CreativeSettings::SetSkyColor(Lime);
    Panel().SelectZoneColor(3);
    EXPECT_EQ(CreativeSettings::GetSkyColor(), CreativeSettings::NoColor);
    EXPECT_EQ(Road().color, FirstZone().GroundColor());
    EXPECT_EQ(Sky().material, FirstZone().SkyMaterial());
}

TEST_F(CreativeManagerTest, TheZoneKeyDressesTheLevelInTheNextZoneAtOnce) {
    LaunchToLevel();
    Open(ColorPage);

    Use("ChangeZone");

    // Checked with no wait or reload in between; at() throws if there is no second zone.
    EXPECT_EQ(Sky().material, Shared().zoning->zones.at(1).SkyMaterial());
}

}  // namespace
}  // namespace Cascade
