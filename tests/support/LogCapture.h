#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Keeps the log while it lives, and prints it if the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines contain `text`.
    int Count(std::string_view text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace Engine
