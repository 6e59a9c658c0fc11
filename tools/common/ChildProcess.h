#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Cascade {

/// A process that can talk back: how a tool runs games side by side, or outlives one that crashes. It ends
/// with this object, at the latest. There must be no world, and no other thread, when it is made.
class ChildProcess {
public:
    using Tell = std::function<void(std::string_view)>;

    /// A copy of this process that runs `body`. What that throws goes to standard error, and makes it fail.
    explicit ChildProcess(const std::function<void(const Tell&)>& body);
    /// This program, started afresh. What it prints is heard.
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for something to be told; empty once all is heard and the process has ended.
    std::string Hear(std::size_t mostBytes = 4096);
    std::string HearTheRest();

    void Kill();
    bool HasEnded();
    /// Waits for it to end, and says how it did unless that was by returning.
    std::optional<std::string> Failure();

private:
    void Start(const std::function<void(int pipeEnd)>& body);
    void WaitForEnd();

    pid_t id = 0;
    int pipeEnd = -1;
    std::optional<int> status;
};

}  // namespace Cascade
