#include "framework/sound/SFXPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"

namespace GameAssets::Scripts {
namespace {

constexpr float NormalPitch = 1;
constexpr float HighestPitch = 4;
constexpr int WoodImpactsPerSound = 3;

void SetVolume(bool isOn) {
    Audio().SetMasterVolume(isOn ? 1.0f : 0.0f);
}

/// The wood sounds draw from a generator of their own, so that they never change play. It lasts the whole
/// game, as the player is made anew with every level: one that started again each time would give every level
/// the same first draws.
RandomGenerator& WoodChance() {
    struct Seeded {
        RandomGenerator generator{CurrentHost().Seed() ^ 0x5F0D5EED};
    };
    return World::Local<Seeded>().generator;
}

}  // namespace

void SFXPlayer::Awake() {
    Instance = this;
    SetActive(IsActive());
    onNextLevelLoaded->Subscribe(*this, [this] { SetActive(IsActive()); });
}

void SFXPlayer::Start() {
    SetVolume(IsActive());
}

void SFXPlayer::Update() {
    CountDown(*claimSource, claimLeftTime);
    CountDown(*spawnSource, spawnLeftTime);
    CountDown(*rankSource, rankLeftTime);
}

bool SFXPlayer::IsActive() const {
    return Settings().GetInt(SfxKey) == 0;
}

void SFXPlayer::SetActive(bool value) {
    Settings().SetInt(SfxKey, value ? 0 : 1);
    SetVolume(value);
}

void SFXPlayer::PlayWoodImpact() {
    RandomGenerator& chance = WoodChance();
    if (chance.Below(WoodImpactsPerSound) == 0)
        PlayClip(woodImpactClips.at(chance.Below(static_cast<int>(woodImpactClips.size()))));
}

void SFXPlayer::PlayClip(const Clip& clip) {
    otherSource->PlayOnce(clip);
}

void SFXPlayer::PlayRising(Ref<AudioSource> source, const Clip& clip, float& leftTime) {
    if (leftTime > 0) {
        leftTime = resetTime;
        source->pitch = std::clamp(source->pitch + nextPitch, NormalPitch, HighestPitch);
    }
    source->PlayOnce(clip);
}

void SFXPlayer::CountDown(AudioSource& source, float& leftTime) {
    leftTime -= Time::Delta();
    if (leftTime <= 0) {
        leftTime = resetTime;
        source.pitch = NormalPitch;
    }
}

}  // namespace GameAssets::Scripts
