/*
 * Finds the body that a collider belongs to, traces its outline from above, and tells the
 * simulation when it is switched on or off or changes layer.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"

namespace Engine {

RigidBody* Collider::Body() const {
    for (const Transform* at = &transform; at; at = at->Parent())
        if (auto* body = at->object.Find<RigidBody>())
            return body;
    return nullptr;
}

std::vector<Vec3> Collider::Footprint() const {
    constexpr int Directions = 48;
    const auto shape = MakeShape(*this);
    const btTransform pose = PoseOf(*this);

    std::vector<Vec3> corners;
    for (int i = 0; i < Directions; ++i) {
        // The directions lie 7.5 degrees apart and start at 3.75, so none runs square to an
        // unturned box's side, where two corners would tie. Multiplying by the basis from the
        // right turns them into the shape's space.
        const btVector3 outward = ToBullet(Quat::Yaw((i + 0.5f) * 360 / Directions) * Vec3::Forward);
        const Vec3 corner = FromBullet(pose(shape->localGetSupportingVertex(outward * pose.getBasis())));
        // Neighbouring directions often find the same corner; the check against the front drops a
        // repeat as the circle closes.
        if (corners.empty() || (Differ(corner, corners.back()) && Differ(corner, corners.front())))
            corners.push_back(corner);
    }
    return corners;
}

void Collider::OnEnable() {
    Simulation::Current().Add(*this);
}

void Collider::OnDisable() {
    serial = 0;
    Simulation::Current().Rebuild(*this);
}

void Collider::OnLayerChanged() {
    if (actor)
        Simulation::Current().Rebuild(*this);
}

}  // namespace Engine
