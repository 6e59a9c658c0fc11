#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Screen {
    Vec2 size{540, 960};            ///< Pixels.
    Rect safeArea{0, 0, 540, 960};  ///< The part that no notch or rounded corner hides.
    float dotsPerInch = 160;
};

struct FramePolicy {
    int framesPerSecond = 60;
    bool verticalSync = false;
    bool keepScreenAwake = false;
};

/// All that a world takes from outside itself. Given the same answers, it plays the same game bit for bit.
class Host {
public:
    virtual ~Host() = default;

    virtual Screen GetScreen() const = 0;
    virtual std::chrono::system_clock::time_point Now() const = 0;
    virtual std::uint64_t Seed() const = 0;
    /// What has happened since the last call, in order.
    virtual std::vector<InputEvent> TakeInput() = 0;

    virtual void SetFramePolicy(FramePolicy policy) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Engine
