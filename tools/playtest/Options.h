#pragma once

#include "app/CommandLine.h"

namespace Cascade {

/// Adds `--seed`, `--ads` and `--remote`, which every program that plays on the virtual clock takes.
void AddPlaytestOptions(CommandLine& commandLine, GameOptions& options, std::uint64_t& seed);

/// Reads a whole number from `lowest` up. Throws `UserError`, which says that the text is not `what`.
std::uint64_t ParseWholeNumber(const std::string& text, std::string_view what, std::uint64_t lowest = 0);

}  // namespace Cascade
