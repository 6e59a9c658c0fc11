#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips, the same in both ears wherever it stands.
class AudioSource : public Component {
public:
    /// Speed of playback, above 0: 2 is an octave up. A sound keeps the pitch it began with.
    float pitch = 1;

    /// Starts the clip over whatever is still sounding. It plays out even if this source is destroyed. No
    /// clip, no sound.
    void PlayOnce(const std::shared_ptr<AudioClip>& clip) {
        if (clip)
            Audio().Play(clip, pitch);
    }
};

}  // namespace Engine
