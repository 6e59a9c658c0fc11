#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Camera;
}

namespace GameAssets::Scripts {

enum class ShakeTypes { Soft, Medium, Large, Success, Fail };

struct ShakeData {
    ShakeTypes type = ShakeTypes::Soft;
    float duration = 0;  ///< Seconds.
    float amount = 0;    ///< The farthest that the camera strays from rest.

    ShakeTypes Type() const { return type; }
    float Duration() const { return duration; }
    float Amount() const { return amount; }
};

/// Shakes the camera by writing its local position, so whatever moves the camera must move a parent of it.
class CameraFeedback : public Asset {
public:
    std::vector<ShakeData> shakeDatas;  ///< The first row of a type counts.

    /// Takes the camera's present local position as its place of rest.
    void Init(Camera& camera);
    /// Replaces a running shake. Does nothing without a camera, or for a type that has no row.
    void Shake(ShakeTypes type);
    /// Stops shaking and forgets the camera, leaving it where it is.
    void Dispose();

private:
    void OnDisable() override { Dispose(); }
    void Stop();

    Ref<Transform> cameraTransform;
    Vec3 originalPosition;
    Tween tween;
    RandomGenerator jitter{1};
};

}  // namespace GameAssets::Scripts
