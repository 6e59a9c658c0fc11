/*
 * Wraps CLI11 behind callbacks, plain values and `UserError`. Options are added first, each with a
 * callback or a bool for `Parse` to fill, so whatever they refer to must live until `Parse`
 * returns. `ParseSize` checks the screen size for one of them, and `RunProgram` goes round a whole
 * program, turning an exception into an exit code.
 */
#include "app/CommandLine.h"

#include "engine/core/UserError.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace Cascade {

CommandLine::CommandLine(std::string program, std::string description)
    : parser(std::make_unique<CLI::App>(std::move(description), std::move(program))) {}

CommandLine::CommandLine(std::string program, std::string description, GameOptions& options)
    : CommandLine(std::move(program), std::move(description)) {
    Add("--data-dir", "DIR", "Where progress is kept",
        [&](const std::string& folder) { options.dataFolder = folder; });
    Add("--content", "DIR", "Levels, tuning and catalogues to use instead of the shipped ones",
        [&](const std::string& folder) { options.contentFolder = folder; });
    Add("--deployment", "FILE", "Accounts, ad mode and remote values (see docs/deployment.md)",
        [&](const std::string& file) { options.deployment = Sdk::Deployment::Load(file); });
    Add("--size", "WxH", "The screen's size in pixels",
        [&](const std::string& size) { options.size = ParseSize(size); });
    AddSwitch("--creative", "Add the operator panel (see docs/operator.md)", options.creative);
}

// Defined here, where `CLI::App` is a complete type: the header only declares it, and `unique_ptr`
// cannot delete an incomplete type.
CommandLine::~CommandLine() = default;

void CommandLine::Add(std::string name, std::string valueName, std::string help, Take take) {
    const auto takeEach = [take = std::move(take)](const CLI::results_t& values) {
        std::ranges::for_each(values, take);
        return true;
    };
    // `take_all` lets an option be repeated, with each of its values handed on. Only a positional
    // may take several arguments in a row, so in "--size 540x960 more" the last word is not read
    // as a second size.
    CLI::Option& option = *parser->add_option(std::move(name), takeEach, std::move(help));
    option.type_name(std::move(valueName))->take_all()->allow_extra_args(option.get_positional());
}

void CommandLine::AddSwitch(std::string name, std::string help, bool& isOn) {
    parser->add_flag(std::move(name), isOn, std::move(help));
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        parser->parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        // The request for help is itself a kind of `ParseError`, so its handler has to come first.
        std::fputs(parser->help().c_str(), stdout);
        return false;
    } catch (const CLI::ParseError& error) {
        throw UserError(Format("{}; --help lists the options", error.what()));
    }
}

Vec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 120, Largest = 4096;
    int width = 0, height = 0;
    char extra = 0;
    // The widths keep each number within five characters, so neither can overflow an int, and
    // `extra` catches whatever follows: "540x960" fills two fields and passes, "540x960p" fills
    // three and is refused.
    const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
    if (!isSize || std::min(width, height) < Smallest || std::max(width, height) > Largest)
        throw UserError(Format("\"{}\" is not a size; give one such as 540x960, each side from {} to {}",
                               text, Smallest, Largest));
    return {static_cast<float>(width), static_cast<float>(height)};
}

int RunProgram(std::string_view program, const std::function<int()>& body,
               const std::function<void(const std::string& line)>& alsoShow) {
    try {
        return body();
    } catch (const std::exception& error) {
        const std::string line = Format("{}: {}", program, error.what());
        std::fputs((line + '\n').c_str(), stderr);
        if (alsoShow)
            alsoShow(line);
        return EXIT_FAILURE;
    }
}

}  // namespace Cascade
