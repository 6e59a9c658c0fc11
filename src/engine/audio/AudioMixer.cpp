/*
 * Keeps the master volume and announces plays itself, and passes the sound to at most one device,
 * so a caller does the same whether speakers, a recorder or nothing is open.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace Engine {

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenSpeakers() {
    // The old device must go before the new one opens: its destructor clears the current OpenAL
    // context, which would otherwise undo the one the new device has just set.
    device.reset();
    device = AudioDevice::Open(AudioDevice::Output::Speakers);
    if (!device)
        Log::Warning("No sound device was found: the game runs silent.");
    SetMasterVolume(masterVolume);
}

void AudioMixer::OpenRecorder() {
    device.reset();
    device = AudioDevice::Open(AudioDevice::Output::Memory);
    SetMasterVolume(masterVolume);
}

std::vector<float> AudioMixer::Record(float seconds) {
    if (!device || device->output != AudioDevice::Output::Memory)
        throw std::logic_error("No recorder is open.");
    return device->Render(static_cast<int>(seconds * AudioClip::SampleRate));
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    if (device)
        device->SetVolume(masterVolume);
}

void AudioMixer::Play(const std::shared_ptr<AudioClip>& clip, float pitch) {
    onPlayed.Emit(*clip, pitch);
    if (device)
        device->Play(clip, pitch);
}

AudioMixer& Audio() {
    return World::Local<AudioMixer>();
}

}  // namespace Engine
