#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/UserError.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <cstdlib>
#include <unistd.h>

namespace Cascade {
namespace {

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute())
        return data / "cascade";
    if (const auto home = variable("HOME"); !home.empty())
        return home / ".local/share/cascade";
    throw UserError("there is no home folder to keep progress in; name one with --data-dir");
}

/// Someone who starts the game from a desktop never sees standard error. At a terminal the line is already
/// where they look, and a box would only keep the game from ending. The tests, with nobody to close the box,
/// set CASCADE_NO_MESSAGE_BOX.
void ShowOnDesktop(const std::string& line) {
    if (!isatty(STDERR_FILENO) && !std::getenv("CASCADE_NO_MESSAGE_BOX"))
        WindowHost::ShowMessage("Cascade", line);
}

int Play(int argc, char** argv) {
    GameOptions options;
    if (!CommandLine("cascade", "Throw a ball, and pour a crowd of them down the road.", options)
             .Parse(argc, argv))
        return EXIT_SUCCESS;
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();

    WindowHost window("Cascade", options.size);
    Game game(window, options);
    Font::Default();  // Better to hear now that it is missing than at the first word.
    window.SetIcon(Sprite("icon")->ReadPixels());
    Audio().OpenSpeakers();

    while (window.IsOpen())
        window.RunFrame(game.world);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram(
        "cascade", [&] { return Cascade::Play(argc, argv); }, Cascade::ShowOnDesktop);
}
