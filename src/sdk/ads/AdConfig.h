#pragma once

#include <vector>

namespace Engine {
class Json;
}

namespace Sdk {

/// What the publisher sets for its ads manager.
struct AdConfig {
    /// From an object with "retry_periods" and "callback_logs", both optional.
    static AdConfig Read(const Engine::Json& json);

    /// Seconds between requests that find no ad. Empty for the built-in ones.
    std::vector<int> retryPeriods;
    /// Whether the manager reports its own doings as events.
    bool logsCallbacks = false;
};

}  // namespace Sdk
