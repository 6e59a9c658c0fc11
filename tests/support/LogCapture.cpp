/*
 * Takes over the log's output for as long as the object lives, storing lines under a mutex because
 * they may come from several threads. The destructor ends the redirection before it reads the
 * lines.
 */
#include "support/LogCapture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace Engine {

LogCapture::LogCapture() {
    Log::Redirect([this](Log::Level, std::string_view line) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::Redirect({});
    constexpr std::size_t MostShown = 60;
    // With 75 lines the loop starts at 75 - 60 = 15; with 20 it starts at 0, as the min keeps the
    // unsigned subtraction from wrapping.
    if (testing::Test::HasFailure())
        for (std::size_t i = lines.size() - std::min(lines.size(), MostShown); i < lines.size(); ++i)
            std::cerr << "log: " << lines[i] << '\n';
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace Engine
