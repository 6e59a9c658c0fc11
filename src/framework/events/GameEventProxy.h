#pragma once

#include "framework/events/GameEvent.h"

#include <tuple>

namespace Framework::EventSystem {

/// Hears an event while it is enabled and passes it on to the calls that the scene has bound, a little later:
/// never inside the raise itself, even with no delay.
template <class TEvent, class... Value>
class GameEventProxy : public Component, public IEventListener<Value...> {
public:
    using Event = CallbackList<Value...>;

    float delay = 0;         ///< Real seconds.
    bool raiseOnce = false;  ///< Stops listening after one event, until it is enabled again.
    Ref<TEvent> gameEvent;
    Event onGameEventTriggered;

    void OnEventRaised(Value... parameter) override {
        param = {parameter...};
        After(delay, [this] {
            // A copy, as a bound call may raise the event again.
            std::apply([this](const auto&... latest) { RaiseBoundEvent(latest...); }, Latest(param));
        });
        if (raiseOnce)
            gameEvent->RemoveListener(*this);
    }

protected:
    GameEventProxy() = default;

    virtual void RaiseBoundEvent(Value... parameter) { onGameEventTriggered.Invoke(parameter...); }

private:
    using Latest = std::tuple<std::decay_t<Value>...>;

    void OnEnable() final { gameEvent->AddListener(*this); }
    void OnDisable() final { gameEvent->RemoveListener(*this); }

    Latest param;  ///< Every pending call carries the value of the latest event.
};

}  // namespace Framework::EventSystem
