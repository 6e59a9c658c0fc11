/*
 * Declares the options that tools share and turns their texts into values. Each option registers a
 * function that writes through a reference, so the variables must still exist when the command
 * line is parsed, and they keep their defaults if the option is not given.
 */
#include "common/Options.h"

#include "engine/core/UserError.h"

#include <charconv>

namespace Cascade {
namespace {

template <class Number>
Number ParseWholeNumber(const std::string& text, std::string_view what, Number lowest) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12x" stops early, and an empty or too large number sets
    // `error`. A minus sign is refused for unsigned types.
    if (error != std::errc() || end != text.data() + text.size() || number < lowest)
        throw UserError(Format("\"{}\" is not {}; give a whole number from {} up", text, what, lowest));
    return number;
}

void SetRemoteValue(Sdk::RemoteTexts& remote, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw UserError(Format("\"{}\" is not a remote value; give KEY=VALUE", assignment));
    // Only the first equals sign divides, so "A=b=c" sets A to "b=c". A key given again replaces
    // its earlier value.
    remote[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

}  // namespace

void AddPlaytestOptions(CommandLine& commandLine, GameOptions& options, std::uint64_t& seed) {
    AddSeed(commandLine, "The same seed and touches give the same game", seed);
    commandLine.Add("--ads", "MODE", std::string(Sdk::AdModeNames),
                    [&](const std::string& mode) { options.deployment.ads = ParseAdMode(mode); });
    commandLine.Add(
        "--remote", "KEY=VALUE", "A remote value; may be given many times",
        [&](const std::string& assignment) { SetRemoteValue(options.deployment.remote, assignment); });
}

void AddSeed(CommandLine& commandLine, std::string help, std::uint64_t& seed) {
    commandLine.Add("--seed", "N", std::move(help), [&](const std::string& text) {
        // The type is named because the plain 0 would not match it.
        seed = ParseWholeNumber<std::uint64_t>(text, "a seed", 0);
    });
}

void AddCount(CommandLine& commandLine, std::string name, std::string help, int& count) {
    commandLine.Add(std::move(name), "N", std::move(help),
                    [&](const std::string& text) { count = ParseWholeNumber(text, "a count", 1); });
}

Sdk::AdMode ParseAdMode(const std::string& name) {
    const std::optional<Sdk::AdMode> mode = Sdk::ParseAdMode(name);
    if (!mode)
        throw UserError(Format("\"{}\" is not an ad mode; choose {}", name, Sdk::AdModeNames));
    return *mode;
}

}  // namespace Cascade
