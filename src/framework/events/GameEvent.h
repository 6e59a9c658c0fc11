// An event asset stands for one signal. Whoever raises it and whoever hears it link to the same asset and
// know nothing of each other. Game code subscribes; the listener list is for the event proxies.
#pragma once

#include "framework/Prelude.h"

#include <algorithm>

namespace Framework::EventSystem {

template <class... Value>
class IEventListener {
public:
    virtual void OnEventRaised(Value... parameter) = 0;

protected:
    ~IEventListener() = default;
};

template <class... Value>
class IEvent {
public:
    /// The listener must be removed before it is destroyed.
    virtual void AddListener(IEventListener<Value...>& listener) = 0;
    virtual void RemoveListener(IEventListener<Value...>& listener) = 0;
    virtual void Raise(Value... parameter) = 0;

protected:
    ~IEvent() = default;
};

class BaseGameEvent : public Asset {};

/// A signal that carries one value, or none.
template <class... Value>
class GameEvent : public BaseGameEvent, public IEvent<Value...> {
public:
    void AddListener(IEventListener<Value...>& listener) final {
        if (std::ranges::find(listeners, &listener) == listeners.end())
            listeners.push_back(&listener);
    }

    void RemoveListener(IEventListener<Value...>& listener) final { std::erase(listeners, &listener); }

    /// Listeners hear it first, then subscribers. An exception from either ends the raise and passes to the
    /// caller.
    void Raise(Value... parameter) final {
        // The list is walked live: a listener added on the way hears this raise, and one that removes itself
        // makes the next one miss it.
        for (std::size_t i = 0; i < listeners.size(); ++i)
            listeners[i]->OnEventRaised(parameter...);
        subject.Emit(parameter...);
    }

    Subscription Subscribe(const Object& owner, typename Stream<Value...>::Callback callback) {
        return subject.Subscribe(owner, std::move(callback));
    }

protected:
    GameEvent() = default;

private:
    std::vector<IEventListener<Value...>*> listeners;
    Subject<Value...> subject;
};

}  // namespace Framework::EventSystem
