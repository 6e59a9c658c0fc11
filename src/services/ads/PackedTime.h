// A moment as the stored settings hold it: the decimal text of a signed 64-bit number whose low 62 bits count
// ticks of UTC since the start of the year 1, and whose top bit marks a local time.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace GameAssets::Scripts::Vantor::PackedTime {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::sys_time<Ticks>;

Moment Now();
std::string Encode(Moment moment);
/// Absent for a text that is no 64-bit integer.
std::optional<Moment> Decode(std::string_view text);

}  // namespace GameAssets::Scripts::Vantor::PackedTime
