#pragma once

#include "playtest/Playtest.h"

namespace Cascade {

struct Answer {
    bool isOk;
    std::string json;  ///< One line, without its line break.
};

/// Carries out one line of a script; docs/playtest.md lists the commands.
Answer RunCommand(Playtest& game, const std::string& line);

}  // namespace Cascade
