/*
 * Hands out layer indices by name from a table that belongs to the world, so the same name gives
 * the same layer throughout it.
 */
#include "engine/scene/Layer.h"

#include "engine/core/World.h"

namespace Engine {

// The index is the name's place in the table. A new name is found at names.size(), which is just
// where it is then appended.
Layer Layer::Named(std::string_view name) {
    struct Table {
        std::vector<std::string> names{"Default"};
    };
    auto& names = World::Local<Table>().names;

    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // The mask has 4 * 8 = 32 bits, so index 32 arises only when the table is full and the name is
    // not in it. Known names still resolve then.
    if (index == 8 * sizeof(LayerMask::bits))
        throw std::length_error(Format("no layer is left for \"{}\"", name));
    if (index == names.size())
        names.emplace_back(name);
    return {static_cast<int>(index)};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask.With(Layer::Named(name));
    return mask;
}

}  // namespace Engine
