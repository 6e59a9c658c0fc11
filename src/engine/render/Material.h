#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

enum class Blend { Opaque, Transparent, Additive };

/// How a surface looks. Its colour is the product of `color`, the texture, the mesh's own colours and the
/// renderer's tint. Materials are shared: changing one changes everything that wears it, and all that wears
/// the same material on the same mesh is drawn in one go.
struct Material {
    Color color;                       ///< "_BaseColor". When opaque, alpha below 1 fades it into the sky.
    std::shared_ptr<Texture> texture;  ///< "_Texture"; none by default.
    Vec2 tiling{1, 1};                 ///< Repeats of the texture to one unit of the mesh's coordinates.
    Vec2 scroll;                       ///< Repeats a second by which the texture travels over the surface.
    bool isLit = true;
    float gloss = 0.35f;        ///< Strength of the highlight, from matt 0 to wet 1.
    Color glow = Color::Black;  ///< Added after the lighting.
    Blend blend = Blend::Opaque;
    int order = 0;  ///< What is not opaque is drawn by rising order, then from far to near.
    bool isTwoSided = false;
    bool isHazy = true;         ///< Fades into the sky with distance.
    bool showsThrough = false;  ///< Seen even behind solid things.
    Color skyTop;               ///< "_Color1", of a material used as the sky.
    Color skyBottom;            ///< "_Color2".

    /// Make({.color = red, .gloss = 1}) for a new one, Make(*other) for a copy.
    static std::shared_ptr<Material> Make(Material values) {
        return std::make_shared<Material>(std::move(values));
    }
    /// The world's plain white plastic, for meshes that carry their own colours. Not to be changed.
    static std::shared_ptr<Material> Plastic();

    /// These throw for a name that is not among those above.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
};

}  // namespace Engine
