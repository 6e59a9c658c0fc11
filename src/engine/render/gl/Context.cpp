/*
 * Keeps track of the one OpenGL context in use, and makes one without a display when there is
 * none. A `Context` makes itself current when built and steps down when destroyed, and `Current`
 * fills the gap on demand. Each gets a new number, by which a `Name` knows whether its object's
 * context is still the current one.
 */
#include "engine/render/gl/Context.h"

#include "engine/core/UserError.h"
#include "engine/render/gl/Gl.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <optional>

namespace Engine::Gl {
namespace {

Context* current = nullptr;
int currentId = 0;

bool IsSoftwareDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

class OffscreenContext {
public:
    OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        const EGLint version[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            handle = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        // With no surface there is no default framebuffer, so pictures must be drawn into
        // framebuffer objects.
        if (handle == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, handle))
            throw UserError("Cannot draw without OpenGL ES 3: install libegl-mesa0 and libgl1-mesa-dri");
        // This has to come last, as the constructor asks the driver for its name, which takes a
        // current context.
        context.emplace(false);
    }

    ~OffscreenContext() {
        // What the painters keep must go while the EGL context can still delete it.
        context.reset();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, handle);
    }

private:
    EGLDisplay display;
    EGLContext handle = EGL_NO_CONTEXT;
    std::optional<Context> context;
};

/// Never destroyed, since by the time that statics are, the driver may have destroyed its own.
std::optional<OffscreenContext>& Offscreen() {
    // A union neither makes nor destroys its member by itself, so the constructor does the first
    // and nothing does the second at exit.
    static union Keeper {
        Keeper() : offscreen() {}
        ~Keeper() {}
        std::optional<OffscreenContext> offscreen;
    } keeper;
    return keeper.offscreen;
}

}  // namespace

Context::Context(bool hasWindow) : hasWindow(hasWindow), isSoftware(IsSoftwareDriver()) {
    static int madeCount = 0;
    current = this;
    currentId = ++madeCount;
    // Rows come tightly packed. The default alignment of 4 would skew one-byte pixels in widths
    // such as 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

Context::~Context() {
    // Comes before the number is reset, or the names held in here would take their context for
    // gone and delete nothing.
    locals.clear();
    current = nullptr;
    currentId = 0;
}

Context& Context::Current() {
    if (!current)
        Offscreen().emplace();
    return *current;
}

void Context::EndOffscreen() {
    Offscreen().reset();
}

int Context::CurrentId() {
    return currentId;
}

}  // namespace Engine::Gl
