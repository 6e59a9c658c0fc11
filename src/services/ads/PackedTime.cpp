/*
 * Converts between moments and the decimal text of a tagged tick count.
 */
#include "services/ads/PackedTime.h"

#include "engine/core/Time.h"

#include <charconv>
#include <limits>

namespace GameAssets::Scripts::Vantor::PackedTime {
namespace {

constexpr Moment Origin = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr std::int64_t TickBits = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t LocalBit = std::numeric_limits<std::int64_t>::min();

}  // namespace

Moment Now() {
    return std::chrono::floor<Ticks>(Engine::Time::Now());
}

std::string Encode(Moment moment) {
    // The tag makes the number negative: 5 ticks become -9223372036854775803, and the mask in
    // `Decode` brings back 5.
    return std::to_string((moment - Origin).count() | LocalBit);
}

std::optional<Moment> Decode(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // Parsing stops at the first stray character, so the end is checked too: `12x` would otherwise
    // pass as 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return Origin + Ticks(packed & TickBits);
}

}  // namespace GameAssets::Scripts::Vantor::PackedTime
