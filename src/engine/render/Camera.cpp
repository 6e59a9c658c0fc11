/*
 * Keeps a list of the running cameras for each world and works out what a camera sees. OnEnable
 * and OnDisable keep the list in the order of switching on, which Main relies on to choose the
 * first without a target texture.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

constexpr float PortraitAspect = 9.0f / 16;

std::vector<Ref<Camera>>& Running() {
    return World::Local<std::vector<Ref<Camera>>>();
}

}  // namespace

Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(Running(), [](const Ref<Camera>& camera) { return !camera->targetTexture; });
    return found == Running().end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    return Running();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return GetView(targetTexture ? targetTexture->Size() : CurrentHost().GetScreen().size).ToScreen(point);
}

// The height of size must not be zero. At 60 degrees the half height is 0.577; at 9:32 it doubles
// to 1.155, which keeps the half width at 0.325, as at 9:16.
View Camera::GetView(Vec2 size) const {
    const float aspect = size.x / size.y;
    const float halfHeight =
        isOrthographic ? orthographicSize
                       : std::tan(Radians(fieldOfView) / 2) * std::max(1.0f, PortraitAspect / aspect);
    return {.eye = Affine::From(transform.Position(), transform.Rotation()),
            .size = size,
            .halfExtent = {halfHeight * aspect, halfHeight},
            .nearClip = nearClip,
            .farClip = farClip,
            .isOrthographic = isOrthographic};
}

void Camera::OnEnable() {
    Running().emplace_back(*this);
}

void Camera::OnDisable() {
    std::erase(Running(), Ref<Camera>(*this));
}

}  // namespace Engine
