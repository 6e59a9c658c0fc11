/*
 * Declares the command-line options for a playtest, each with a handler that turns its text into a
 * setting, and reads whole numbers strictly. Text that does not fit ends in a UserError that
 * quotes it.
 */
#include "playtest/Options.h"

#include "engine/core/UserError.h"
#include "playtest/Commands.h"

#include <charconv>

namespace Cascade {
namespace {

void SetRemoteValue(Sdk::RemoteTexts& remote, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw UserError(Format("\"{}\" is not a remote value; give KEY=VALUE", assignment));
    // Only the first equals sign splits, so "a=b=c" gives the key "a" the value "b=c", and "a="
    // gives it an empty one.
    remote[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

}  // namespace

void AddPlaytestOptions(CommandLine& commandLine, GameOptions& options, std::uint64_t& seed) {
    // The handlers write through references, so options and seed must outlive the parsing.
    commandLine.Add("--seed", "N", "The same seed and touches give the same game",
                    [&](const std::string& text) { seed = ParseWholeNumber(text, "a seed"); });
    commandLine.Add("--ads", "MODE", std::string(Sdk::AdModeNames),
                    [&](const std::string& mode) { options.deployment.ads = ParseAdMode(mode); });
    commandLine.Add(
        "--remote", "KEY=VALUE", "A remote value; may be given many times",
        [&](const std::string& assignment) { SetRemoteValue(options.deployment.remote, assignment); });
}

std::uint64_t ParseWholeNumber(const std::string& text, std::string_view what, std::uint64_t lowest) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that is no digit, so "12x" gives 12 without an error,
    // and only the check of the end turns it away. A minus sign or a number too big for 64 bits
    // sets the error.
    if (error != std::errc() || end != text.data() + text.size() || number < lowest)
        throw UserError(Format("\"{}\" is not {}; give a whole number from {} up", text, what, lowest));
    return number;
}

}  // namespace Cascade
