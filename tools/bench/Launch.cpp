#include "bench/Launch.h"

#include "bench/Timings.h"
#include "engine/render/Renderer.h"
#include "run/road/RoadHandler.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace Cascade {
namespace {

/// Another run of this program, whose output can be waited for.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawn(&id, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output = ends[0];
        if (error != 0)
            throw std::system_error(error, std::generic_category(), "cannot start a second process");
    }

    ~Child() {
        waitpid(id, nullptr, 0);
        close(output);
    }

    void WaitForLine() const {
        for (char letter = 0; letter != '\n';)
            if (read(output, &letter, 1) != 1)
                throw std::runtime_error("the game did not start");
    }

private:
    pid_t id = 0;
    int output = -1;
};

}  // namespace

Figures MeasureLaunch(const std::vector<std::string>& arguments) {
    constexpr int Launches = 5;
    Timings firstPicture, firstLevel;
    for (int i = 0; i < Launches; ++i) {
        std::optional<Child> child;
        firstLevel.Measure([&] {
            firstPicture.Measure([&] { child.emplace(arguments).WaitForLine(); });
            child->WaitForLine();
        });
    }
    return {{"first_picture_ms", firstPicture.Median()}, {"first_level_ms", firstLevel.Median()}};
}

void ReportLaunch(const GameOptions& options) {
    Playtest game(options, /*seed=*/1);
    const auto showUntil = [&](const char* line, const auto& isReached) {
        do {
            game.RunFrame();
            Renderer::Draw();
            Renderer::Finish();
        } while (!isReached());
        std::puts(line);
        std::fflush(stdout);
    };
    showUntil("first picture", [] { return true; });
    showUntil("first level", [] { return static_cast<bool>(Find<RoadHandler>()); });
}

}  // namespace Cascade
