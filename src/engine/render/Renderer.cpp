#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/gl/Surface.h"

namespace Engine {
namespace {

using Gl::Backdrop;
using Gl::Surface;

struct OverlayStream : Subject<Vec2> {};

/// What drawing keeps from frame to frame, and from world to world.
struct Studio {
    DrawQueue queue;
    Gl::ScenePainter painter;
    std::unique_ptr<Surface> screen;
    /// What cameras draw on. Its samples are averaged into their picture, which is what smooths the edges.
    std::unique_ptr<Surface> screenSamples, textureSamples;
};

Studio& GetStudio() {
    return Gl::Context::Local<Studio>();
}

Surface& Fitted(std::unique_ptr<Surface>& surface, Vec2 size, Surface::Kind kind) {
    if (!surface || surface->size != size)
        surface = std::make_unique<Surface>(size, kind);
    return *surface;
}

/// Puts what `camera` sees, or for null the backdrop alone, on `picture`, and leaves that bound.
void Film(const Camera* camera, Backdrop backdrop, std::unique_ptr<Surface>& samples, Surface& picture) {
    Studio& studio = GetStudio();
    studio.queue.Begin(camera ? camera->GetView(picture.size)
                              : View{.size = picture.size, .halfExtent = {1, 1}, .farClip = 1});
    if (camera)
        for (const Drawable* drawable : Drawable::All())
            if (camera->cullingMask.Contains(drawable->object.GetLayer()))
                drawable->Submit(studio.queue);

    Fitted(samples, picture.size, Surface::Kind::Multisampled).Bind();
    studio.painter.Paint(studio.queue, backdrop);
    samples->CopyTo(picture);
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

    // Samples can only be averaged into a surface of their own format, which a window need not have.
    Surface& screen = Fitted(GetStudio().screen, CurrentHost().GetScreen().size, Surface::Kind::Flat);
    Film(Camera::Main().Get(), Backdrop::Sky, GetStudio().screenSamples, screen);
    Gl::SetOverlayState();
    World::Local<OverlayStream>().EmitGuarded(screen.size);
    if (context.hasWindow) {
        Gl::SetOverlayState();
        screen.CopyToWindow();
    }
}

void Renderer::Finish() {
    Gl::Context::Current();
    glFinish();
}

Image Renderer::Capture() {
    Draw();
    return GetStudio().screen->ReadPixels(true);
}

Image Renderer::Capture(const Camera& camera, int width, int height) {
    Surface picture({static_cast<float>(width), static_cast<float>(height)}, Surface::Kind::Flat);
    std::unique_ptr<Surface> samples;
    Film(&camera, Backdrop::Sky, samples, picture);
    return picture.ReadPixels(true);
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
    Film(camera.Get(), Backdrop::Clear, GetStudio().textureSamples, surface);
    // The interface may show it much smaller than it is.
    surface.Picture().MakeMipmaps();
}

}  // namespace Engine
