#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/QuadList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/gl/Surface.h"

namespace Engine {
namespace {

using Gl::Backdrop;
using Gl::Surface;

struct OverlayStream : Subject<QuadList&> {};

/// What drawing keeps from frame to frame, and from world to world.
struct Studio {
    DrawQueue queue;
    QuadList overlay;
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

/// Queues what `camera` sees; for null, nothing.
void Gather(const Camera* camera, Vec2 size) {
    DrawQueue& queue = GetStudio().queue;
    queue.Begin(camera ? camera->GetView(size) : View{.size = size, .halfExtent = {1, 1}, .farClip = 1});
    if (camera)
        for (const Drawable* drawable : Drawable::All())
            if (camera->cullingMask.Contains(drawable->object.GetLayer()))
                drawable->Submit(queue);
}

/// Puts what is queued on `picture`, and leaves that bound.
void Film(Backdrop backdrop, std::unique_ptr<Surface>& samples, Surface& picture) {
    Studio& studio = GetStudio();
    Fitted(samples, picture.size, Surface::Kind::Multisampled).Bind();
    studio.painter.Paint(studio.queue, backdrop);
    samples->CopyTo(picture);
}

/// In halves, so that a picture that swells and shrinks is not made anew in every frame.
Vec2 SizeNeeded(const RenderTexture& texture, const QuadList& overlay) {
    constexpr float Smallest = 32;
    const float shown = std::max(overlay.LargestShowing(texture), Smallest);
    Vec2 size = texture.Size();
    while (std::min(size.x, size.y) / 2 >= shown)
        size = size / 2;
    return size;
}

std::array<float, 16> PixelsToClipSpace(Vec2 size) {
    return {2 / size.x, 0, 0, 0, 0, 2 / size.y, 0, 0, 0, 0, 0, 0, -1, -1, 0, 1};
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
    Studio& studio = GetStudio();
    studio.overlay.Clear();
    World::Local<OverlayStream>().EmitGuarded(studio.overlay);
    for (const Ref<Camera>& camera : Camera::All())
        if (camera->targetTexture)
            Refresh(*camera->targetTexture, SizeNeeded(*camera->targetTexture, studio.overlay));

    // Samples can only be averaged into a surface of their own format, which a window need not have.
    Surface& screen = Fitted(studio.screen, CurrentHost().GetScreen().size, Surface::Kind::Flat);
    Gather(Camera::Main().Get(), screen.size);
    // What is new is drawn even unseen, so that the wait for the driver comes behind the loading cover.
    if (studio.overlay.Hides({0, 0, screen.size.x, screen.size.y}) && studio.painter.IsReadyFor(studio.queue))
        screen.Bind();
    else
        Film(Backdrop::Sky, studio.screenSamples, screen);

    Gl::SetOverlayState();
    studio.overlay.Draw(PixelsToClipSpace(screen.size));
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
    Gather(&camera, picture.size);
    Film(Backdrop::Sky, samples, picture);
    return picture.ReadPixels(true);
}

DrawStats Renderer::Stats() {
    return Gl::Context::Current().stats;
}

Stream<QuadList&>& Renderer::Overlay() {
    return World::Local<OverlayStream>();
}

bool Renderer::IsFilmed(const RenderTexture& texture) {
    return static_cast<bool>(CameraOf(texture));
}

void Renderer::Refresh(const RenderTexture& texture, Vec2 size) {
    const Ref<Camera> camera = CameraOf(texture);
    if (!camera)
        return texture.surface.reset();
    Surface& surface = Fitted(texture.surface, size, Surface::Kind::Flat);
    Gather(camera.Get(), size);
    Film(Backdrop::Clear, GetStudio().textureSamples, surface);
}

}  // namespace Engine
