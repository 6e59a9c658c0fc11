#pragma once

#include "engine/core/Object.h"
#include "engine/math/Affine.h"

#include <span>
#include <vector>

namespace Engine {

class SceneObject;

/// Where a scene object is, and its place in the hierarchy. What does not say "local" is in world space.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& object;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Placement().origin; }
    Quat Rotation() const { return Refreshed().rotation; }
    /// The product of the scales down to here; exact unless a parent is both stretched and turned against it.
    Vec3 Scale() const { return Refreshed().scale; }
    const Affine& Placement() const { return Refreshed().placement; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Placement().Point(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return Placement().Inverse().Point(worldPoint); }

    void LookAt(Vec3 point, Vec3 up = Vec3::Up);
    /// Turns it about one of its own axes.
    void Rotate(Vec3 localAxis, float degrees);

    /// Null for a root.
    Transform* Parent() const { return parent; }
    std::span<Transform* const> Children() const { return children; }
    /// Makes it the last child of `newParent`, or for null a root of the scene it is in. It stays where it
    /// is in the world.
    void SetParent(Transform* newParent);

    /// Grows whenever the world placement may have changed, so that systems can tell cheaply that it has not.
    std::uint32_t Revision() const { return revision; }

    std::string Describe() const override;

private:
    friend class SceneGraph;

    struct WorldSpace {
        Affine placement;
        Quat rotation;
        Vec3 scale = Vec3::One;
    };

    const WorldSpace& Refreshed() const {
        if (isStale)
            Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One;
    mutable WorldSpace world;
    mutable bool isStale = false;
    std::uint32_t revision = 0;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace Engine
