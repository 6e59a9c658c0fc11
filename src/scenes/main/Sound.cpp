/*
 * Makes the game's sound effects from recipes instead of recordings, and hands them to one
 * `SFXPlayer` with its audio sources and the next-level event. Each clip is synthesised from its
 * entry in a JSON file, together with the timbres that the file's sounds share.
 */
#include "scenes/main/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesis.h"
#include "engine/data/Json.h"
#include "engine/render/Cached.h"
#include "framework/sound/SFXPlayer.h"
#include "scenes/SharedAssets.h"

namespace Cascade {

namespace {

SFXPlayer::Clip Clip(const std::string& name) {
    // The name is both the cache key and the key in the file, so asking twice for one sound can
    // share a clip. The file is looked up inside this callback, so a clip already cached needs no
    // JSON.
    return Cached(name, [&] {
        const Json file = Cached([] { return Json::Load(Shared().contentFolder / "sounds.json"); });
        const SoundRecipe recipe = SoundRecipe::Read(file["sounds"][name], file["timbres"]);
        return std::make_shared<AudioClip>(Synthesise(name, recipe));
    });
}

}  // namespace

void AddSound() {
    SceneObject& object = SceneObject::Create("Sound");
    SFXPlayer& player = object.Add<SFXPlayer>();
    player.claimSource = object.Add<AudioSource>();
    player.spawnSource = object.Add<AudioSource>();
    player.rankSource = object.Add<AudioSource>();
    player.otherSource = object.Add<AudioSource>();
    player.throwClip = Clip("throw");
    player.spawnClip = Clip("spawn");
    player.claimClip = Clip("claim");
    player.successClip = Clip("success");
    player.loseClip = Clip("lose");
    player.buyClip = Clip("buy");
    player.bumpClip = Clip("bump");
    player.impactClip = Clip("impact");
    player.chainBreakClip = Clip("chainBreak");
    player.rankNextClip = Clip("rankNext");
    player.rankCompletedClip = Clip("rankCompleted");
    player.woodImpactClips = {Clip("wood1"), Clip("wood2"), Clip("wood3")};
    player.onNextLevelLoaded = Shared().onNextLevelLoaded;
}

}  // namespace Cascade
