/*
 * Wraps Bullet's world: it filters pairs, steps, and amends contacts between collision detection
 * and solving. Bullet's own step calls the Dynamics override, which runs PrepareContacts; that
 * sets friction and bounce, lists the contacts of balls with walls and thins them out at seams.
 * Once the solver is done, HoldWalls goes through the same list and puts balls that sank too deep
 * back out. The contact lists are refilled at each detection.
 */
#include "engine/physics/Solver.h"

#include "engine/physics/SphereContact.h"

namespace Engine {
namespace {

constexpr Vec3 EarthGravity{0, -9.81f, 0};
constexpr float SlowestBounce = 2;  ///< Closing speed. Gentler touches only push, so that piles lie still.

Actor& ActorOf(const btBroadphaseProxy* proxy) {
    return Actor::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool Glides(const Actor& actor) {
    return actor.IsHeightFrozen() && actor.IsBall();
}

bool LiesBehind(const btManifoldPoint& point, const btManifoldPoint& plane) {
    // A little slack, so that faces meant to be level count as level despite rounding.
    constexpr float Flush = 0.02f;
    return (point.m_positionWorldOnB - plane.m_positionWorldOnB).dot(plane.m_normalWorldOnB) < Flush;
}

/// Whether the ball cannot really reach `point`, because the surface of `cover` is in the way.
bool IsCoveredBy(const btManifoldPoint& point, const btManifoldPoint& cover) {
    // Of two points that lie behind each other's planes, as on level faces, the one with the
    // deeper contact covers the other.
    return LiesBehind(point, cover) &&
           (!LiesBehind(cover, point) || cover.getDistance() <= point.getDistance());
}

void DropCoveredContacts(std::span<btPersistentManifold* const> ofOneBall) {
    for (btPersistentManifold* contact : ofOneBall)
        for (const btPersistentManifold* cover : ofOneBall)
            if (cover != contact && cover->getNumContacts() > 0 &&
                IsCoveredBy(contact->getContactPoint(0), cover->getContactPoint(0))) {
                // An emptied contact no longer covers others, so of two equally deep ones on level
                // faces just the first is dropped. It stays in `wallContacts`, whose readers have
                // to check for contacts without points.
                contact->setNumContacts(0);
                break;
            }
}

}  // namespace

bool Solver::Pairs::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Two actors without bodies never pair. The ignored layers are kept symmetric by
    // SetLayersMeet, so one lookup will do, while LetsThrough has to be asked both ways.
    const Actor &a = ActorOf(first), &b = ActorOf(second);
    return (a.Body() || b.Body()) && !ignored[a.GetLayer().index].Contains(b.GetLayer()) &&
           !a.LetsThrough(b) && !b.LetsThrough(a);
}

Solver::Dynamics::Dynamics(Solver& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.impulses, &owner.configuration),
      owner(owner) {}

void Solver::Dynamics::performDiscreteCollisionDetection() {
    // Bullet solves after this returns, so changes to the contacts made here still count in the
    // same step.
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    owner.PrepareContacts();
}

Solver::Solver() {
    SphereContact::Register(dispatcher);
    // Clears Bullet's default flag, under which the distance at which contacts break shrinks for
    // small shapes.
    dispatcher.setDispatcherFlags(0);
    Tune(world);
    SetGravity(EarthGravity);
}

void Solver::Tune(btDiscreteDynamicsWorld& world) {
    // Bullet now refreshes the bounds of active bodies only, so whoever moves a sleeping or static
    // one has to call UpdateBounds.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
    // Overlaps of any depth are undone without adding speed, or a burst of balls would blow itself apart.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

void Solver::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Written both ways round, as the pair filter looks up only one of the two layers.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& ignored = pairs.ignored[layer.index];
        ignored = meet ? ignored.Without(other) : ignored.With(other);
    }
}

void Solver::Remove(std::span<const std::unique_ptr<Actor>> retired) {
    struct Parting final : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            Actor &a = ActorOf(pair.m_pProxy0), &b = ActorOf(pair.m_pProxy1);
            // Returning false keeps the pair, returning true removes it from the cache.
            if (!a.IsRetired() && !b.IsRetired())
                return false;
            // The one that stays may have been lying on the one that leaves.
            if (Actor& staying = a.IsRetired() ? b : a; !staying.IsHeightFrozen())
                staying.rigid.activate();
            return true;
        }
    } parting;

    // One pass over the pairs serves the whole batch. It comes before the bodies are removed,
    // since that would take away the pairs that tell who was touching them.
    if (!retired.empty())
        static_cast<btOverlappingPairCache&>(pairs).processAllOverlappingPairs(&parting, &dispatcher);
    for (const auto& actor : retired)
        world.removeRigidBody(&actor->rigid);
}

void Solver::Step() {
    // With 0 substeps Bullet simulates exactly the time given, in one step, without saving up or
    // interpolating time.
    world.stepSimulation(Time::FixedDelta, 0);
    HoldWalls();
}

// The solver gives way under a crowd of hundreds, and would let the front row be squeezed into the wall.
void Solver::HoldWalls() {
    for (const btPersistentManifold* contact : wallContacts) {
        Actor& ball = Actor::Of(*contact->getBody0());
        // Seam smoothing may have emptied the contact, and kinematic balls go only where they are
        // put.
        if (contact->getNumContacts() == 0 || !ball.IsDynamic() || Actor::Of(*contact->getBody1()).IsBall())
            continue;
        const btManifoldPoint& point = contact->getContactPoint(0);
        const btVector3& normal = point.m_normalWorldOnB;
        // The contact point dates from before the solver ran but the ball's centre from after, so
        // this is how far the ball is from the wall now. If DeepestSink were 0.1, a ball of radius
        // 0.5 at a clearance of 0.4 would be moved out by 0.05, to 0.45.
        const float clearance = (ball.rigid.getCenterOfMassPosition() - point.m_positionWorldOnB).dot(normal);
        const float least = RadiusOf(*ball.rigid.getCollisionShape()) * (1 - SphereContact::DeepestSink);
        if (clearance >= least)
            continue;
        // The linear factor is zero along axes on which the ball may not move, so a frozen height
        // stays as it is.
        const btVector3 out = normal * ball.rigid.getLinearFactor();
        const btVector3 velocity = ball.rigid.getLinearVelocity();
        ball.rigid.translate(out * (least - clearance));
        // Takes away only the speed into the wall: -3 along the normal becomes 0, while a ball
        // already bouncing off keeps its speed.
        ball.rigid.setLinearVelocity(velocity - out * std::min(velocity.dot(normal), 0.0f));
    }
}

void Solver::FindNear(const btVector3& min, const btVector3& max, std::vector<Actor*>& found) {
    struct Collector final : btBroadphaseAabbCallback {
        explicit Collector(std::vector<Actor*>& found) : found(found) {}
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(&ActorOf(proxy));
            return true;
        }
        std::vector<Actor*>& found;
    } collector(found);

    found.clear();
    // Compares bounds only, so an actor found here may still be out of reach.
    broadphase.aabbTest(min, max, collector);
}

void Solver::PrepareContacts() {
    wallContacts.clear();
    heardContacts.clear();
    for (btPersistentManifold* contact :
         std::span(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds())) {
        if (contact->getNumContacts() == 0)
            continue;
        const Actor &a = Actor::Of(*contact->getBody0()), &b = Actor::Of(*contact->getBody1());
        for (int i = 0; i < contact->getNumContacts(); ++i) {
            btManifoldPoint& point = contact->getContactPoint(i);
            // The indices tell which part of each actor was touched, as parts may differ in
            // friction and bounce.
            const Actor::Part &onA = a.PartAt(point.m_index0), &onB = b.PartAt(point.m_index1);
            // Replaces Bullet's product of the two values by their mean: 0.4 and 0.6 give 0.5. One
            // gliding ball is enough to remove friction.
            point.m_combinedFriction = Glides(a) || Glides(b) ? 0 : (onA.friction + onB.friction) / 2;
            point.m_combinedRestitution = (onA.bounce + onB.bounce) / 2;
        }
        if (a.IsBall() && !b.IsDynamic())
            wallContacts.push_back(contact);
        // Listed before the seams are smoothed, so a heard contact may have lost its points by the
        // time it is read.
        if (a.IsHeard() || b.IsHeard())
            heardContacts.push_back(contact);
    }
    SmoothSeams();
}

// Where two boxes of a wall meet, a ball sunk a little into the first would run into the edge of the second.
void Solver::SmoothSeams() {
    const auto ballOf = [](const btPersistentManifold* contact) {
        return contact->getBody0()->getWorldArrayIndex();
    };
    // Puts the contacts of one ball side by side. The second key, the contact's index in the
    // dispatcher, settles ties, so the order and hence the choice of what to drop do not depend on
    // the sorting algorithm.
    std::ranges::sort(wallContacts, {}, [&](const btPersistentManifold* contact) {
        return std::pair(ballOf(contact), contact->m_index1a);
    });
    for (auto first = wallContacts.begin(); first != wallContacts.end();) {
        // The end of this ball's run, so that contacts are compared only with others of the same
        // ball.
        const auto last = std::ranges::upper_bound(first, wallContacts.end(), ballOf(*first), {}, ballOf);
        DropCoveredContacts({first, last});
        first = last;
    }
    // A foreseen impact bounces in full only if the solver takes it for a touch.
    for (btPersistentManifold* contact : wallContacts)
        if (contact->getNumContacts() > 0)
            contact->getContactPoint(0).setDistance(
                std::min(contact->getContactPoint(0).getDistance(), 0.0f));
}

}  // namespace Engine
