#pragma once

#include "engine/render/Texture.h"

namespace Engine {

namespace Gl {
class Surface;
}

/// What a camera draws into when it does not draw to the screen. It is clear wherever nothing was drawn, and
/// all over while its camera is off.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    Vec2 Size() const override { return size; }
    /// What its camera sees now.
    Image ReadPixels() const override;
    void Bind() const override;

private:
    friend class Renderer;

    Vec2 size;
    mutable std::unique_ptr<Gl::Surface> surface;  ///< Absent until a camera has drawn into it.
};

}  // namespace Engine
