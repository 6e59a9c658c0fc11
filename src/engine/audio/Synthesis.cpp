/*
 * Turns a recipe in JSON into samples in two stages. SoundRecipe::Read checks the ranges that the
 * arithmetic later leans on. Synthesise then adds the notes into one shared buffer, each as a sum
 * of sines or as filtered noise, and scales the whole at the end. AddWave shapes both kinds and
 * calls the wave once per sample, in order, because the wave carries state from one sample to the
 * next.
 */
#include "engine/audio/Synthesis.h"

#include "engine/data/Json.h"
#include "engine/math/Random.h"

#include <span>

namespace Engine {

namespace {

using Note = SoundRecipe::Note;

constexpr float Rate = AudioClip::SampleRate;
constexpr float LongestSound = 10;         ///< Seconds.
constexpr float HighestFrequency = 16000;  ///< Hertz. Partials above it are dropped before they can alias.
constexpr float ReleaseStart = 0.7f;       ///< The progress from which a note is eased down to nothing.

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * Rate);
}

std::vector<SoundRecipe::Partial> ReadTimbre(const Json& timbre) {
    std::vector<SoundRecipe::Partial> partials;
    for (const Json& item : timbre.Items()) {
        const Vec2 pair = item.As<Vec2>();
        if (pair.x < 1)
            item.Refuse("a partial's ratio must be at least 1");
        partials.push_back({.ratio = pair.x, .level = pair.y});
    }
    return partials;
}

Note ReadNote(const Json& entry, const Json& timbres) {
    Note note{.length = entry["length"].As<float>(), .frequency = entry["frequency"].As<Curve>()};
    entry.Read("start", note.start);
    entry.Read("attack", note.attack);
    entry.Read("decay", note.decay);
    entry.Read("level", note.level);
    entry.Read("noise", note.noise);
    if (const auto timbre = entry.Find("timbre")) {
        entry.Require(timbres.Has(timbre->As<std::string>()), "timbre", "must be one of the timbres");
        note.partials = ReadTimbre(timbres[timbre->As<std::string>()]);
    }

    const auto isAudible = [](const Curve::Key& key) {
        // Both ends are refused. At 0 the tuning in AddNoise would be 0, and its last line divides
        // by it.
        return key.value > 0 && key.value < HighestFrequency;
    };
    entry.Require(note.start >= 0, "start", "must not be negative");
    entry.Require(note.decay >= 0, "decay", "must not be negative");
    // This also bounds the buffer: a start of 8 with a length of 2 just passes, and no recipe
    // needs more than 441000 samples.
    entry.Require(note.length > 0 && note.start + note.length <= LongestSound, "length",
                  "must be above 0 and end within 10 seconds");
    entry.Require(std::ranges::all_of(note.frequency.keys, isAudible), "frequency",
                  "must be between 0 and 16000");
    return note;
}

/// Adds `wave(frequency)`, sample after sample, under an envelope that begins and ends in silence.
template <class Wave>
void AddWave(std::span<float> out, const Note& note, float level, float decay, Wave wave) {
    const float count = static_cast<float>(out.size());
    // Applied once per sample, this multiplies up to e^(-decay) over the whole note, however long
    // it is: a decay of 5 leaves about 0.7% of the level.
    const float fade = std::exp(-decay / count);
    for (std::size_t i = 0; i < out.size(); ++i, level *= fade) {
        const float progress = static_cast<float>(i) / count;
        // The floor of one sample keeps the two edges apart when the attack is 0.
        const float swell = SmoothStep(0, std::max(note.attack, 1 / Rate), progress * note.length);
        // The edges run backwards, so the factor is 1 up to progress 0.7 and falls to 0 at 1.
        const float release = SmoothStep(1, ReleaseStart, progress);
        out[i] += wave(note.frequency.Evaluate(progress)) * level * swell * release;
    }
}

void AddTone(std::span<float> out, const Note& note) {
    for (const auto [ratio, level] : note.partials) {
        const auto sine = [ratio = ratio, phase = 0.0f](float frequency) mutable {
            if (frequency * ratio > HighestFrequency)
                return 0.0f;
            // Adding up steps, rather than multiplying frequency by time, keeps the wave
            // continuous while the frequency sweeps. A step is at most 16000 / 44100, about 0.36
            // of a turn, so one subtraction is enough to wrap it.
            phase += frequency * ratio / Rate;
            if (phase >= 1)
                phase -= 1;
            return std::sin(2 * Pi * phase);
        };
        // A partial at ratio 4 decays at twice the note's rate: with a decay of 5 it fades as
        // e^(-10 * progress).
        AddWave(out, note, note.level * level, note.decay * std::sqrt(ratio), sine);
    }
}

/// White noise through a state-variable band-pass filter, which stays stable while its centre sweeps.
void AddNoise(std::span<float> out, const Note& note, RandomGenerator& random) {
    const float damping = 1 / note.noise;
    const auto hiss = [&, band = 0.0f, low = 0.0f](float frequency) mutable {
        // The tangent has its pole at half the sample rate, 22050 Hz, which the limit of 16000 on
        // the keys stays clear of.
        const float tuning = std::tan(Pi * frequency / Rate);
        const float passed =
            (band + tuning * (random.Range(-1, 1) - low)) / (1 + tuning * (tuning + damping));
        band = 2 * passed - band;
        low += 2 * tuning * passed;
        return passed * std::sqrt(damping / tuning);  // As loud, however low or narrow the band.
    };
    AddWave(out, note, note.level, note.decay, hiss);
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since there is nothing to divide by. A loudest sample of 2 with a
    // peak of 0.5 scales everything by 0.25.
    if (loudest > 0)
        for (float& sample : samples)
            sample *= peak / loudest;
}

}  // namespace

SoundRecipe SoundRecipe::Read(const Json& recipe, const Json& timbres) {
    SoundRecipe result;
    recipe.Read("peak", result.peak);
    recipe.Require(result.peak > 0 && result.peak <= 1, "peak", "must be above 0 and at most 1");
    for (const Json& entry : recipe["notes"].Items())
        result.notes.push_back(ReadNote(entry, timbres));
    recipe.Require(!result.notes.empty(), "notes", "must hold a note");
    recipe.RefuseUnreadFields();
    return result;
}

AudioClip Synthesise(std::string name, const SoundRecipe& recipe) {
    AudioClip clip{.name = std::move(name)};
    // The fixed seed makes the result repeatable. The notes share one generator, so adding or
    // lengthening a noise note changes the hiss of those after it.
    RandomGenerator random(1);
    for (const Note& note : recipe.notes) {
        const std::size_t first = SampleCount(note.start), count = SampleCount(note.length);
        clip.samples.resize(std::max(clip.samples.size(), first + count));
        // Taken only after the resize, which may move the samples. Notes may overlap, as they are
        // added to what is there.
        const std::span<float> out = std::span(clip.samples).subspan(first, count);
        if (note.noise > 0)
            AddNoise(out, note, random);
        else
            AddTone(out, note);
    }
    ScaleToPeak(clip.samples, recipe.peak);
    return clip;
}

}  // namespace Engine
