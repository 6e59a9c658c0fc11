#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A short sound in one channel.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;  ///< Samples per second.

    std::string name;
    std::vector<float> samples;  ///< From -1 to 1.

    float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }
};

}  // namespace Engine
