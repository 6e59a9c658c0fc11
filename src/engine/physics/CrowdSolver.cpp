/*
 * Splits a step's contacts in two: those between two rolling balls become compact rows solved
 * here, and the rest go through Bullet's own constraints. Both kinds work on the same pool of
 * solver bodies, so each feels the other's impulses in every iteration. Contacts are converted
 * first, then overlaps and speeds are relaxed, and at the finish the impulses go back to the
 * contact points, to start the next step's rows.
 */
#include "engine/physics/CrowdSolver.h"

#include "engine/physics/Actor.h"

namespace Engine {

void CrowdSolver::convertContacts(btPersistentManifold** contacts, int count,
                                  const btContactSolverInfo& info) {
    // Rows hold body indexes and contact point pointers that are good for one solve only.
    rows.clear();
    for (btPersistentManifold* contact : std::span(contacts, count)) {
        if (contact->getNumContacts() == 0)
            continue;
        if (Actor::Of(*contact->getBody0()).IsRolling() && Actor::Of(*contact->getBody1()).IsRolling())
            AddRow(*contact, info);
        else
            convertContact(contact, info);
    }
}

// Turns a contact into two goals, both counted from the zero at which the solver's velocity
// changes start. Closing at 3 with a bounce of 0.5 gives a rebound of 1.5, so the wanted change is
// 4.5. A gap of 0.01 in a step of 0.02 may be closed at 0.5, which lowers that to 4.
void CrowdSolver::AddRow(btPersistentManifold& contact, const btContactSolverInfo& info) {
    const int indexA = getOrInitSolverBody(Actor::Of(*contact.getBody0()).rigid, info.m_timeStep);
    const int indexB = getOrInitSolverBody(Actor::Of(*contact.getBody1()).rigid, info.m_timeStep);
    const btSolverBody &a = m_tmpSolverBodyPool[indexA], &b = m_tmpSolverBodyPool[indexB];
    btManifoldPoint& point = contact.getContactPoint(0);
    const btVector3& normal = point.m_normalWorldOnB;

    const float parting = normal.dot(a.m_linearVelocity - b.m_linearVelocity);
    // Bullet adds the impulse of outside forces after solving, so the goal has to allow for it
    // now.
    const float forced = normal.dot(a.m_externalForceImpulse - b.m_externalForceImpulse);
    const float rebound =
        -parting < info.m_restitutionVelocityThreshold ? 0 : -parting * point.m_combinedRestitution;
    const float speedAcrossGap = point.getDistance() / info.m_timeStep;

    // An overlap of 0.01 in the same step gives 0.5, of which the share `m_erp2` goes to the
    // second goal; the first then gets no allowance for a gap.
    const Row& row =
        rows.emplace_back(Row{.a = indexA,
                              .b = indexB,
                              .normalX = normal.x(),
                              .normalZ = normal.z(),
                              .mass = 1 / (a.m_invMass.x() + b.m_invMass.x()),
                              .bounce = {rebound - parting - forced - std::max(speedAcrossGap, 0.0f),
                                         point.m_appliedImpulse * info.m_warmstartingFactor},
                              .overlap = {std::max(-speedAcrossGap, 0.0f) * info.m_erp2},
                              .point = &point});
    // The row starts with last step's impulse already counted, so the bodies must feel it too, or
    // `Relax` could take back what was never given.
    Apply(row, row.bounce.impulse, &btSolverBody::m_deltaLinearVelocity);
}

// Overlaps are undone by a second set of velocities, which move the bodies once and are then forgotten.
void CrowdSolver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject**, int,
                                                                btPersistentManifold**, int,
                                                                btTypedConstraint**, int,
                                                                const btContactSolverInfo& info,
                                                                btIDebugDraw*) {
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        Relax(&Row::overlap, &btSolverBody::m_pushVelocity);
        // This replaces Bullet's loop, so the contacts that are not rows must be pushed apart here
        // as well.
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& other = m_tmpSolverContactConstraintPool[i];
            resolveSplitPenetrationImpulse(m_tmpSolverBodyPool[other.m_solverBodyIdA],
                                           m_tmpSolverBodyPool[other.m_solverBodyIdB], other);
        }
    }
}

btScalar CrowdSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                           btPersistentManifold** contacts, int contactCount,
                                           btTypedConstraint** joints, int jointCount,
                                           const btContactSolverInfo& info, btIDebugDraw* drawer) {
    // The balls go first, so that the walls have the last word.
    const float change = Relax(&Row::bounce, &btSolverBody::m_deltaLinearVelocity);
    // Squared to compare with Bullet's residual, which is a square too; the larger one tells
    // whether the solver has settled.
    return std::max(change * change, btSequentialImpulseConstraintSolver::solveSingleIteration(
                                         iteration, bodies, bodyCount, contacts, contactCount, joints,
                                         jointCount, info, drawer));
}

btScalar CrowdSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                    const btContactSolverInfo& info) {
    for (const Row& row : rows)
        row.point->m_appliedImpulse = row.bounce.impulse;
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

// The goal and the velocity must belong together: `bounce` with the delta velocity, `overlap` with
// the push velocity. Each row sees what the rows before it have just changed.
float CrowdSolver::Relax(Goal Row::*goal, Velocity velocity) {
    float largest = 0;
    for (Row& row : rows) {
        const btVector3 relative =
            m_tmpSolverBodyPool[row.a].*velocity - m_tmpSolverBodyPool[row.b].*velocity;
        const float parting = relative.x() * row.normalX + relative.z() * row.normalZ;
        // With 4 wanted, no parting yet and a mass of 0.5, the impulse is 2. Should a later pass
        // find them parting at 9, the sum asks for -2.5, but only 2 is taken back.
        auto& [wanted, impulse] = row.*goal;
        // A contact can take back what it has given, but never pull.
        const float change = std::max((wanted - parting) * row.mass, -impulse);
        impulse += change;
        Apply(row, change, velocity);
        largest = std::max(largest, std::abs(change));
    }
    return largest;
}

// Equal and opposite impulses, scaled by each body's inverse mass. The y component is left alone,
// so a row never changes a ball's height.
void CrowdSolver::Apply(const Row& row, float impulse, Velocity velocity) {
    const auto push = [&](btSolverBody& body, float amount) {
        const float speed = amount * body.m_invMass.x();
        (body.*velocity)[0] += row.normalX * speed;
        (body.*velocity)[2] += row.normalZ * speed;
    };
    push(m_tmpSolverBodyPool[row.a], impulse);
    push(m_tmpSolverBodyPool[row.b], -impulse);
}

}  // namespace Engine
