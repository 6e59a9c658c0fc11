#pragma once

#include "app/GameOptions.h"

#include <functional>
#include <memory>

namespace CLI {
class App;
}

namespace Cascade {

/// The options that every one of our programs takes, and whatever one of them adds.
class CommandLine {
public:
    CommandLine(std::string program, std::string description, GameOptions& options);
    ~CommandLine();

    /// `take` is called with each value given, after the common options, and refuses one by throwing
    /// `UserError`.
    void Add(std::string name, std::string valueName, std::string help,
             std::function<void(const std::string&)> take);

    /// False if it has only shown the help. Throws `UserError` for what it does not understand.
    bool Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser;
};

/// Reads "540x960". Throws `UserError`.
Vec2 ParseSize(const std::string& text);

/// Runs a program's body, and turns what it throws into one line on standard error and a failing exit code.
int RunProgram(std::string_view program, const std::function<int()>& body);

}  // namespace Cascade
