/*
 * Records how two tied bodies stand to each other on waking, and joins the simulation when
 * switched on.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Simulation.h"

namespace Engine {

void Joint::Awake() {
    if (!connectedBody)
        return;
    connectedAnchor = connectedBody->transform.ToLocal(transform.ToWorld(anchor));
    // About one axis, 50 degrees here and 30 there leave a rest of 20.
    restRotation = connectedBody->transform.Rotation().Inverse() * transform.Rotation();
}

void Joint::OnEnable() {
    Simulation::Current().Add(*this);
}

}  // namespace Engine
