#pragma once

#include "engine/host/Host.h"

#include <memory>
#include <optional>

namespace Engine {

class Image;
class World;

/// A real window, with a mouse or a touch screen, on the real clock. It must outlive its worlds.
class WindowHost : public Host {
public:
    /// Without a `size` it is 9:16 and as tall as suits the desktop. Throws `UserError` when there is no
    /// display or no OpenGL ES 3.
    explicit WindowHost(const std::string& title, std::optional<Vec2> size = {});
    ~WindowHost() override;

    /// False once the player has closed the window, or the program has been asked to end.
    bool IsOpen() const;
    /// Waits until the next frame is due, runs it and shows it.
    void RunFrame(World& world);

    void SetIcon(const Image& icon);

    /// Shows `text` in a box of its own, and waits for the player to close it. Where no display can be opened
    /// it does nothing.
    static void ShowMessage(const std::string& title, const std::string& text);

    Screen GetScreen() const override;
    std::chrono::system_clock::time_point Now() const override;
    std::uint64_t Seed() const override;
    std::vector<InputEvent> TakeInput() override;
    void SetFramePolicy(FramePolicy policy) override;
    void OpenUrl(const std::string& url) override;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Engine
