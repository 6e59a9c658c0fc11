/*
 * Runs a function in a forked copy of the process and hears it through a pipe. `Hear` gives up to
 * 4096 bytes at a time, and an empty text marks the end. Hearing everything does not record how
 * the child ended: only `HasEnded` and `Kill` do that, and one of them must have done so before
 * `Failure` is asked.
 */
#include "endure/ChildProcess.h"

#include "app/CommandLine.h"

#include <csignal>
#include <cstring>
#include <system_error>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Cascade {
namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void(const Tell&)>& body) {
    int ends[2];
    Checked(pipe(ends));
    // Otherwise both processes would print whatever was still buffered.
    std::fflush(nullptr);
    id = Checked(fork());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::exit(RunProgram("endure", [&] {
            body([&](std::string_view text) { Checked(write(ends[1], text.data(), text.size())); });
            return EXIT_SUCCESS;
        }));
    }
    close(ends[1]);
    pipeEnd = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    close(pipeEnd);
}

std::string ChildProcess::Hear() {
    char buffer[4096];
    return std::string(buffer, Checked(read(pipeEnd, buffer, sizeof buffer)));
}

std::string ChildProcess::HearTheRest() {
    std::string all;
    for (std::string more; !(more = Hear()).empty();)
        all += more;
    return all;
}

void ChildProcess::Kill() {
    if (HasEnded())
        return;
    kill(id, SIGKILL);
    waitpid(id, &status.emplace(), 0);
}

bool ChildProcess::HasEnded() {
    // With `WNOHANG` the call gives 0 while the child still runs, so `status` stays empty.
    if (int ending = 0; !status && waitpid(id, &ending, WNOHANG) == id)
        status = ending;
    return status.has_value();
}

std::optional<std::string> ChildProcess::Failure() const {
    // `value` throws if no end has been recorded yet.
    if (WIFSIGNALED(status.value()))
        return WTERMSIG(*status) == SIGALRM ? "ran out of time"
                                            : Format("died: {}", strsignal(WTERMSIG(*status)));
    return WEXITSTATUS(*status) == EXIT_SUCCESS ? std::nullopt : std::optional("failed");
}

}  // namespace Cascade
