#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// Owns the vibration setting, and takes the game's requests to vibrate. No device is attached to them.
class HapticFeedback : public Asset {
public:
    static constexpr std::string_view VibrationKey = "Vibrate_Enabled";  ///< Holds 0 for on, 1 for off.

    /// Gives whether the player's setting allows the request.
    bool Haptic(HapticTypes) const { return IsActive(); }
    bool UseSuccessHaptic() const { return Haptic(HapticTypes::Success); }
    bool UseFailHaptic() const { return Haptic(HapticTypes::Failure); }

    bool IsActive() const;
    void SetActive(bool value);
};

}  // namespace GameAssets::Scripts
