#pragma once

#include "engine/physics/RigidBody.h"

namespace Engine {

/// Ties the body on its own object to another, and keeps the two from colliding. It is at rest as they stand
/// when it wakes, and holds while both are switched on.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< Set before it wakes. Clearing it lets go.
    Vec3 anchor;                   ///< Where the two are tied; local.

protected:
    Joint() = default;

private:
    friend class Link;

    void Awake() override;
    void OnEnable() override;

    Vec3 connectedAnchor;  ///< `anchor` in the connected body's space.
    Quat restRotation;     ///< Of this body, in the connected body's space.
};

/// Pulls the two bodies' anchors together, and leaves them free to turn. Stable however stiff it is.
class SpringJoint final : public Joint {
public:
    float spring = 1000;  ///< Force per unit of stretch.
    float damper = 20;    ///< Force per unit of stretching speed.
};

/// A shoulder or a hip: the limb swings within a cone and twists a little.
class RagdollJoint final : public Joint {
public:
    Vec3 axis = Vec3::Up;   ///< Along the limb; local.
    float swingLimit = 60;  ///< Degrees from rest.
    float twistLimit = 20;  ///< Degrees either way.
};

}  // namespace Engine
