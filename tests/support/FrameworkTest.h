/*
 * Supplies tests with assets made in code, events whose raises are noted as text in `heard`, and
 * remote values written into the shared RemoteConfig. TakeHeard empties the notes, so each call
 * covers the raises since the last.
 */
#pragma once

#include "engine/storage/Settings.h"
#include "framework/events/GameEvents.h"
#include "services/remote/RemoteConfig.h"
#include "support/WorldTest.h"

namespace GameAssets::Scripts {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameworkTest : public WorldTest {
protected:
    template <class T>
    static T& Make() {
        return Assets().Create<T>(std::string(TypeName<T>()));
    }

    /// An event that notes each raise in `heard`, as its name followed by its value.
    template <class Event = VoidGameEvent>
    Event& Signal(std::string name) {
        Event& event = Make<Event>();
        // An event "score" raised with 3 is noted as "score 3", and one without a value as just
        // "score".
        event.Subscribe(
            owner, [this, name](auto... value) { heard.push_back((name + ... + Format(" {}", value))); });
        return event;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static void SetRemote(std::string key, std::string value) {
        RemoteConfig::GetInstance().Set(std::move(key), std::move(value));
    }

    std::vector<std::string> heard;
};

}  // namespace GameAssets::Scripts
