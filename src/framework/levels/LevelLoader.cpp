/*
 * Opens a level scene beside the main one and announces it. LoadFirstLevel gets the number from
 * the level system and, by way of EnterLevel, ends in Announce. The other moves only kill tweens,
 * shift the stored position if needed and reload the main scene.
 */
#include "framework/levels/LevelLoader.h"

#include "engine/core/UserError.h"
#include "framework/levels/LevelRoot.h"
#include "framework/levels/LevelSystem.h"

namespace DizidoZevod::LevelSystem {
namespace {

LevelRoot& FindRoot(const Scene& scene) {
    for (const SceneObject* object : scene.Roots())
        if (LevelRoot* root = object->Find<LevelRoot>())
            return *root;
    throw UserError(
        Format("The scene {} cannot be played: none of its root objects has a LevelRoot.", scene.name));
}

}  // namespace

std::string LevelLoader::SceneName(int levelNumber) {
    return Format("Level{0}", levelNumber);
}

void LevelLoader::LoadFirstLevel() {
    if (!loadLevelScene) {
        Announce();
        return;
    }
    int number = levelSystem->GetSceneIndex();
    if (Scenes::Loaded(SceneName(number))) {
        EnterLevel(number);
        return;
    }
    // A number at or past the scene count falls back to 1: with a count of 26, 25 stays and 26
    // becomes 1.
    if (number >= Scenes::Count())
        number = 1;
    Scenes::LoadAdditive(SceneName(number), *this, [this, number] { EnterLevel(number); });
}

void LevelLoader::LoadNextLevel() {
    Tweens::KillAll();
    // The position must move before the reload, whose start reads it.
    levelSystem->ProceedToNextLevel();
    Scenes::Load(levelSystem->MainLevel());
}

void LevelLoader::RestartLevel() {
    Tweens::KillAll();
    Scenes::Load(levelSystem->MainLevel());
}

void LevelLoader::LoadPreviousLevel() {
    Tweens::KillAll();
    levelSystem->ProceedToPreviousLevel();
    Scenes::Load(levelSystem->MainLevel());
}

void LevelLoader::EnterLevel(int levelNumber) {
    const Ref<Scene> scene = Scenes::Loaded(SceneName(levelNumber));
    // Filled before Announce, which uses the root and whose listeners may read the new elements.
    currentLevelElements = {levelNumber, scene, FindRoot(*scene)};
    Announce();
}

void LevelLoader::Announce() {
    onLoaded.Invoke();
    if (loadLevelScene)
        currentLevelElements.LevelRoot->Load();
    onNextLevelLoaded->Raise();
}

}  // namespace DizidoZevod::LevelSystem
