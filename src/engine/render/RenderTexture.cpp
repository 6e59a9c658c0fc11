/*
 * Lets a camera's picture serve as a texture. ReadPixels has it drawn afresh at full size, while
 * Bind takes the picture last drawn, at whatever size that was. Without a camera, both fall back
 * to a new Image.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Cached.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Surface.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height)
    : Texture({}, Wrap::Clamp), size{static_cast<float>(width), static_cast<float>(height)} {}

// Defined here because the header only declares Gl::Surface, and deleting one needs the whole
// type.
RenderTexture::~RenderTexture() = default;

Image RenderTexture::ReadPixels() const {
    Renderer::Refresh(*this, size);
    if (!surface)
        return Image(static_cast<int>(size.x), static_cast<int>(size.y));
    return surface->ReadPixels(false);
}

void RenderTexture::Bind() const {
    // The surface remains after its camera has gone until the next Refresh, so both are checked.
    if (surface && Renderer::IsFilmed(*this))
        surface->Picture().Bind();
    else
        Cached([] { return Texture::From(Image(1, 1), Wrap::Clamp); })->Bind();
}

}  // namespace Engine
