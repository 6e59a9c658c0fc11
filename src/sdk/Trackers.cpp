/*
 * Turns each event into a journal record under the name of its service.
 */
#include "sdk/Trackers.h"

namespace Sdk {

void Attribution::Track(const std::string& token) {
    journal.Write("attribution", ToJson({{"token", token}}));
}

void SocialNetwork::LogAppEvent(const std::string& name, const Record& parameters) {
    journal.Write("social", ToJson({{"name", name}}, parameters));
}

void MobileAnalytics::CheckDependencies(const Engine::Object& owner,
                                        std::function<void(std::string_view)> onChecked) {
    // Nothing is ever missing here, but the answer still comes later, as from a real service.
    timers.Soon(owner, [onChecked] { onChecked(""); });
}

void MobileAnalytics::LogEvent(const std::string& name, const Record& parameters) {
    // Events from before collection is enabled are not kept for later.
    if (isCollecting)
        journal.Write("analytics", ToJson({{"name", name}}, parameters));
}

}  // namespace Sdk
