#pragma once

#include "engine/host/Host.h"

namespace Engine {

class World;

/// A host with no display and a clock that moves only when a frame is run: for tests and tools.
class VirtualHost : public Host {
public:
    Screen screen;
    std::uint64_t seed = 1;
    std::chrono::system_clock::time_point now{std::chrono::seconds(1'800'000'000)};
    FramePolicy framePolicy;
    std::vector<std::string> openedUrls;

    /// Sets the screen's size, all of it safe.
    void Resize(Vec2 size);
    /// Queues an event for the next frame.
    void Send(InputEvent event);
    /// Runs one frame of 1/60 s.
    void RunFrame(World& world);
    /// Runs one frame that took that long to come.
    void RunFrame(World& world, float seconds);

    Screen GetScreen() const override { return screen; }
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::uint64_t Seed() const override { return seed; }
    std::vector<InputEvent> TakeInput() override;
    void SetFramePolicy(FramePolicy policy) override { framePolicy = policy; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

private:
    std::vector<InputEvent> input;
};

}  // namespace Engine
