/*
 * Answers commands from standard input, one to a line, against a single game that lives until the
 * input ends. Each answer goes out as its own line of JSON.
 */
#include "common/Options.h"
#include "playtest/Commands.h"

#include <iostream>

namespace Cascade {
namespace {

int RunScript(int argc, char** argv) {
    GameOptions options;
    std::uint64_t seed = 1;
    CommandLine commandLine(
        "playtest", "Plays the game with no display, by commands on standard input (see docs/playtest.md).",
        options);
    AddPlaytestOptions(commandLine, options, seed);
    if (!commandLine.Parse(argc, argv))
        return EXIT_SUCCESS;

    Playtest game(options, seed);
    bool areAllOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        // The carriage return counts as blank, so an empty line with Windows line endings gets no
        // answer either.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const Answer answer = RunCommand(game, line);
        areAllOk &= answer.isOk;
        // The flush lets a program at the other end of a pipe read this answer before it sends its
        // next command.
        std::cout << answer.json << std::endl;
    }
    return areAllOk && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram("playtest", [&] { return Cascade::RunScript(argc, argv); });
}
