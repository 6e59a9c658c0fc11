#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/Surface.h"

namespace Engine {
namespace {

using Gl::Backdrop;
using Gl::Surface;

struct OverlayStream : Subject<Vec2> {};
int Mode() {
    static int m = getenv("AA") ? atoi(getenv("AA")) : 4;
    return m;
}

/// What drawing keeps from frame to frame, and from world to world.
struct Studio {
    DrawQueue queue;
    Gl::ScenePainter painter;
    Gl::Program smoother{Gl::Shaders::ScreenVertex,
                         Format("#define MODE {}\n{}", Mode() % 4, Gl::Shaders::SmoothFragment)};
    std::unique_ptr<Surface> screen;       ///< Stands in for a window.
    std::unique_ptr<Surface> screenDraft;  ///< The main camera's picture, before its edges are smoothed.
    std::unique_ptr<Surface> textureDraft;
};

Studio& GetStudio() {
    return Gl::Context::Local<Studio>();
}

Surface& Fitted(std::unique_ptr<Surface>& surface, Vec2 size, Surface::Kind kind) {
    if (!surface || surface->size != size)
        surface = std::make_unique<Surface>(size, kind);
    return *surface;
}

/// Paints what `camera` sees, or for null the backdrop alone, and leaves it on whatever `bindTarget` binds.
void Film(const Camera* camera, Vec2 size, Backdrop backdrop, std::unique_ptr<Surface>& draftSlot,
          const std::function<void()>& bindTarget) {
    Studio& studio = GetStudio();
    studio.queue.Begin(camera ? camera->GetView(size)
                              : View{.size = size, .halfExtent = {1, 1}, .farClip = 1});
    if (camera)
        for (const Drawable* drawable : Drawable::All())
            if (camera->cullingMask.Contains(drawable->object.GetLayer()))
                drawable->Submit(studio.queue);

    Surface& draft = Fitted(draftSlot, size, Mode() == 4 ? Surface::Kind::Multisampled : Surface::Kind::Deep);
    draft.Bind();
    studio.painter.Paint(studio.queue, backdrop);
    bindTarget();
    Gl::SetOverlayState();
    if (Mode() >= 4) {
        draft.CopyOut();
        bindTarget();
        return;
    }
    glDisable(GL_BLEND);
    studio.smoother.Use();
    studio.smoother.Set("perPixel", Vec2{1, 1} / size);
    draft.Picture().Bind();
    Gl::SetVertexLayout(0, {});
    Gl::DrawTriangles(0, 3);
}

Ref<Camera> CameraOf(const RenderTexture& texture) {
    for (const Ref<Camera>& camera : Camera::All())
        if (camera->targetTexture.get() == &texture)
            return camera;
    return {};
}

}  // namespace

void Renderer::Draw() {
    Gl::Context& context = Gl::Context::Current();
    context.stats = {};
    for (const Ref<Camera>& camera : Camera::All())
        if (camera->targetTexture)
            Refresh(*camera->targetTexture);

    const Vec2 size = CurrentHost().GetScreen().size;
    Film(Camera::Main().Get(), size, Backdrop::Sky, GetStudio().screenDraft, [&] {
        if (context.hasWindow)
            Gl::BindWindow(size);
        else
            Fitted(GetStudio().screen, size, Surface::Kind::Flat).Bind();
    });
    Gl::SetOverlayState();
    World::Local<OverlayStream>().EmitGuarded(size);
}

void Renderer::Finish() {
    Gl::Context::Current();
    glFinish();
}

Image Renderer::Capture() {
    Draw();
    return Gl::ReadPixels(CurrentHost().GetScreen().size);
}

Image Renderer::Capture(const Camera& camera, int width, int height) {
    Surface picture({static_cast<float>(width), static_cast<float>(height)}, Surface::Kind::Flat);
    std::unique_ptr<Surface> draft;
    Film(&camera, picture.size, Backdrop::Sky, draft, [&] { picture.Bind(); });
    return Gl::ReadPixels(picture.size);
}

DrawStats Renderer::Stats() {
    return Gl::Context::Current().stats;
}

Stream<Vec2>& Renderer::Overlay() {
    return World::Local<OverlayStream>();
}

bool Renderer::IsFilmed(const RenderTexture& texture) {
    return static_cast<bool>(CameraOf(texture));
}

void Renderer::Refresh(const RenderTexture& texture) {
    const Ref<Camera> camera = CameraOf(texture);
    if (!camera)
        return texture.surface.reset();
    Surface& surface = Fitted(texture.surface, texture.size, Surface::Kind::Flat);
    Film(camera.Get(), surface.size, Backdrop::Clear, GetStudio().textureDraft, [&] { surface.Bind(); });
    // The interface may show it much smaller than it is.
    surface.Picture().MakeMipmaps();
}

}  // namespace Engine
