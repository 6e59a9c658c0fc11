#include "app/CommandLine.h"
#include "engine/core/UserError.h"
#include "playtest/Commands.h"

#include <charconv>
#include <iostream>

namespace Cascade {
namespace {

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        throw UserError(Format("\"{}\" is not a seed; give a whole number from 0 up", text));
    return seed;
}

void SetRemoteValue(Sdk::RemoteTexts& remote, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw UserError(Format("\"{}\" is not a remote value; give KEY=VALUE", assignment));
    remote[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

int RunScript(int argc, char** argv) {
    GameOptions options;
    std::uint64_t seed = 1;
    CommandLine commandLine(
        "playtest", "Plays the game with no display, by commands on standard input (see docs/playtest.md).",
        options);
    commandLine.Add("--seed", "N", "The same seed and touches give the same game",
                    [&](const std::string& text) { seed = ParseSeed(text); });
    commandLine.Add("--ads", "MODE", std::string(Sdk::AdModeNames),
                    [&](const std::string& mode) { options.deployment.ads = ParseAdMode(mode); });
    commandLine.Add(
        "--remote", "KEY=VALUE", "A remote value; may be given many times",
        [&](const std::string& assignment) { SetRemoteValue(options.deployment.remote, assignment); });
    if (!commandLine.Parse(argc, argv))
        return EXIT_SUCCESS;

    Playtest game(options, seed);
    bool areAllOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const Answer answer = RunCommand(game, line);
        areAllOk &= answer.isOk;
        std::cout << answer.json << std::endl;
    }
    return areAllOk && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram("playtest", [&] { return Cascade::RunScript(argc, argv); });
}
