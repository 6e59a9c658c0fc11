#pragma once

#include "engine/physics/Bullet.h"

#include <vector>

namespace Engine {

/// Bullet's solver, with a short cut for a contact between two rolling balls. Those are most of the contacts
/// in a crowd, and they have no friction, no spin and no height, so the same impulses come from far fewer
/// sums.
class CrowdSolver final : public btSequentialImpulseConstraintSolver {
private:
    /// What one contact is to bring about, in speed or in overlap, and the impulse that it has given so far.
    struct Goal {
        float partingSpeed;
        float impulse = 0;
    };

    struct Row {
        int a, b;  ///< Indexes of the solver's bodies.
        float normalX, normalZ;
        float mass;  ///< That the contact feels.
        Goal bounce, overlap;
        btManifoldPoint* point;
    };

    using Velocity = btVector3 btSolverBody::*;

    void convertContacts(btPersistentManifold** contacts, int count,
                         const btContactSolverInfo& info) override;
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                                       btTypedConstraint**, int,
                                                       const btContactSolverInfo& info,
                                                       btIDebugDraw*) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** contacts, int contactCount,
                                  btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info,
                                  btIDebugDraw* drawer) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;

    void AddRow(btPersistentManifold& contact, const btContactSolverInfo& info);
    /// One pass over the rows. Gives the largest change of an impulse.
    float Relax(Goal Row::*goal, Velocity velocity);
    void Apply(const Row& row, float impulse, Velocity velocity);

    std::vector<Row> rows;
};

}  // namespace Engine
