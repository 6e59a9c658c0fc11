#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <map>

namespace Engine {

/// Gathers what one camera is to draw into as few batches as can be, leaving out what it cannot see.
class DrawQueue {
public:
    struct MeshCopy {
        Affine placement;
        Pixel tint;
    };

    struct Sphere {
        Vec3 center;
        float radius;
        Quat rotation;
        Pixel tint;
    };

    /// One draw call: copies of a mesh, or loose quads, or spheres.
    struct Batch {
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        bool isMirrored = false;
        std::vector<MeshCopy> copies;
        std::vector<Vertex> quads;
        std::vector<Sphere> spheres;
        float distance = 0;  ///< Ahead of the eye, of the nearest thing in it.
    };

    using Painter = std::function<void(const View&)>;

    View view;

    void AddMesh(const Mesh& mesh, const Material& material, const Affine& placement, Color tint = {});
    void AddSphere(const Material& material, Vec3 center, float radius, Quat rotation, Color tint = {});
    /// Four corners in world space, clockwise as seen from the front.
    void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
    /// For what has a shader of its own. `paint` is called after all else is drawn, with depth tested but not
    /// written, no faces culled, and premultiplied blending.
    void AddPainter(Painter paint) { painters.push_back(std::move(paint)); }

    /// Empties it for another view, keeping its memory.
    void Begin(const View& next);
    /// In the order they were begun.
    std::span<Batch> Batches() { return {batches.data(), batchCount}; }
    std::span<const Painter> Painters() const { return painters; }

private:
    enum class Kind { Copies, MirroredCopies, Quads, Spheres };
    using Key = std::tuple<const Material*, const Mesh*, Kind>;

    void AddLooseQuad(const Mesh& mesh, const Material& material, const Affine& placement, Color tint,
                      float distance);
    Batch& BatchFor(const Material& material, const Mesh* mesh, Kind kind, float distance);

    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::map<Key, std::size_t> batchIndexes;
    std::vector<Painter> painters;
};

}  // namespace Engine
