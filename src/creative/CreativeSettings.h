#pragma once

#include "framework/game/GameConfigs.h"

#include <span>

namespace CreativeTools {

/// The operator's choices as they are stored, under keys that begin "creative_". Nothing else in the game
/// reads them.
class CreativeSettings {
public:
    /// As a stored colour: none has been chosen.
    static constexpr Color NoColor = Color::Clear;
    static constexpr float SmallestBall = 0.25f, LargestBall = 3;
    /// What the colour pickers act on.
    enum ColorTarget : int { NoTarget = -1, SkyTarget, RoadTarget, RoadSideTarget };

    Ref<GameConfigs> configs;

    /// Writes the stored camera and ball values into `configs`.
    void LoadCameraAndBall() const;

    /// Until they are stored, these four read as the game's own tuning.
    float GetCameraDistance() const;
    float GetCameraHeight() const;
    float GetCameraCenterLerp() const;
    float GetBallSize() const;
    static void SetCameraDistance(float value);
    static void SetCameraHeight(float value);
    static void SetCameraCenterLerp(float value);
    static void SetBallSize(float value);

    static Vec3 GetCameraPositionOffset();
    static Vec3 GetCameraRotationOffset();
    static void SetCameraPositionOffset(Vec3 value);
    static void SetCameraRotationOffset(Vec3 value);

    /// The balls that each chain wall asks for; empty until stored.
    static std::vector<int> GetChainValues();
    static void SetChainValues(std::span<const int> values);

    /// The step: 0, 1 or 2.
    static int GetSpeed();
    static void SetSpeed(int step);

    static bool IsShowUIElements();
    static bool GetFailEnabled();
    static bool GetIndicatorEnabled();
    static bool GetManuelPowerEnabled();
    static void SetActiveUIElements(bool value);
    static void SetFailEnabled(bool value);
    static void SetIndicatorEnabled(bool value);
    static void SetManuelPowerEnabled(bool value);

    /// A `ColorTarget`.
    static int GetCurrentZoneIndex();
    static void SetCurrentZoneIndex(int index);

    static Color GetSkyColor() { return GetColor(SkyTarget); }
    static Color GetRoadColor() { return GetColor(RoadTarget); }
    static Color GetRoadSideColor() { return GetColor(RoadSideTarget); }
    static void SetSkyColor(Color color) { SetColor(SkyTarget, color); }
    static void SetRoadColor(Color color) { SetColor(RoadTarget, color); }
    static void SetRoadSideColor(Color color) { SetColor(RoadSideTarget, color); }

protected:
    /// For any target but `NoTarget`.
    static Color GetColor(int target);
    static void SetColor(int target, Color color);
};

}  // namespace CreativeTools
