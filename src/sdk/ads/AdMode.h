#pragma once

#include <optional>
#include <string_view>

namespace Sdk {

/// How the placeholder ad service behaves. Between them the modes cover what a real one does to a game.
enum class AdMode {
    Local,    ///< Always has an ad.
    Empty,    ///< Starts, but has nothing to show.
    Failing,  ///< Says that an ad is ready, and then fails to show it.
    Late,     ///< As `Local`, but starts only after the game has stopped waiting for it.
    Silent,   ///< Never starts.
};

/// For help texts and refusals.
inline constexpr std::string_view AdModeNames = "local, empty, failing, late or silent";

/// Absent for a name that is not one of `AdModeNames`.
std::optional<AdMode> ParseAdMode(std::string_view name);

}  // namespace Sdk
