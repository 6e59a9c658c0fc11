/*
 * Sends each line to the sink or to standard error under one lock, and counts faults per world. A
 * reported fault is logged as an error as well.
 */
#include "engine/core/Log.h"

#include "engine/core/World.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex mutex;
Sink redirection;

void Write(Level level, std::string_view prefix, std::string_view message) {
    // Held while the sink runs too, so a sink must not log: the mutex is not recursive.
    const std::lock_guard lock(mutex);
    if (redirection)
        redirection(level, message);
    else
        std::fputs(Format("{}{}\n", prefix, message).c_str(), stderr);
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    Write(Level::Error, "error: ", message);
}

void Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    redirection = std::move(sink);
}

}  // namespace Engine::Log

namespace Engine::Faults {
namespace {

// World::Local is asked by type, so the count needs a type of its own.
struct Tally {
    int count = 0;
};

}  // namespace

int Count() {
    return World::Local<Tally>().count;
}

void Report(const Object* culprit, const std::exception& error) {
    ++World::Local<Tally>().count;
    // An object destroyed during its own callback is already absent when Guard reports, and is
    // logged as "a callback".
    Log::Error(Format("fault in {}: {}", culprit ? culprit->Describe() : "a callback", error.what()));
}

}  // namespace Engine::Faults
