/*
 * Queues a sphere at its object's position and rotation, or nothing when it has no material.
 */
#include "engine/render/SphereRenderer.h"

#include "engine/render/DrawQueue.h"

namespace Engine {

void SphereRenderer::Submit(DrawQueue& queue) const {
    const Vec3 scale = transform.Scale();
    // The sign of a mirrored scale is dropped: scales of (1, -3, 2) and a radius of 0.5 give 1.5.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (material)
        queue.AddSphere(*material, transform.Position(), radius * largest, transform.Rotation(), tint);
}

}  // namespace Engine
