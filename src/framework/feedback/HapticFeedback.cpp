/*
 * Keeps the vibration switch in the settings, where any stored number but 0 reads as off.
 */
#include "framework/feedback/HapticFeedback.h"

#include "engine/storage/Settings.h"

namespace GameAssets::Scripts {

bool HapticFeedback::IsActive() const {
    return Settings().GetInt(VibrationKey) == 0;
}

void HapticFeedback::SetActive(bool value) {
    Settings().SetInt(VibrationKey, value ? 0 : 1);
}

}  // namespace GameAssets::Scripts
