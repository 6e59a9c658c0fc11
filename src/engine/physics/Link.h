#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/Solver.h"

namespace Engine {

/// What the solver sees of one joint: a constraint between whichever actors stand for its bodies now.
class Link {
public:
    Link(Joint& joint, Solver& solver);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Absent once the joint is destroyed.
    Ref<Joint> joint;

    /// Before any retired actor is destroyed.
    void Refresh();

private:
    void Attach(Actor& own, Actor& connected);
    void Detach();

    Solver& solver;
    Ref<RigidBody> body;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace Engine
