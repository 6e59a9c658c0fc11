// Sounds are not recorded but described: a recipe is a few notes, each a tone or a band of noise that swells
// and dies away.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Curve.h"

namespace Engine {

class Json;

struct SoundRecipe {
    /// One sine of a tone. The higher ones die sooner, as they do in anything struck.
    struct Partial {
        float ratio = 1;  ///< Of the note's frequency.
        float level = 1;
    };

    struct Note {
        float start = 0;        ///< Seconds into the sound.
        float length = 0.2f;    ///< Seconds until it has died away.
        float attack = 0.004f;  ///< Seconds it takes to swell.
        float decay = 5;        ///< It fades as e^(-decay * progress): 0 holds, 8 is a tick.
        float level = 1;
        Curve frequency = Curve::Constant(440);  ///< Hertz, over the note's progress from 0 to 1.
        std::vector<Partial> partials{{}};
        /// Above 0 the note is noise around its frequency instead of a tone; the higher, the narrower its
        /// band.
        float noise = 0;
    };

    std::vector<Note> notes;
    float peak = 0.5f;  ///< The finished sound is scaled to reach exactly this.

    /// A note's "timbre" names one of `timbres`, an object of lists of [ratio, level].
    static SoundRecipe Read(const Json& recipe, const Json& timbres);
};

/// The same recipe always gives the same samples.
AudioClip Synthesise(std::string name, const SoundRecipe& recipe);

}  // namespace Engine
