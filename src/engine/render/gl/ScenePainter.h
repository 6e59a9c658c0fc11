#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Gl.h"

namespace Engine::Gl {

enum class Backdrop { Sky, Clear };

/// Paints what a camera has gathered onto the bound surface, which must be multisampled. Over the sky,
/// the alpha that it leaves means nothing.
class ScenePainter {
public:
    void Paint(DrawQueue& queue, Backdrop backdrop);
    /// Whether it has every shader and texture that this would take.
    bool IsReadyFor(DrawQueue& queue) const;

private:
    using Batch = DrawQueue::Batch;

    enum class Shape { Sky, Mesh, Sphere };

    struct Variant {
        Shape shape;
        bool isSolid = false, isTextured = false, isGlossy = false;

        auto operator<=>(const Variant&) const = default;
    };

    struct Shader {
        explicit Shader(Variant variant);

        Program program;
        std::uint64_t pass = 0;  ///< The last whose view it has been given.
    };

    static Variant VariantFor(const Batch& batch);

    void PaintBackdrop(Backdrop backdrop);
    void PaintBatch(Batch& batch);
    void PaintMeshes(const Batch& batch);
    void PaintSpheres(Batch& batch);
    const Program& Use(Variant variant);
    const Program& Use(const Batch& batch);
    void SetView(const Program& program) const;

    std::map<Variant, Shader> shaders;
    Buffer vertices, copies;
    std::vector<Batch*> sorted;
    std::vector<DrawQueue::Sphere> sphereCorners;
    View view;
    std::uint64_t pass = 0;
};

/// How flat things are drawn over a scene: no depth test, no faces culled, premultiplied blending.
void SetOverlayState();

}  // namespace Engine::Gl
