#pragma once

#include "engine/core/Format.h"
#include "engine/core/Object.h"

#include <exception>
#include <functional>
#include <string_view>

/// Lines on standard error. Any thread may log.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Sends the log elsewhere; an empty sink restores standard error.
void Redirect(Sink sink);

}  // namespace Engine::Log

/// A fault is an exception that left a callback. It is logged and counted, and the frame goes on.
namespace Engine::Faults {

/// Since the world was made.
int Count();
void Report(const Object* culprit, const std::exception& error);

template <class Callback>
void Guard(Ref<const Object> culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(culprit.Get(), error);
    }
}

}  // namespace Engine::Faults
