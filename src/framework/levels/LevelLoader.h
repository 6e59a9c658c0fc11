#pragma once

#include "framework/events/GameEvents.h"

namespace DizidoZevod::LevelSystem {

class LevelRoot;
class LevelSystem;

struct LevelElements {
    int LevelIndex = 0;  ///< The number in the scene's name.
    Ref<Engine::Scene> Scene;
    Ref<DizidoZevod::LevelSystem::LevelRoot> LevelRoot;
};

/// A level is the main scene with a level scene loaded beside it. Every move between levels reloads the main
/// scene, whose start then asks for the level at the stored position.
class LevelLoader : public Asset {
public:
    bool loadLevelScene = true;  ///< Off, a level is announced without loading one.
    Ref<LevelSystem> levelSystem;
    Ref<VoidGameEvent> onNextLevelLoaded;
    CallbackList<> onLoaded;  ///< Runs before the level root's own list, and both before the signal.

    /// "Level3" for 3.
    static std::string SceneName(int levelNumber);

    /// Once for each start of the main scene.
    void LoadFirstLevel();

    /// These kill every tween and delayed call at once; the scene goes at the start of the next frame.
    void LoadNextLevel();
    void RestartLevel();
    void LoadPreviousLevel();

    const LevelElements& CurrentLevelElements() const { return currentLevelElements; }

private:
    void EnterLevel(int levelNumber);
    void Announce();

    LevelElements currentLevelElements;
};

}  // namespace DizidoZevod::LevelSystem
