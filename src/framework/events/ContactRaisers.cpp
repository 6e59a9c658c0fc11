/*
 * Filters contacts of the object's own colliders by the other object's tag, and runs the bound
 * calls for those that match.
 */
#include "framework/events/ContactRaisers.h"

namespace Framework::EventSystem {

void CollisionEventRaiser::Awake() {
    Listen(phase, [this](const Collision& collision) {
        if (collision.collider && collision.collider->object.HasTag(tag))
            onHappened.Invoke(collision);
    });
}

void TriggerEventRaiser::Awake() {
    // The virtual call lets a derived class act before the tag filter.
    Listen(phase, [this](Collider& other) { OnTrigger(other); });
}

void TriggerEventRaiser::OnTrigger(Collider& other) {
    if (other.object.HasTag(tag))
        onHappened.Invoke(other);
}

void TriggerEnter::OnTrigger(Collider& other) {
    Log::Info(other.object.tag);
    TriggerEventRaiser::OnTrigger(other);
}

}  // namespace Framework::EventSystem
