/*
 * Compares the touches of this step with those of the last one to tell listeners what began, goes
 * on or ended. Gather reads the solver and fills a sorted list; Deliver then walks it beside the
 * previous list and calls the listeners. Each Gather should be followed by one Deliver, because
 * the swap at its start drops the older list.
 */
#include "engine/physics/TouchTracker.h"

namespace Engine {
namespace {

void Tell(Subject<Collider&>& ofTrigger, Subject<const Collision&>& ofContact, const auto& touch) {
    if (touch.isTrigger)
        ofTrigger.EmitGuarded(*touch.collision.collider);
    else
        ofContact.EmitGuarded(touch.collision);
}

}  // namespace

void TouchTracker::AddTrigger(Collider& trigger) {
    triggers.push_back(
        {trigger, trigger.serial, trigger.Body(), MakeShape(trigger), trigger.transform.Scale()});
}

void TouchTracker::Gather() {
    std::swap(touches, lastTouches);
    touches.clear();

    // A live collider is not enough: a changed serial means that this entry belongs to an earlier
    // registration.
    std::erase_if(triggers, [](const Trigger& trigger) {
        return !trigger.collider || trigger.collider->serial != trigger.serial;
    });
    for (Trigger& trigger : triggers)
        if (trigger.collider->HearsTriggers())
            GatherOverlaps(trigger);
    for (const btPersistentManifold* contact : solver.HeardContacts())
        if (contact->getNumContacts() > 0)
            GatherContact(*contact);

    // Deliver walks both lists in step and relies on this order. The listener's serial comes first
    // in the pair, so a listener's touches lie together.
    std::ranges::sort(touches, {}, &Touch::serials);
}

void TouchTracker::GatherOverlaps(Trigger& trigger) {
    // The solver's bounds are from before the step's impulses, which can move a body about this much.
    const btVector3 slack(1, 1, 1);

    Collider& collider = *trigger.collider;
    // The shape has the scale built in, so it is made anew only when that changes.
    if (Differ(collider.transform.Scale(), trigger.scale)) {
        trigger.shape = MakeShape(collider);
        trigger.scale = collider.transform.Scale();
    }
    const Solid volume{*trigger.shape, PoseOf(collider)};
    btVector3 min, max;
    volume.shape.getAabb(volume.pose, min, max);
    solver.FindNear(min - slack, max + slack, nearby);

    for (const Actor* actor : nearby) {
        if (!actor->Body() || actor->Body() == trigger.body.Get() ||
            !solver.DoLayersMeet(collider.object.GetLayer(), actor->GetLayer()))
            continue;
        for (const Actor::Part& part : actor->Parts())
            if (MeasureGap(actor->SolidOf(part), volume).distance < 0)
                Note(collider, {part.collider});
    }
}

// One point stands for the whole contact. Bullet's normal points from the second body to the
// first, so each listener gets it pointing towards itself.
void TouchTracker::GatherContact(const btPersistentManifold& contact) {
    const btManifoldPoint& first = contact.getContactPoint(0);
    Collider& a = *Actor::Of(*contact.getBody0()).PartAt(first.m_index0).collider;
    Collider& b = *Actor::Of(*contact.getBody1()).PartAt(first.m_index1).collider;
    const Vec3 point = FromBullet(first.m_positionWorldOnB), normal = FromBullet(first.m_normalWorldOnB);
    if (a.HearsContacts())
        Note(a, {b, point, normal});
    if (b.HearsContacts())
        Note(b, {a, point, -normal});
}

void TouchTracker::Note(Collider& listener, const Collision& collision) {
    touches.push_back(
        {{listener.serial, collision.collider->serial}, listener, collision, listener.isTrigger});
}

// Serials are compared as well as references, since a collider may have been switched off and on
// again since Gather.
bool TouchTracker::IsCurrent(const Touch& touch) {
    return touch.listener && touch.collision.collider &&
           touch.serials == std::pair(touch.listener->serial, touch.collision.collider->serial);
}

void TouchTracker::Deliver() {
    auto current = touches.begin();
    for (const Touch& last : lastTouches) {
        // With (3,7) and (3,9) before and (3,9) and (4,5) now, (3,7) exits, (3,9) carries its
        // entered state over, and (4,5) is left to enter below.
        while (current != touches.end() && current->serials < last.serials)
            ++current;
        // A touch whose enter was never told has no exit to tell either.
        if (current != touches.end() && current->serials == last.serials)
            current->hasEntered = last.hasEntered;
        else if (last.hasEntered && last.listener && last.collision.collider)
            Tell(last.listener->onTriggerExit, last.listener->onCollisionExit, last);
    }

    // Any listener may switch off a collider whose turn is still to come.
    for (Touch& touch : touches) {
        if (!touch.hasEntered && IsCurrent(touch)) {
            touch.hasEntered = true;
            Tell(touch.listener->onTriggerEnter, touch.listener->onCollisionEnter, touch);
        }
        // Asked again because the enter listener may have just switched one of the two off.
        if (IsCurrent(touch))
            Tell(touch.listener->onTriggerStay, touch.listener->onCollisionStay, touch);
    }
}

}  // namespace Engine
