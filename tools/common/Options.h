// Options that more than one tool takes. What cannot be read throws `UserError`.
#pragma once

#include "app/CommandLine.h"

namespace Cascade {

/// Adds `--seed`, `--ads` and `--remote`, by which a game on the virtual clock is set up.
void AddPlaytestOptions(CommandLine& commandLine, GameOptions& options, std::uint64_t& seed);
void AddSeed(CommandLine& commandLine, std::string help, std::uint64_t& seed);
/// A whole number from 1 up.
void AddCount(CommandLine& commandLine, std::string name, std::string help, int& count);

Sdk::AdMode ParseAdMode(const std::string& name);

}  // namespace Cascade
