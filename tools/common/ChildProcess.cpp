/*
 * Forks a child whose words come back through a pipe, and keeps track of how it ended. Both
 * constructors go through `Start`: one runs a function in the copy, the other replaces the copy
 * with a fresh run of this program. `status` is filled once, by whichever method first finds the
 * child ended, and the others then rely on it.
 */
#include "common/ChildProcess.h"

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
    Start([&](int toParent) {
        body([=](std::string_view text) {
            // `write` may take only part of a long text, so the rest is offered again.
            while (!text.empty())
                text.remove_prefix(Checked(write(toParent, text.data(), text.size())));
        });
    });
}

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    Start([&](int toParent) {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        Checked(dup2(toParent, STDOUT_FILENO));
        // Returns only if it fails. The first of `arguments` becomes the new program's `argv[0]`.
        Checked(execv("/proc/self/exe", argv.data()));
    });
}

void ChildProcess::Start(const std::function<void(int)>& body) {
    int ends[2];
    Checked(pipe(ends));
    // Text still in a buffer would be copied by the fork and printed twice.
    std::fflush(nullptr);
    id = Checked(fork());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::exit(RunProgram(program_invocation_short_name, [&] {
            body(ends[1]);
            return EXIT_SUCCESS;
        }));
    }
    // While the parent held this end open, `Hear` would never come to the end.
    close(ends[1]);
    pipeEnd = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    close(pipeEnd);
}

std::string ChildProcess::Hear(std::size_t mostBytes) {
    std::string text(mostBytes, 0);
    text.resize(Checked(read(pipeEnd, text.data(), mostBytes)));
    return text;
}

std::string ChildProcess::HearTheRest() {
    std::string all;
    for (std::string more; !(more = Hear()).empty();)
        all += more;
    return all;
}

void ChildProcess::Kill() {
    // A child that has been waited for no longer owns its id, so it must not be signalled.
    if (HasEnded())
        return;
    kill(id, SIGKILL);
    WaitForEnd();
}

void ChildProcess::WaitForEnd() {
    if (!status)
        waitpid(id, &status.emplace(), 0);
}

bool ChildProcess::HasEnded() {
    if (int ending = 0; !status && waitpid(id, &ending, WNOHANG) == id)
        status = ending;
    return status.has_value();
}

std::optional<std::string> ChildProcess::Failure() {
    WaitForEnd();
    if (WIFSIGNALED(*status))
        return WTERMSIG(*status) == SIGALRM ? "ran out of time"
                                            : Format("died: {}", strsignal(WTERMSIG(*status)));
    return WEXITSTATUS(*status) == EXIT_SUCCESS ? std::nullopt : std::optional("failed");
}

}  // namespace Cascade
