#pragma once

#include "framework/events/GameEvents.h"

namespace DizidoZevod::LevelSystem {

/// The player's way through the levels, as two stored counters. The position runs along the remote list of
/// levels and loops back at its end; the count of levels passed only grows, and is what the player sees.
class LevelSystem : public Asset {
public:
    static constexpr std::string_view LevelKey = "level";
    static constexpr std::string_view VirtualLevel = "virtualLevel";

    Ref<VoidGameEvent> onLevelsReset;
    Ref<IntGameEvent> onLevelPassed;  ///< Carries the new position.
    std::string mainLevel = "Game";
    int sceneCount = 25;  ///< How many level scenes the build has.

    /// The level number that is shown and reported, from 1.
    static int GetLevelIndex();
    /// The position, as stored.
    int CurrentLevelIndex() const;
    /// How many levels have been passed.
    int VirtualLevelIndex() const;
    const std::string& MainLevel() const { return mainLevel; }

    /// The number of the level scene at the position, which is first brought within the list.
    int GetSceneIndex();
    int GetTotalLevelCount() const;

    void ProceedToNextLevel();
    void ProceedToPreviousLevel();
    void SetLevel(int index);
    void LevelReset();
};

}  // namespace DizidoZevod::LevelSystem
