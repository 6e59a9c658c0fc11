#pragma once

#include "campaign/Survey.h"

namespace Cascade {

/// In Markdown, with a row for each level played. There is at least one survey, and all are of one length.
std::string TableOf(const std::vector<std::vector<Sample>>& surveys);

/// Balls that escaped in any of its runs.
int EscapesIn(const Sample& sample);

}  // namespace Cascade
