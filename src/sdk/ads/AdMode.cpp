/*
 * Finds an ad mode by its name in a constant table; the match is exact, so "Local" or an empty
 * name gives nothing.
 */
#include "sdk/ads/AdMode.h"

#include <utility>

namespace Sdk {

std::optional<AdMode> ParseAdMode(std::string_view name) {
    // A mode without a row here cannot be chosen by name.
    constexpr std::pair<std::string_view, AdMode> Modes[] = {{"local", AdMode::Local},
                                                             {"empty", AdMode::Empty},
                                                             {"failing", AdMode::Failing},
                                                             {"late", AdMode::Late},
                                                             {"silent", AdMode::Silent}};
    for (const auto& [modeName, mode] : Modes)
        if (modeName == name)
            return mode;
    return std::nullopt;
}

}  // namespace Sdk
