#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Gl.h"

#include <optional>

namespace Engine::Gl {

/// Something to draw on other than the window.
class Surface {
public:
    enum class Kind {
        Flat,         ///< A picture alone.
        Multisampled  ///< Four samples a pixel, with depth. It has no picture, and must be copied to be seen.
    };

    Surface(Vec2 size, Kind kind);

    const Vec2 size;

    /// Draws go here from now on, and reads come from here.
    void Bind() const;
    /// Both leave the copy bound. It must be of the same size.
    void CopyTo(const Surface& other) const { CopyTo(other.framebuffer); }
    void CopyToWindow() const { CopyTo(0); }
    /// Of a flat one. The pixels have straight alpha, unless they are to be `opaque` whatever it holds.
    Image ReadPixels(bool opaque) const;
    Texture& Picture() { return *picture; }

private:
    void CopyTo(GLuint target) const;
    void Attach(std::optional<Name>& storage, GLenum attachment, GLenum format);

    Name framebuffer;
    std::optional<Texture> picture;
    std::optional<Name> colorSamples, depth;
};

}  // namespace Engine::Gl
