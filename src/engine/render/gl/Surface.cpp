/*
 * Wraps an OpenGL framebuffer that is backed either by a texture or by multisampled renderbuffers
 * for colour and depth. The constructor attaches the storage and checks that the driver accepts
 * it; after that, drawing starts with Bind. Multisampled pixels reach a flat surface or the window
 * through CopyTo, and ReadPixels brings flat ones back to memory. All of this goes through the
 * global framebuffer binding, which each of these calls changes and does not restore.
 */
#include "engine/render/gl/Surface.h"

#include "engine/core/Format.h"
#include "engine/core/UserError.h"

namespace Engine::Gl {
namespace {

/// The most that OpenGL ES 3 promises.
constexpr int SampleCount = 4;

// Fractions are cut off, so 640.9 becomes 640. Storage, viewport, reads and copies all take their
// size from here, which keeps their rectangles equal.
std::pair<int, int> WholePixels(Vec2 size) {
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

}  // namespace

// Leaves the new surface bound. If the check at the end throws, the members built so far are
// destroyed as usual.
Surface::Surface(Vec2 size, Kind kind)
    : size(size),
      framebuffer(Generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }) {
    const auto [width, height] = WholePixels(size);
    // The attaching calls and the completeness check below act on whichever framebuffer is bound,
    // so this has to come first.
    Bind();
    if (kind == Kind::Multisampled) {
        Attach(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F);
    } else {
        picture.emplace(width, height, Texture::Format::Rgba, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->Id(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw UserError(
            Format("The graphics driver cannot draw {}x{} pixels: choose a smaller size", width, height));
}

void Surface::Bind() const {
    const auto [width, height] = WholePixels(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

Image Surface::ReadPixels(bool opaque) const {
    const auto [width, height] = WholePixels(size);
    Image image(width, height);
    Bind();
    // Four bytes a pixel keep every row a multiple of four long, so the default pack alignment
    // adds no padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // Undoes the premultiplied alpha: at alpha 51 the factor is 255 / 51 = 5. Pixels with alpha 0
    // are left alone, as the factor would divide by zero.
    for (Pixel& pixel : image.Pixels())
        if (opaque)
            pixel.a = 255;
        else if (pixel.a > 0)
            pixel = Pixel::From(pixel.ToColor().Shaded(255.0f / pixel.a));
    return image;
}

// The blit averages the samples of a multisampled source into single pixels. OpenGL ES demands
// equal rectangles for that, so it cannot scale on the way.
void Surface::CopyTo(GLuint target) const {
    const auto [width, height] = WholePixels(size);
    Bind();
    // Bind made this surface both the source and the target; this redirects the target alone. The
    // last call below binds the copy for both, while the viewport stays as Bind set it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

// The surface's framebuffer must be bound already. Colour and depth share one sample count,
// without which the framebuffer would be incomplete.
void Surface::Attach(std::optional<Name>& storage, GLenum attachment, GLenum format) {
    const auto [width, height] = WholePixels(size);
    storage.emplace(Generate(glGenRenderbuffers), [](GLuint name) { glDeleteRenderbuffers(1, &name); });
    glBindRenderbuffer(GL_RENDERBUFFER, *storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *storage);
}

}  // namespace Engine::Gl
