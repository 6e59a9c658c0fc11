#pragma once

#include "campaign/Survey.h"

#include <sys/types.h>

namespace Cascade {

/// Takes a survey in a process of its own, as a process holds one game at a time.
class Worker {
public:
    explicit Worker(const std::function<std::vector<Sample>()>& survey);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Waits for the survey's end. Empty if it failed, in which case standard error has been told why.
    std::vector<Sample> Collect();

private:
    pid_t process = 0;
    int results = -1;  ///< A pipe's reading end.
};

}  // namespace Cascade
