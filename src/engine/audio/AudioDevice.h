// The mixer's side of OpenAL. Private to this folder.
#pragma once

#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Engine {

/// An open output and its voices. There is one at a time.
class AudioDevice {
public:
    enum class Output { Speakers, Memory };

    /// Null when the machine has no such output.
    static std::unique_ptr<AudioDevice> Open(Output output);

    /// Takes over both handles.
    AudioDevice(Output output, ALCdevice* device, ALCcontext* context);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const Output output;

    void SetVolume(float volume);
    void Play(const std::shared_ptr<AudioClip>& clip, float pitch);
    /// For `Output::Memory`.
    std::vector<float> Render(int sampleCount);

private:
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        std::uint64_t serial = 0;  ///< Higher for a later play.

        bool IsSounding() const;
    };

    struct Upload {
        std::shared_ptr<AudioClip> clip;
        ALuint buffer = 0;
    };

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip);
    Voice& TakeVoice();

    ALCdevice* device;
    ALCcontext* context;
    std::array<Voice, 64> voices;
    std::vector<Upload> uploads;
    std::uint64_t playCount = 0;
};

}  // namespace Engine
