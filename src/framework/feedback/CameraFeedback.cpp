/*
 * Shakes a camera by having a tween rewrite its local position around the rest position that Init
 * records, so Init must come before Shake.
 */
#include "framework/feedback/CameraFeedback.h"

#include "engine/render/Camera.h"

namespace GameAssets::Scripts {

void CameraFeedback::Init(Camera& camera) {
    cameraTransform = camera.transform;
    originalPosition = camera.transform.LocalPosition();
}

void CameraFeedback::Shake(ShakeTypes type) {
    const auto shake = std::ranges::find(shakeDatas, type, &ShakeData::Type);
    if (!cameraTransform || shake == shakeDatas.end())
        return;

    Stop();
    // The camera owns the tween, so that it cannot outlive what it shakes.
    tween = Tweens::Value(*cameraTransform, 0, 1, shake->Duration(), [this, amount = shake->Amount()](float) {
        // Each step is offset from rest, not from the last position, so the jitter never adds up.
        cameraTransform->SetLocalPosition(originalPosition + jitter.InsideUnitSphere() * amount);
    });
    tween.OnComplete([this] { Stop(); });
}

void CameraFeedback::Dispose() {
    // The tween must end first, as its callback dereferences cameraTransform.
    tween.Kill();
    cameraTransform = nullptr;
}

void CameraFeedback::Stop() {
    tween.Kill();
    cameraTransform->SetLocalPosition(originalPosition);
}

}  // namespace GameAssets::Scripts
