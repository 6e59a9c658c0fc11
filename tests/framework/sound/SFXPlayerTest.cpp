/*
 * Plays sounds through a fully wired SFXPlayer and judges them by what the audio system reports as
 * played. The fixture turns each report into a text of clip name and pitch, collected in heard, so
 * the tests can compare order, pitch and counts. The last test instead follows the stored setting
 * to the master volume.
 */
#include "framework/sound/SFXPlayer.h"
#include "engine/audio/AudioSource.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class SFXPlayerTest : public FrameworkTest {
protected:
    void SetUp() override {
        Audio().onPlayed.Subscribe(owner, [this](const AudioClip& clip, float pitch) {
            heard.push_back(Format("{} {:.2f}", clip.name, pitch));
        });
    }

    // The callback fills in the sources, clips and event, and a frame then runs before the player
    // is handed to the test.
    SFXPlayer& AddPlayer() {
        SFXPlayer& player = Spawn<SFXPlayer>([](SFXPlayer& made) {
            for (auto* source : {&made.claimSource, &made.spawnSource, &made.rankSource, &made.otherSource})
                *source = made.object.Add<AudioSource>();
            const auto clip = [](const char* name) { return std::make_shared<AudioClip>(AudioClip{name}); };
            made.claimClip = clip("claim");
            made.spawnClip = clip("spawn");
            made.woodImpactClips = {clip("knock"), clip("crack")};
            made.onNextLevelLoaded = Make<VoidGameEvent>();
        });
        RunFrames(1);
        return player;
    }
};

TEST_F(SFXPlayerTest, QuickRepeatsRiseInPitchUntilASilenceOfScaledTime) {
    SFXPlayer& player = AddPlayer();
    // The pitch climbs by 0.05 per claim, and the pause of 0.3 after the third claim sends the
    // fourth back to 1.05.
    for (const float pause : {0.1f, 0.1f, 0.3f, 0.1f}) {
        player.PlayClaim();
        RunFor(pause);
    }
    Time::SetScale(2);
    // At double speed this adds 0.14 to the earlier 0.1, so 0.24 of scaled time has passed since
    // the last claim and the pitch starts over.
    RunFor(0.07f);
    player.PlayClaim();
    EXPECT_THAT(heard, ElementsAre("claim 1.05", "claim 1.10", "claim 1.15", "claim 1.05", "claim 1.05"));

    // Eighty steps of 0.05 would reach 5.00, so this shows the cap at 4.
    for (int i = 0; i < 80; ++i)
        player.PlaySpawn();
    EXPECT_EQ(heard.back(), "spawn 4.00");
}

TEST_F(SFXPlayerTest, WoodSoundsAboutOneTimeInThree) {
    SFXPlayer& player = AddPlayer();
    for (int i = 0; i < 900; ++i)
        player.PlayWoodImpact();
    // A third of 900 calls is 300 sounds, shared by two clips: 150 each.
    for (const char* sound : {"knock 1.00", "crack 1.00"})
        EXPECT_NEAR(std::ranges::count(heard, sound), 150, 40);
}

TEST_F(SFXPlayerTest, WoodSoundsGoOnFromOneLevelToTheNext) {
    // Each level makes its player anew, and a level may have only a crate or two.
    for (int level = 0; level < 20; ++level) {
        SFXPlayer& player = AddPlayer();
        player.PlayWoodImpact();
        player.PlayWoodImpact();
        player.object.Destroy();
        RunFrames(1);
    }
    // With two calls per player, a count to three that began anew with each player would leave
    // this list empty.
    EXPECT_GT(heard.size(), 5u);
}

TEST_F(SFXPlayerTest, TheStoredSettingGovernsTheMasterVolume) {
    Settings().SetInt("sfx_Enabled", 7);
    SFXPlayer& player = AddPlayer();
    // The stored 7 is rewritten as 1. Despite the key's name, 1 goes with a volume of 0, and 0
    // with full volume.
    EXPECT_EQ(Settings().GetInt("sfx_Enabled"), 1);
    EXPECT_EQ(Audio().MasterVolume(), 0);

    player.SetActive(true);
    EXPECT_EQ(Settings().GetInt("sfx_Enabled", -1), 0);
    EXPECT_EQ(Audio().MasterVolume(), 1);
}

}  // namespace
}  // namespace GameAssets::Scripts
