#pragma once

#include "app/GameOptions.h"

#include <functional>
#include <memory>

namespace CLI {
class App;
}

namespace Cascade {

/// Reads a program's arguments.
class CommandLine {
public:
    using Take = std::function<void(const std::string&)>;

    CommandLine(std::string program, std::string description);
    /// With the game's own options.
    CommandLine(std::string program, std::string description, GameOptions& options);
    ~CommandLine();

    /// `take` is called with each value given, after the options that were added before this one, and refuses
    /// one by throwing `UserError`. A name with no dashes stands for the arguments that belong to no option.
    void Add(std::string name, std::string valueName, std::string help, Take take);
    void AddSwitch(std::string name, std::string help, bool& isOn);

    /// False if it has only shown the help. Throws `UserError` for what it does not understand.
    bool Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser;
};

/// Reads "540x960". Throws `UserError`.
Vec2 ParseSize(const std::string& text);

/// Runs a program's body, and turns what it throws into one line on standard error and a failing exit code.
/// `alsoShow`, if given, is handed the same line.
int RunProgram(std::string_view program, const std::function<int()>& body,
               const std::function<void(const std::string& line)>& alsoShow = {});

}  // namespace Cascade
