#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/streams/Stream.h"

#include <memory>

namespace Engine {

class AudioDevice;

/// Where every sound of the world meets. It is silent until it is given somewhere to play, and however many
/// sounds overlap, the mix does not clip.
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();

    /// Carries the clip and its pitch at every play, heard or not.
    Subject<const AudioClip&, float> onPlayed;

    /// Plays through the machine's speakers from now on. Without any, it logs a line and stays silent.
    void OpenSpeakers();
    /// Plays into memory from now on, and only as far as `Record` asks.
    void OpenRecorder();
    /// The next stretch of the mix, at the clips' sample rate. Needs `OpenRecorder`.
    std::vector<float> Record(float seconds);

    /// From 0 to 1. It also governs the sounds already playing.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

    void Play(const std::shared_ptr<AudioClip>& clip, float pitch);

private:
    std::unique_ptr<AudioDevice> device;  ///< Absent while silent.
    float masterVolume = 1;
};

AudioMixer& Audio();

}  // namespace Engine
