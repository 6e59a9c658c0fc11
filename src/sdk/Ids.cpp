/*
 * Makes identifiers of sixteen digits, either repeatable or drawn from the system.
 */
#include "sdk/Ids.h"

#include "engine/core/World.h"
#include "engine/math/Random.h"

#include <random>

namespace Sdk {

using namespace Engine;

std::string ReplayableId(std::string_view purpose) {
    std::uint64_t bits = CurrentHost().Seed() ^ CurrentHost().Now().time_since_epoch().count();
    // Scrambles after each letter, so that their order counts too: "ab" and "ba" part ways.
    for (const char letter : purpose)
        bits = RandomGenerator(bits + letter).Bits();
    return Format("{:016x}", bits);
}

std::string UniqueId() {
    std::random_device device;
    return Format("{:08x}{:08x}", device(), device());
}

}  // namespace Sdk
