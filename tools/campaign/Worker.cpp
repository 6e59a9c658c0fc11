/*
 * Takes a survey in a forked process and passes its samples back through a pipe, one record to a
 * write. The child sends nothing until the whole survey is done; meanwhile the constructor has
 * returned in the parent, and `Collect` blocks until records come.
 */
#include "campaign/Worker.h"

#include "app/CommandLine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <system_error>

namespace Cascade {
namespace {

// A pipe passes anything this small whole or not at all.
static_assert(std::is_trivially_copyable_v<Sample> && sizeof(Sample) <= PIPE_BUF);

int Send(const std::vector<Sample>& samples, int pipe) {
    for (const Sample& sample : samples)
        if (write(pipe, &sample, sizeof sample) < 0)
            return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

}  // namespace

Worker::Worker(const std::function<std::vector<Sample>()>& survey) {
    int ends[2];
    if (pipe(ends) != 0 || (process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start another process");
    if (process == 0)
        std::_Exit(RunProgram("campaign", [&] { return Send(survey(), ends[1]); }));
    // The parent must let go of its writing end, or `Collect` would never see the pipe's end.
    close(ends[1]);
    results = ends[0];
}

Worker::~Worker() {
    close(results);
    int status = 0;
    if (waitpid(process, &status, 0) == process && WIFSIGNALED(status))
        Log::Error(Format("A game was ended by signal {}.", WTERMSIG(status)));
}

std::vector<Sample> Worker::Collect() {
    std::vector<Sample> samples;
    // Stops at the first read that does not give a whole record, which includes the pipe's end.
    for (Sample sample; read(results, &sample, sizeof sample) == sizeof sample;)
        samples.push_back(sample);
    return samples;
}

}  // namespace Cascade
