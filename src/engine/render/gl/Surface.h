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
        Deep,         ///< A picture with depth.
        Multisampled  ///< Four samples a pixel, with depth. It has no picture, and must be copied to be seen.
    };

    Surface(Vec2 size, Kind kind);

    const Vec2 size;

    /// Draws go here from now on, and reads come from here.
    void Bind() const;
    /// Onto whatever draws go to, which must be of the same size.
    void CopyOut() const;
    Texture& Picture() { return *picture; }

private:
    void Attach(std::optional<Name>& storage, GLenum attachment, GLenum format, int samples);

    Name framebuffer;
    std::optional<Texture> picture;
    std::optional<Name> colorSamples, depth;
};

/// Draws go to the window from now on.
void BindWindow(Vec2 size);
/// Of what is bound, with straight alpha.
Image ReadPixels(Vec2 size);

}  // namespace Engine::Gl
