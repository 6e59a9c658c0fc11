/*
 * Keeps each placement relative to its parent and works out the world values on demand. Every
 * change ends in Invalidate, which marks this transform and all below it as stale; the next read
 * refreshes the parents first, then this one. Setters in world space convert to local values and
 * take the same path.
 */
#include "engine/scene/Transform.h"

#include "engine/core/World.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {
namespace {

/// Nothing keeps its size under a parent that has none; there the scale stays as it is.
float RelativeScale(float scale, float parentScale) {
    // A world scale of 6 under a parent of 2 becomes 3 locally.
    return parentScale == 0 ? scale : scale / parentScale;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    // Written directly, since SetRotation invalidates once for both values.
    localPosition = parent ? parent->ToLocal(position) : position;
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    SetRotation(Quat::LookRotation(point - Position(), up));
}

void Transform::Rotate(Vec3 localAxis, float degrees) {
    // Multiplying on the right turns about the object's own axis. Normalizing stops rounding
    // errors from piling up over many turns.
    SetLocalRotation((localRotation * Quat::AngleAxis(degrees, localAxis)).Normalized());
}

void Transform::SetParent(Transform* newParent) {
    if (newParent == parent)
        return;
    // A loop in the hierarchy would make Refresh and Invalidate recurse without end.
    for (const Transform* above = newParent; above; above = above->parent)
        if (above == this)
            throw std::invalid_argument(Format("{} cannot be put under itself", object.name));

    // A copy, because the cached values change once the object has its new parent.
    const WorldSpace before = Refreshed();
    SceneGraph& graph = World::Local<SceneGraph>();
    graph.Relink(object, newParent);
    const Vec3 outer = parent ? parent->Scale() : Vec3::One;
    localScale = {RelativeScale(before.scale.x, outer.x), RelativeScale(before.scale.y, outer.y),
                  RelativeScale(before.scale.z, outer.z)};
    SetPose(before.placement.origin, before.rotation);
    graph.RefreshActivity(object);
}

std::string Transform::Describe() const {
    return object.name;
}

void Transform::Refresh() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    if (parent) {
        const WorldSpace& outer = parent->Refreshed();
        world = {outer.placement * local, outer.rotation * localRotation, outer.scale * localScale};
    } else {
        world = {local, localRotation, localScale};
    }
    isStale = false;
}

void Transform::Invalidate() {
    isStale = true;
    ++revision;
    // Goes on below children that are already stale, because their revision must grow too.
    for (Transform* child : children)
        child->Invalidate();
}

}  // namespace Engine
