/*
 * Moves two counters that live only in Settings, so each getter reads the latest write. The length
 * of the level list comes from RemoteValues, so a stored position is limited again before it picks
 * a scene.
 */
#include "framework/levels/LevelSystem.h"

#include "engine/storage/Settings.h"
#include "services/remote/RemoteValues.h"

namespace DizidoZevod::LevelSystem {

using GameAssets::Scripts::Vantor::RemoteValues;

int LevelSystem::GetLevelIndex() {
    // The 1.0 makes the sum a double, so the largest int cannot overflow before it is limited.
    return SaturateToInt(Settings().GetInt(VirtualLevel) + 1.0);
}

int LevelSystem::CurrentLevelIndex() const {
    return Settings().GetInt(LevelKey);
}

int LevelSystem::VirtualLevelIndex() const {
    return Settings().GetInt(VirtualLevel);
}

int LevelSystem::GetSceneIndex() {
    const int position = std::clamp(CurrentLevelIndex(), 0, GetTotalLevelCount() - 1);
    Settings().SetInt(LevelKey, position);
    return RemoteValues::GetUsableLevelList(sceneCount)[position];
}

int LevelSystem::GetTotalLevelCount() const {
    return static_cast<int>(RemoteValues::GetUsableLevelList(sceneCount).size());
}

void LevelSystem::ProceedToNextLevel() {
    const bool isAtEnd = CurrentLevelIndex() >= GetTotalLevelCount() - 1;
    Settings().SetInt(LevelKey, isAtEnd ? RemoteValues::GetRestartLevelIndex() : CurrentLevelIndex() + 1);
    onLevelPassed->Raise(CurrentLevelIndex());
    // GetLevelIndex is the stored count plus one, so 7 becomes 8. Listeners of onLevelPassed still
    // see 7.
    Settings().SetInt(VirtualLevel, GetLevelIndex());
}

void LevelSystem::ProceedToPreviousLevel() {
    // Limited before the subtraction: with 25 scenes, 0 stays 0, 7 becomes 6 and 40 becomes 24.
    for (const std::string_view key : {LevelKey, VirtualLevel})
        Settings().SetInt(key, std::max(std::min(Settings().GetInt(key), sceneCount), 1) - 1);
}

void LevelSystem::SetLevel(int index) {
    Settings().SetInt(LevelKey, std::clamp(index, 0, GetTotalLevelCount() - 1));
    Settings().SetInt(VirtualLevel, CurrentLevelIndex());
}

void LevelSystem::LevelReset() {
    SetLevel(0);
    onLevelsReset->Raise();
}

}  // namespace DizidoZevod::LevelSystem
