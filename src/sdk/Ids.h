#pragma once

#include <string>

namespace Sdk {

/// Sixteen hexadecimal digits that follow from the host's seed and clock and from `purpose`, so that a replay
/// gives the same ones. The game's own random numbers are left alone.
std::string ReplayableId(std::string_view purpose);

/// Sixteen hexadecimal digits that no other run gives, replay or not: for what a server must tell apart.
std::string UniqueId();

}  // namespace Sdk
