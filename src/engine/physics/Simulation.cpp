/*
 * Owns the actors and links that stand for components in the solver, and runs each step and sweep.
 * Calls from components retire actors at once but only queue the building of new ones; CatchUp
 * does that work before a step or sweep. Step then prepares the actors, runs the solver, lets the
 * actors finish, and delivers touches last, when no loop over the actors is running.
 */
#include "engine/physics/Simulation.h"

#include <bit>
#include <utility>

namespace Engine {

Simulation::~Simulation() {
    // Constraints refer to the actors' rigid bodies, so they go first. The actors are retired
    // before removal because the solver drops the overlaps of retired actors only.
    links.clear();
    for (const auto& actor : actors)
        actor->Retire();
    solver.Remove(actors);
}

void Simulation::Rebuild(RigidBody& body) {
    if (body.actor) {
        body.actor->Retire();
        hasRetired = true;
    }
    // The flag keeps a body from being queued twice, which would build it two actors. A body that
    // is switched off only loses its actor.
    if (body.IsRunning() && !std::exchange(body.isRebuildQueued, true))
        changedBodies.emplace_back(body);
}

void Simulation::Rebuild(Collider& collider) {
    if (collider.actor)
        Rebuild(*collider.actor);
}

void Simulation::Rebuild(Actor& actor) {
    if (actor.Body())
        return Rebuild(*actor.Body());
    // An actor without a body is built from a single collider, so queueing its first part is
    // enough.
    newColliders.push_back(actor.Parts().front().collider);
    actor.Retire();
    hasRetired = true;
}

void Simulation::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    // Triggers get no actor; the touch tracker alone looks after them.
    if (collider.isTrigger)
        touches.AddTrigger(collider);
    else
        newColliders.emplace_back(collider);
}

void Simulation::Add(Joint& joint) {
    // A joint may be added again while its link still exists, and a second link would bind the
    // bodies twice.
    if (std::ranges::none_of(links, [&](const auto& link) { return link->joint.Get() == &joint; }))
        links.push_back(std::make_unique<Link>(joint, solver));
}

void Simulation::SetLayersMeet(Layer a, Layer b, bool meet) {
    if (solver.DoLayersMeet(a, b) == meet)
        return;
    solver.SetLayersMeet(a, b, meet);
    // Bullet asks whether two bodies may pair when their bounds come to overlap, so pairs already
    // judged need a fresh start. Each pair has a member on layer `a`, so rebuilding that side is
    // enough. Rebuild only queues, so the list being walked does not change.
    for (const auto& actor : actors)
        if (!actor->IsRetired() && actor->GetLayer() == a)
            Rebuild(*actor);
}

void Simulation::CatchUp() {
    for (const auto& actor : actors) {
        const Actor::Change change = actor->IsRetired() ? Actor::Change::None : actor->FollowTransforms();
        if (change == Actor::Change::Reshaped)
            Rebuild(*actor);
        else if (change == Actor::Change::Moved)
            solver.UpdateBounds(*actor);
    }

    // Comes before the bodies, because placing a collider that belongs to a body queues that body
    // for the next loop.
    for (const Ref<Collider>& collider : std::exchange(newColliders, {}))
        if (collider && collider->IsRunning())
            Place(*collider);
    for (const Ref<RigidBody>& body : changedBodies) {
        if (!body)
            continue;
        // Cleared even for a body that has since been switched off, or it could never be queued
        // again.
        body->isRebuildQueued = false;
        if (body->IsRunning())
            Admit(std::make_unique<Actor>(*body));
    }
    changedBodies.clear();

    // New actors are in by now and retired ones still exist, so each link can let go of the old
    // and take hold of the new.
    for (const auto& link : links)
        link->Refresh();
    std::erase_if(links, [](const auto& link) { return !link->joint; });
    if (std::exchange(hasRetired, false))
        RemoveRetired();
}

void Simulation::Place(Collider& collider) {
    if (RigidBody* body = collider.Body())
        Rebuild(*body);
    else if (!collider.actor)
        Admit(std::make_unique<Actor>(collider));
}

void Simulation::Admit(std::unique_ptr<Actor> actor) {
    solver.Add(*actor);
    // Keeps the list sorted by nesting, with a newcomer after its equals.
    const auto place = std::ranges::upper_bound(actors, actor->Nesting(), {}, &Actor::Nesting);
    actors.insert(place, std::move(actor));
}

void Simulation::RemoveRetired() {
    // The partition is stable, so the remaining actors stay sorted by nesting. The solver must let
    // go of the rest before they are destroyed.
    const auto retired = std::ranges::stable_partition(actors, std::not_fn(&Actor::IsRetired));
    solver.Remove({retired.begin(), retired.end()});
    actors.erase(retired.begin(), retired.end());
}

void Simulation::Step() {
    CatchUp();
    for (const auto& actor : actors)
        actor->PrepareStep();
    solver.Step();
    for (const auto& actor : actors)
        actor->FinishStep();
    touches.Gather();
    touches.Deliver();
}

std::optional<SweepHit> Simulation::SphereCast(Vec3 origin, float radius, Vec3 travel, LayerMask layers) {
    CatchUp();
    // A box around the whole path, padded by the radius, picks out the actors worth an exact
    // sweep.
    Bounds reach{origin, origin};
    reach.Include(origin + travel);
    std::vector<Actor*> nearby;
    solver.FindNear(ToBullet(reach.min - Vec3::All(radius)), ToBullet(reach.max + Vec3::All(radius)), nearby);

    struct Candidate {
        Ref<Collider> collider;
        Solid solid;
        Impact impact;
    };
    std::vector<Candidate> candidates;
    for (const Actor* actor : nearby)
        if (layers.Contains(actor->GetLayer()))
            for (const Actor::Part& part : actor->Parts())
                if (const auto impact =
                        SweepSphere(ToBullet(origin), radius, ToBullet(travel), actor->SolidOf(part)))
                    candidates.push_back({part.collider, actor->SolidOf(part), *impact});

    // A sphere that starts in a wall, as one does after a bounce, must not hit the wall's next box end on.
    const auto isAtSeam = [&](const Impact& impact) {
        constexpr float Flush = 0.02f;
        // A hit is at a seam if its point lies within `Flush` of a solid that the sphere met
        // earlier, including one it overlapped from the start.
        return std::ranges::any_of(candidates, [&](const Candidate& earlier) {
            return earlier.impact.fraction < impact.fraction &&
                   MeasureGap(impact.gap.point, Flush, earlier.solid).distance < 0;
        });
    };
    const Candidate* first = nullptr;
    for (const Candidate& candidate : candidates) {
        const float fraction = candidate.impact.fraction;
        // A fraction of 0 means that the sphere touched the solid from the start. Such a candidate
        // is no hit itself, but still counts as the earlier one in isAtSeam.
        if (fraction > 0 && (!first || fraction < first->impact.fraction) && !isAtSeam(candidate.impact))
            first = &candidate;
    }
    if (!first)
        return {};
    return SweepHit{first->collider, FromBullet(first->impact.gap.point),
                    FromBullet(first->impact.gap.normal), first->impact.fraction * travel.Length()};
}

// FNV-1a, a number at a time. It does not catch up first: looking at a run must not change it.
std::uint64_t Simulation::StateHash() const {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The order of the actors counts, and so do the exact bits: 0 and -0 hash differently.
    for (const auto& actor : actors)
        if (const RigidBody* body = actor->Body())
            for (const Vec3 v : {body->Position(), body->Velocity()})
                for (const float number : {v.x, v.y, v.z})
                    hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001b3;
    return hash;
}

}  // namespace Engine
