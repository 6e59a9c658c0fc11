// Components that run the calls a scene has bound to them when something with a given tag touches their
// object.
#pragma once

#include "framework/events/GameEventProxies.h"

namespace Framework::EventSystem {

/// Hears the colliders that its object has when it wakes.
class EventRaiser : public Component {
protected:
    /// Passes on what `stream` of each of those colliders carries, while this is running.
    template <class Contact>
    void Listen(Subject<Contact> Collider::*stream, std::type_identity_t<std::function<void(Contact)>> hear) {
        for (const Ref<Collider>& own : object.FindAllBelow<Collider>())
            if (&own->object == &object)
                (*own.*stream).Subscribe(*this, [this, hear](Contact contact) {
                    if (IsRunning())
                        hear(contact);
                });
    }
};

class CollisionEventRaiser : public EventRaiser {
public:
    CollisionGameEventProxy::Event onHappened;
    std::string tag = "Untagged";  ///< Of the other object.

protected:
    using Phase = Subject<const Collision&> Collider::*;

    explicit CollisionEventRaiser(Phase phase) : phase(phase) {}

private:
    void Awake() final;

    Phase phase;
};

class TriggerEventRaiser : public EventRaiser {
public:
    TriggerGameEventProxy::Event onHappened;
    std::string tag = "Untagged";  ///< Of the other object.

    Subscription AddListener(const Object& owner, std::function<void(Ref<Collider>)> callback) {
        return onHappened.Add(owner, std::move(callback));
    }
    void RemoveListener(Subscription listener) { listener.Dispose(); }

protected:
    using Phase = Subject<Collider&> Collider::*;

    explicit TriggerEventRaiser(Phase phase) : phase(phase) {}

    virtual void OnTrigger(Collider& other);

private:
    void Awake() final;

    Phase phase;
};

struct CollisionEnter : CollisionEventRaiser {
    CollisionEnter() : CollisionEventRaiser(&Collider::onCollisionEnter) {}
};

struct CollisionStay : CollisionEventRaiser {
    CollisionStay() : CollisionEventRaiser(&Collider::onCollisionStay) {}
};

struct CollisionExit : CollisionEventRaiser {
    CollisionExit() : CollisionEventRaiser(&Collider::onCollisionExit) {}
};

/// Also logs the tag of whatever enters, matching or not.
class TriggerEnter : public TriggerEventRaiser {
public:
    TriggerEnter() : TriggerEventRaiser(&Collider::onTriggerEnter) {}

private:
    void OnTrigger(Collider& other) override;
};

struct TriggerStay : TriggerEventRaiser {
    TriggerStay() : TriggerEventRaiser(&Collider::onTriggerStay) {}
};

struct TriggerExit : TriggerEventRaiser {
    TriggerExit() : TriggerEventRaiser(&Collider::onTriggerExit) {}
};

}  // namespace Framework::EventSystem
