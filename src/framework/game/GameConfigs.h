#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts {

/// One grade of the combo counter.
struct ComboInfo {
    int value = 1;  ///< The longest streak that gets this grade.
    std::string message;
    Color topColor, bottomColor;

    int Value() const { return value; }
    const std::string& Message() const { return message; }
    Color TopColor() const { return topColor; }
    Color BottomColor() const { return bottomColor; }
};

/// The game's tuning. The fields are for whoever fills the asset, and the game reads it through the
/// accessors. Lengths are road units and durations seconds.
class GameConfigs : public Asset {
public:
    float inputSpeed = 10;
    float inputDampening = 1;
    float slideSpeed = 2.5f;
    float inputClamp = 5;                ///< How far from the ball the pull point can be dragged.
    float indicatorDistance = 20;        ///< Length of the aim line, unless the direction upgrade sets it.
    float manuelThrowDuration = 1;       ///< Of the hold that stops the balls.
    float obstacleDestroyDistance = 50;  ///< Behind the lead ball.
    LayerMask indicatorLayerMask;        ///< What the aim line bounces off.
    int indicatorResolution = 10;
    float ballSpawnInterval = 0.01f;  ///< Between the balls of one burst.
    float ballDestroyDistance = 25;   ///< Behind the lead ball.
    float ballSize = 1;               ///< Diameter.
    int updateInterval = 3;           ///< Frames between clean-ups, settle checks and the like.
    int fixedUpdateInterval = 3;      ///< Frames between those that put the balls back on the road.
    float reviveProgressDuration = 10;
    float initializeSkipDuration = 5;  ///< The longest wait for the ad service at start-up.
    float comboBreakDuration = 3;
    std::vector<ComboInfo> comboInfos;
    bool costumeShopEnabled = false;
    float cameraDistance = 3;
    float cameraHeight = 3;
    float cameraDamping = 5;
    float cameraCenterLerp = 0.5f;
    float cameraRotationDamping = 10;
    Vec3 cameraPositionOffset;
    Vec3 cameraRotationOffset;  ///< Euler angles.

    float InputSpeed() const { return inputSpeed; }
    float InputDampening() const { return inputDampening; }
    float SlideSpeed() const { return slideSpeed; }
    float InputClamp() const { return inputClamp; }
    float IndicatorDistance() const { return indicatorDistance; }
    float ManuelThrowDuration() const { return manuelThrowDuration; }
    float ObstacleDestroyDistance() const { return obstacleDestroyDistance; }
    LayerMask IndicatorLayerMask() const { return indicatorLayerMask; }
    int IndicatorResolution() const { return indicatorResolution; }
    float BallSpawnInterval() const { return ballSpawnInterval; }
    float BallDestroyDistance() const { return ballDestroyDistance; }
    float BallSize() const { return ballSize; }
    int UpdateInterval() const { return updateInterval; }
    int FixedUpdateInterval() const { return fixedUpdateInterval; }
    float ReviveProgressDuration() const { return reviveProgressDuration; }
    float InitializeSkipDuration() const { return initializeSkipDuration; }
    float ComboBreakDuration() const { return comboBreakDuration; }
    const std::vector<ComboInfo>& ComboInfos() const { return comboInfos; }
    bool CostumeShopEnabled() const { return costumeShopEnabled; }
    float CameraDistance() const { return cameraDistance; }
    float CameraHeight() const { return cameraHeight; }
    float CameraDamping() const { return cameraDamping; }
    float CameraCenterLerp() const { return cameraCenterLerp; }
    float CameraRotationDamping() const { return cameraRotationDamping; }
    Vec3 CameraPositionOffset() const { return cameraPositionOffset; }
    Vec3 CameraRotationOffset() const { return cameraRotationOffset; }

    /// The height of a ball's centre over the road.
    float BallUpValue() const { return ballSize * 0.5f; }

    /// For the operator panel. What they set lasts until the game closes.
    void SetCameraDistance(float value) { cameraDistance = value; }
    void SetCameraHeight(float value) { cameraHeight = value; }
    void SetCameraCenterLerp(float value) { cameraCenterLerp = value; }
    void SetCameraPositionOffset(Vec3 value) { cameraPositionOffset = value; }
    void SetCameraRotationOffset(Vec3 value) { cameraRotationOffset = value; }
    void SetBallSize(float size) { ballSize = size; }
};

}  // namespace GameAssets::Scripts
