#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// One of up to 32 named groups of objects, by which cameras choose what they draw and bodies what they
/// touch.
struct Layer {
    int index = 0;  ///< 0 is "Default".

    /// A name gets its layer the first time that the world hears of it.
    static Layer Named(std::string_view name);

    constexpr std::uint32_t Bit() const { return 1u << index; }
    constexpr bool operator==(const Layer&) const = default;
};

/// A set of layers; empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr LayerMask With(Layer layer) const { return {bits | layer.Bit()}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~layer.Bit()}; }
    constexpr bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
