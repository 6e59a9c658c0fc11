#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Cascade {

/// A copy of this process that runs one function, and can talk back. It ends with this object, at the latest.
/// There must be no world, and no other thread, when it is made.
class ChildProcess {
public:
    using Tell = std::function<void(std::string_view)>;

    /// What `body` throws goes to standard error, and makes it fail.
    explicit ChildProcess(const std::function<void(const Tell&)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for something to be told; empty once all is heard and the process has ended.
    std::string Hear();
    std::string HearTheRest();
    void Kill();
    bool HasEnded();
    /// Once it has ended: how, unless it was by returning.
    std::optional<std::string> Failure() const;

private:
    pid_t id = 0;
    int pipeEnd = -1;
    std::optional<int> status;
};

}  // namespace Cascade
