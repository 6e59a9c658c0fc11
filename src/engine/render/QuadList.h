#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <optional>

namespace Engine {

/// Unlit, translucent quads that are drawn in the order they were added: what widgets and text come down to.
/// Neighbours that share a `Style` are one draw call.
class QuadList {
public:
    enum class Shading {
        Flat,
        Textured,
        DistanceField  ///< Shows where the texture's red is above the corner's `threshold`.
    };

    /// What one step of a distance field's red, from 0 to 1, measures in texels.
    static constexpr float DistanceRange = 20;

    struct Style {
        Shading shading = Shading::Flat;
        const Texture* texture = nullptr;  ///< Must last until the list is drawn.

        bool operator==(const Style&) const = default;
    };

    struct Corner {
        Vec3 position;
        Pixel color;
        Vec2 uv;
        float threshold = 0;
    };

    std::optional<Rect> clip;  ///< Pixels; holds for the quads that are added from now on.

    /// The corners go round it. Two may coincide, for a triangle.
    void Add(const Style& style, const std::array<Corner, 4>& quad);
    void Clear();

    std::span<const Corner> Corners() const { return corners; }
    /// Whether one opaque quad lies over all of `area`.
    bool Hides(Rect area) const;
    /// The size that the whole of `texture` would have where it is shown largest; 0 if it is not shown.
    float LargestShowing(const Texture& texture) const;

    /// `clipMatrix` takes the positions to clip space. Premultiplied blending must be on.
    void Draw(const std::array<float, 16>& clipMatrix) const;

private:
    struct Batch {
        Style style;
        std::optional<Rect> clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    std::span<const Corner> CornersOf(const Batch& batch) const {
        return Corners().subspan(4 * batch.firstQuad, 4 * batch.quadCount);
    }

    std::vector<Corner> corners;
    std::vector<Batch> batches;
};

}  // namespace Engine
