#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

/// The limiter rides the whole mix down when overlapping sounds would pass full scale.
constexpr ALCint SpeakerAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};

// clang-format off
constexpr ALCint MemoryAttributes[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioClip::SampleRate, 0};
// clang-format on

/// How much each copy of a clip that is still sounding quietens the next. A burst then swells to a few times
/// one sound, instead of drowning the rest.
constexpr float Crowding = 0.35f;

/// Where there is no sound card, the drivers that are tried fill the terminal with complaints, and OpenAL has
/// no switch for theirs. They are let through only for someone who has asked for OpenAL's log.
ALCdevice* OpenSpeakersQuietly() {
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal >= 0 && !std::getenv("ALSOFT_LOGLEVEL"))
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
    const bool isMemory = output == Output::Memory;
    ALCdevice* device = isMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, isMemory ? MemoryAttributes : SpeakerAttributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(output, device, context);
}

AudioDevice::AudioDevice(Output output, ALCdevice* device, ALCcontext* context)
    : output(output), device(device), context(context) {
    alcMakeContextCurrent(context);
    for (Voice& voice : voices)
        alGenSources(1, &voice.source);
}

AudioDevice::~AudioDevice() {
    for (const Voice& voice : voices)
        alDeleteSources(1, &voice.source);
    for (const Upload& upload : uploads)
        alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float pitch) {
    const ALuint buffer = BufferOf(clip);
    const auto copies = std::ranges::count_if(
        voices, [&](const Voice& voice) { return voice.buffer == buffer && voice.IsSounding(); });

    Voice& voice = TakeVoice();
    voice.buffer = buffer;
    voice.serial = ++playCount;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice.source, AL_PITCH, pitch);
    alSourcef(voice.source, AL_GAIN, 1 / (1 + Crowding * static_cast<float>(copies)));
    alSourcePlay(voice.source);
}

std::vector<float> AudioDevice::Render(int sampleCount) {
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

bool AudioDevice::Voice::IsSounding() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

ALuint AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (const auto known = std::ranges::find(uploads, clip, &Upload::clip); known != uploads.end())
        return known->buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(float)), AudioClip::SampleRate);
    uploads.push_back({clip, buffer});
    return buffer;
}

/// With none idle, the clip that holds the most voices gives up its oldest: a shower of coins must not cut
/// the fanfare short.
AudioDevice::Voice& AudioDevice::TakeVoice() {
    if (const auto idle = std::ranges::find_if_not(voices, &Voice::IsSounding); idle != voices.end())
        return *idle;
    return *std::ranges::min_element(voices, {}, [&](const Voice& voice) {
        return std::pair(-std::ranges::count(voices, voice.buffer, &Voice::buffer), voice.serial);
    });
}

}  // namespace Engine
