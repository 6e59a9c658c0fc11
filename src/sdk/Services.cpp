/*
 * Holds the one set of services in a slot that belongs to the current world; `Start` fills it and
 * `Get` hands it out.
 */
#include "sdk/Services.h"

#include "engine/core/World.h"

namespace Sdk {
namespace {

std::optional<Services>& Slot() {
    return Engine::World::Local<std::optional<Services>>();
}

}  // namespace

// Members are built in the order of their declaration, so `deployment`, `timers` and `journal`
// must stay declared ahead of the services that are given them.
Services::Services(Deployment chosen, const std::filesystem::path& dataFolder)
    : deployment(std::move(chosen)),
      journal(dataFolder / "events.jsonl"),
      publisher(deployment, dataFolder, journal),
      ads(deployment.ads, timers),
      attribution(journal),
      socialNetwork(journal),
      mobileAnalytics(journal, timers),
      push(journal, timers) {}

Services& Start(Deployment deployment, const std::filesystem::path& dataFolder) {
    return Slot().emplace(std::move(deployment), dataFolder);
}

bool IsStarted() {
    return Slot().has_value();
}

Services& Get() {
    if (!IsStarted())
        throw std::logic_error("The outside services have not been started");
    return *Slot();
}

}  // namespace Sdk
