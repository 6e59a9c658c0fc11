#pragma once

#include "framework/events/GameEvents.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace GameAssets::Scripts {

/// Plays the game's sounds, and owns the setting that silences them.
class SFXPlayer : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr std::string_view SfxKey = "sfx_Enabled";  ///< Holds 0 for on, 1 for off.
    static inline Ref<SFXPlayer> Instance;

    Ref<AudioSource> claimSource, spawnSource, rankSource, otherSource;
    Clip throwClip, spawnClip, claimClip, successClip, loseClip, buyClip, bumpClip, impactClip,
        chainBreakClip, rankNextClip, rankCompletedClip;
    std::vector<Clip> woodImpactClips;  ///< At least one.
    Ref<VoidGameEvent> onNextLevelLoaded;
    float resetTime = 0.2f;   ///< Seconds of silence after which a rising sound falls back.
    float nextPitch = 0.05f;  ///< How much it rises with each play.

    bool IsActive() const;
    void SetActive(bool value);

    /// These rise in pitch while they follow each other quickly.
    void PlayClaim() { PlayRising(claimSource, claimClip, claimLeftTime); }
    void PlaySpawn() { PlayRising(spawnSource, spawnClip, spawnLeftTime); }
    void PlayRank() { PlayRising(rankSource, rankNextClip, rankLeftTime); }

    void PlayThrow() { PlayClip(throwClip); }
    void PlaySuccess() { PlayClip(successClip); }
    void PlayLose() { PlayClip(loseClip); }
    void PlayBuy() { PlayClip(buyClip); }
    void PlayRankCompleted() { PlayClip(rankCompletedClip); }
    void PlayBump() { PlayClip(bumpClip); }
    void PlayImpact() { PlayClip(impactClip); }
    void PlayChainBreak() { PlayClip(chainBreakClip); }
    /// Sounds one time in three, as a wall breaks into many pieces at once.
    void PlayWoodImpact();
    void PlayClip(const Clip& clip);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayRising(Ref<AudioSource> source, const Clip& clip, float& leftTime);
    void CountDown(AudioSource& source, float& leftTime);

    float claimLeftTime = 0, spawnLeftTime = 0, rankLeftTime = 0;
};

}  // namespace GameAssets::Scripts
