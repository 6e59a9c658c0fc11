#pragma once

#include "engine/render/Image.h"
#include "engine/streams/Stream.h"

namespace Engine {

class Camera;
class QuadList;
class RenderTexture;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the current world: the cameras that have target textures, then the main camera, then the overlay.
/// It draws to the window if one is open, and otherwise to a picture in memory, which needs no display. Both
/// throw `UserError` on a machine without OpenGL ES 3.
class Renderer {
public:
    /// Draws a frame, at the size of the host's screen.
    static void Draw();
    /// Waits until what has been drawn is really finished: for timing it.
    static void Finish();
    /// Draws a frame and gives its pixels.
    static Image Capture();
    /// What one camera sees, over the sky and with no overlay.
    static Image Capture(const Camera& camera, int width, int height);
    /// Of the last frame drawn, overlay included.
    static DrawStats Stats();

    /// For the canvas. Emitted first in every drawn frame, to be filled with what lies over the scene, in
    /// pixels. What that hides is not drawn, and a camera's texture is drawn no finer than it is shown there.
    static Stream<QuadList&>& Overlay();

private:
    friend class RenderTexture;

    static bool IsFilmed(const RenderTexture& texture);
    static void Refresh(const RenderTexture& texture, Vec2 size);
};

}  // namespace Engine
