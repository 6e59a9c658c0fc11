/*
 * Plays generated tones through the mixer and judges the recorded samples by loudness and pitch,
 * with no sound files involved. The fixture opens the recorder before a test asks for samples, and
 * successive Record calls hear successive stretches of the same sounds. The last test leaves the
 * mixer aside and checks that bad sound recipes are refused by field.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesis.h"
#include "engine/core/UserError.h"
#include "engine/data/Json.h"
#include "support/WorldTest.h"

#include <span>

namespace Engine {
namespace {

float Peak(std::span<const float> samples) {
    // The projection affects the comparison alone, so max returns the signed sample: for -0.8 and
    // 0.5 it gives -0.8, and the outer abs makes that 0.8. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// Of a pure tone, in hertz.
float Frequency(std::span<const float> samples) {
    // A pure tone rises through zero once per period, so 160 rises in 0.2 seconds make 800 Hz, and
    // one rise more or less shifts the result by 5 Hz.
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * AudioClip::SampleRate / static_cast<float>(samples.size());
}

std::shared_ptr<AudioClip> Tone(float hertz, float peak, float seconds = 0.5f) {
    const SoundRecipe recipe{{{.length = seconds, .decay = 0, .frequency = Curve::Constant(hertz)}}, peak};
    return std::make_shared<AudioClip>(Synthesise("tone", recipe));
}

class AudioTest : public WorldTest {
protected:
    AudioTest() { Audio().OpenRecorder(); }

    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ASoundKeepsThePitchThatItBeganWith) {
    source.pitch = 2;
    source.PlayOnce(Tone(400, 0.5f));
    source.pitch = 1;
    EXPECT_NEAR(Frequency(Audio().Record(0.2f)), 800, 15);
}

TEST_F(AudioTest, SoundsOverlapAndOutliveTheirSource) {
    source.PlayOnce(Tone(400, 0.3f, 1));
    source.PlayOnce(Tone(900, 0.3f, 0.1f));
    source.object.Destroy();
    RunFrames(1);
    // Neither tone passes 0.3 alone, so a peak above 0.5 needs both. This recording outlasts the
    // 0.1 second tone, leaving 400 Hz for the next.
    EXPECT_GT(Peak(Audio().Record(0.15f)), 0.5f);
    EXPECT_NEAR(Frequency(Audio().Record(0.4f)), 400, 10);
}

TEST_F(AudioTest, MasterVolumeGovernsWhatIsAlreadyPlaying) {
    // Two seconds outlast the six recordings of 0.1 seconds below.
    source.PlayOnce(Tone(400, 0.5f, 2));
    for (const float volume : {1.0f, 0.0f, 0.5f}) {
        Audio().SetMasterVolume(volume);
        Audio().Record(0.1f);  // The change is ramped.
        EXPECT_NEAR(Peak(Audio().Record(0.1f)), 0.5f * volume, 0.03f);
    }
}

TEST_F(AudioTest, SixtySoundsAtOnceDoNotClip) {
    // Separate clips in phase are the worst case: together they would reach 54.
    for (int i = 0; i < 60; ++i)
        source.PlayOnce(Tone(440, 0.9f));
    const std::vector<float> mix = Audio().Record(0.5f);
    EXPECT_LT(Peak(mix), 1.0001f);
    EXPECT_GT(Peak(mix), 0.5f);
    // A sine spends a tenth of its time within 1% of its peak; a clipped one, nearly all of it.
    const float top = 0.99f * Peak(mix);
    EXPECT_LT(std::ranges::count_if(mix, [top](float sample) { return std::abs(sample) > top; }),
              std::ssize(mix) / 8);
}

TEST_F(AudioTest, AFloodOfOneSoundDoesNotCutAnotherShort) {
    source.PlayOnce(Tone(400, 0.5f, 1));
    const auto tick = Tone(2000, 0.1f, 0.05f);
    // The ticks share one clip and last 0.05 seconds, so they are over before the second
    // recording.
    for (int i = 0; i < 300; ++i)
        source.PlayOnce(tick);
    Audio().Record(0.2f);
    EXPECT_NEAR(Frequency(Audio().Record(0.4f)), 400, 10);
}

TEST(SoundRecipeTest, RefusesWhatCannotBePlayed) {
    const Json timbres = Json::Parse(R"({"bell": [[1, 1], [2, 0.3]]})", "timbres");
    const std::pair<const char*, const char*> cases[] = {
        {R"("length": 0, "frequency": 440)", "length"},
        {R"("length": 1e9, "frequency": 440)", "length"},
        {R"("length": 1, "frequency": 440, "start": -1)", "start"},
        {R"("length": 1, "frequency": [[0, 440], [1, 30000]])", "frequency"},
        {R"("length": 1, "frequency": 440, "timbre": "kazoo")", "timbre"},
        {R"("length": 1, "frequency": 440, "atack": 0.1)", "atack"},
    };
    for (const auto& [note, field] : cases) {
        // Doubled braces are literal ones in the format, so the note ends up as the one object in
        // "notes".
        const Json recipe = Json::Parse(Format(R"({{"notes": [{{{}}}]}})", note), "sound");
        EXPECT_THAT([&] { SoundRecipe::Read(recipe, timbres); },
                    testing::ThrowsMessage<UserError>(testing::HasSubstr(field)));
    }
}

}  // namespace
}  // namespace Engine
