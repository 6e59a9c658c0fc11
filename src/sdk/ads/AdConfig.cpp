/*
 * Reads the ads manager's settings, leaving the defaults where a field is absent.
 */
#include "sdk/ads/AdConfig.h"

#include "engine/data/Json.h"

#include <charconv>

namespace Sdk {
namespace {

using Engine::Json;

/// The back end writes its numbers as text.
int ReadPeriod(const Json& json) {
    const std::string text = json.IsText() ? json.As<std::string>() : std::to_string(json.As<int>());
    int seconds = 0;
    // The text must be used up: "30" passes and "30s" does not. Empty text or a number too large
    // for an `int` leaves `seconds` at 0, which the second test refuses.
    if (std::from_chars(text.data(), text.data() + text.size(), seconds).ptr != text.data() + text.size() ||
        seconds < 1)
        json.Refuse("must be a whole number of seconds, 1 or more");
    return seconds;
}

}  // namespace

AdConfig AdConfig::Read(const Json& json) {
    AdConfig config;
    json.Read("callback_logs", config.logsCallbacks);
    if (const auto periods = json.Find("retry_periods"))
        for (const Json& period : periods->Items())
            config.retryPeriods.push_back(ReadPeriod(period));
    return config;
}

}  // namespace Sdk
