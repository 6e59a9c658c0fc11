/*
 * Runs the game in an SDL window with an OpenGL ES 3 context. `RunFrame` waits for the frame's
 * time, turns SDL's events into the engine's own in a queue, and runs the world, which empties
 * that queue through `TakeInput`; then it draws and swaps. Mouse and touch both end in
 * `AddFinger`, which converts window positions to screen pixels. `State` holds the SDL objects,
 * and its member order decides the order in which they are made and destroyed.
 */
#include "engine/host/WindowHost.h"

#include "engine/core/UserError.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Context.h"

#include <SDL.h>

#include <map>
#include <random>
#include <thread>
#include <utility>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Phase = FingerEvent::Phase;

constexpr Vec2 PreferredSize{540, 960}, SmallestSize{180, 240};

/// The video system, for as long as this lives.
struct Video {
    Video() {
        // Otherwise every touch would come a second time as a click, and every click as a touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing.
        const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
        // A driver chosen in the environment wins. The hint has to be set before the video system
        // starts, which is when SDL picks its driver.
        if (!SDL_getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasDisplay                     ? "kmsdrm"
                                              : SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland"
                                                                              : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw UserError(
                "There is no display to open a window on: start the game from a desktop, or set DISPLAY");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Portrait, and short enough to leave room for a title bar.
Vec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return PreferredSize;
    // Shrinks but does not enlarge. With 900 usable units of height the factor is 0.9 * 900 / 960
    // = 0.84, giving about 455 by 810; with 1080 it would be 1.01 and is held at 1.
    return PreferredSize * std::min(1.0f, 0.9f * static_cast<float>(desktop.h) / PreferredSize.y);
}

[[noreturn]] void RefuseDriver() {
    throw UserError(
        Format("Cannot draw with OpenGL ES 3 ({}): update the graphics driver, or install libgl1-mesa-dri",
               SDL_GetError()));
}

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
    // SDL takes these attributes into account when it makes the window and the context, so they
    // must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
        static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        RefuseDriver();
    SDL_SetWindowMinimumSize(window, static_cast<int>(SmallestSize.x), static_cast<int>(SmallestSize.y));
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    Gl::Context::EndOffscreen();
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        RefuseDriver();
    return context;
}

std::optional<Key> EditingKey(SDL_Keysym key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE: return Key::Escape;
    // Without Ctrl the letter is ordinary typing and arrives as SDL_TEXTINPUT instead.
    case SDLK_a: return key.mod & KMOD_CTRL ? std::optional(Key::SelectAll) : std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

struct WindowHost::State {
    State(const std::string& title, std::optional<Vec2> size)
        : window(OpenWindow(title, size.value_or(SizeForDesktop())), SDL_DestroyWindow),
          handle(OpenContext(window.get()), SDL_GL_DeleteContext) {}

    float WaitForFrame();
    void Measure();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(Phase phase, int x, int y);
    void HandleTouch(Phase phase, const SDL_TouchFingerEvent& touch);
    void AddFinger(Phase phase, Vec2 fromTopLeft, int finger);

    // Members are made in this order and destroyed in reverse. Video must come first, as choosing
    // the size and opening the window need it, and the GL context must go before its window.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> handle;
    Gl::Context context{true};

    Screen screen;
    Vec2 windowSize;  ///< In the desktop's units, which on a dense display are larger than pixels.
    FramePolicy policy;
    Clock::time_point frameDue = Clock::now(), lastFrame = frameDue;
    std::uint64_t seed = std::random_device()();
    std::vector<InputEvent> input;
    // Numbers the touches that are now down, by device and finger. Numbers start at 1, because the
    // mouse is finger 0.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerNumbers;
    int touchCount = 0;
    bool isMouseDown = false;
    bool isOpen = true;
};

/// Gives the seconds since the last frame.
float WindowHost::State::WaitForFrame() {
    // At least one frame a second, so that a policy of 0 cannot divide by zero. At 60 the period
    // is 16,666,666 ns.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(1, policy.framesPerSecond);
    // Returns at once when the time has already passed. If a frame due at 100 ms wakes at 350 ms,
    // the next is due at 350 ms, not at 117 ms.
    std::this_thread::sleep_until(frameDue);
    const Clock::time_point now = Clock::now();
    // Frames keep to a steady beat, but after a stall the beat starts afresh rather than racing to catch up.
    frameDue = std::max(frameDue + period, now);
    // Measures between actual wake-ups, not due times, so the world is told of a stall in full.
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

void WindowHost::State::Measure() {
    const auto read = [this](void (*get)(SDL_Window*, int*, int*)) {
        int width = 0, height = 0;
        get(window.get(), &width, &height);
        // At least 1 each way, which keeps the divisions by `windowSize` here and in HandleMouse
        // from dividing by zero.
        return Vec2{static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    };
    windowSize = read(SDL_GetWindowSize);
    screen.size = read(SDL_GL_GetDrawableSize);
    screen.safeArea = {0, 0, screen.size.x, screen.size.y};
    // Scales the default 160 by the pixels in a window unit: a window 540 units wide with 1080
    // pixels gives 320.
    screen.dotsPerInch = Screen().dotsPerInch * screen.size.x / windowSize.x;
}

void WindowHost::State::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: isOpen = false; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                        event.button.y);
        break;
    case SDL_MOUSEMOTION: HandleMouse(Phase::Move, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: HandleTouch(Phase::Down, event.tfinger); break;
    case SDL_FINGERMOTION: HandleTouch(Phase::Move, event.tfinger); break;
    case SDL_FINGERUP: HandleTouch(Phase::Up, event.tfinger); break;
    case SDL_TEXTINPUT: input.emplace_back(TextEvent{event.text.text}); break;
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = EditingKey(event.key.keysym))
            input.emplace_back(*key);
        break;
    }
}

void WindowHost::State::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Measure();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        input.emplace_back(FocusEvent{true});
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.emplace_back(FocusEvent{false});
        // Fingers and button held at this moment are forgotten, so their later moves and releases
        // are dropped. The world cancels its own fingers when it gets the FocusEvent, and a new
        // press starts afresh.
        fingerNumbers.clear();
        isMouseDown = false;
    }
}

void WindowHost::State::HandleMouse(Phase phase, int x, int y) {
    // Drops a press while already down, and a move or release while up. Hovering therefore yields
    // no events, nor does the end of a press that began before the focus was lost.
    if (isMouseDown == (phase == Phase::Down))
        return;
    isMouseDown = phase != Phase::Up;
    // The half puts the point in the middle of its unit. Dividing by the window's size gives a
    // share, the form in which SDL reports touches already.
    AddFinger(phase, Vec2{x + 0.5f, y + 0.5f} / windowSize, 0);
}

void WindowHost::State::HandleTouch(Phase phase, const SDL_TouchFingerEvent& touch) {
    // A laptop's touch pad reports fingers too, at places that have nothing to do with the window.
    if (phase == Phase::Down && SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
        SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        fingerNumbers[{touch.touchId, touch.fingerId}] = ++touchCount;
    // A touch without a number is ignored: one from a touch pad, or one that was down when the
    // focus went.
    const auto finger = fingerNumbers.find({touch.touchId, touch.fingerId});
    if (finger == fingerNumbers.end())
        return;
    AddFinger(phase, {touch.x, touch.y}, finger->second);
    // Erased after the event is queued. The next touch gets a new number even if SDL reuses the
    // finger's id.
    if (phase == Phase::Up)
        fingerNumbers.erase(finger);
}

/// `fromTopLeft` is in shares of the window.
void WindowHost::State::AddFinger(Phase phase, Vec2 fromTopLeft, int finger) {
    // SDL counts y from the top and the engine from the bottom. On a 540 by 960 screen, the share
    // (0.25, 0.25) becomes (135, 720).
    input.emplace_back(FingerEvent{phase, Vec2{fromTopLeft.x, 1 - fromTopLeft.y} * screen.size, finger});
}

WindowHost::WindowHost(const std::string& title, std::optional<Vec2> size)
    : state(std::make_unique<State>(title, size)) {
    // Measured here, since a world may ask for the screen before a size event has come.
    state->Measure();
    // Named in full because virtual dispatch does not reach overrides of a derived class during
    // construction. It needs the GL context that State has just made current, as the swap interval
    // belongs to that context.
    WindowHost::SetFramePolicy({});
    SDL_StartTextInput();
}

// Defined here, where State is complete, as the unique_ptr must be able to delete it.
WindowHost::~WindowHost() = default;

bool WindowHost::IsOpen() const {
    return state->isOpen;
}

void WindowHost::RunFrame(World& world) {
    // The wait comes before the polling, so that the frame sees input that arrived during the
    // sleep.
    const float seconds = state->WaitForFrame();
    for (SDL_Event event; SDL_PollEvent(&event);)
        state->Handle(event);
    world.Frame(seconds);
    // The world has already run its frame; a window that cannot be seen only goes without drawing
    // and swapping.
    if (SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return;
    Renderer::Draw();
    SDL_GL_SwapWindow(state->window.get());
}

void WindowHost::SetIcon(const Image& icon) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The icon is an extra: on failure the window keeps the one it has.
    if (!surface)
        return;
    for (int row = 0; row < icon.Height(); ++row) {
        // The image's rows run from the bottom up and the surface's from the top down, so with 64
        // rows, surface row 0 takes image row 63. Rows are copied singly because `pitch` may be
        // wider than the pixels.
        const auto pixels = icon.Pixels().subspan((icon.Height() - 1 - row) * icon.Width(), icon.Width());
        SDL_memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch, pixels.data(),
                   pixels.size_bytes());
    }
    SDL_SetWindowIcon(state->window.get(), surface.get());
}

void WindowHost::ShowMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Screen WindowHost::GetScreen() const {
    return state->screen;
}

std::chrono::system_clock::time_point WindowHost::Now() const {
    return std::chrono::system_clock::now();
}

std::uint64_t WindowHost::Seed() const {
    return state->seed;
}

std::vector<InputEvent> WindowHost::TakeInput() {
    // Hands over the queue and leaves it empty, so the same event does not reach two frames.
    return std::exchange(state->input, {});
}

void WindowHost::SetFramePolicy(FramePolicy policy) {
    state->policy = policy;
    SDL_GL_SetSwapInterval(policy.verticalSync ? 1 : 0);
    (policy.keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void WindowHost::OpenUrl(const std::string& url) {
    // A failure is only logged, and the game goes on.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(Format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace Engine
