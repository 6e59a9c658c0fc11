/*
 * Lays the surveys out as a Markdown table, one row to a level and one column to each entry of
 * `Columns`. `TableOf` hands `Line` a function that makes the text of a cell, and `Line` calls it
 * for each column in turn; the heading, the rule below it and the rows of figures are all made
 * this way. A figure is measured on each player's sample for that level, then summed up over the
 * players.
 */
#include "campaign/Table.h"

namespace Cascade {
namespace {

using Measure = float (*)(const Sample&);

// Over the players at one level, not over the levels.
enum class Summary { Total, Mean };

// To add a column, add an entry to `Columns`; nothing else lists them. The measures are plain
// function pointers, so their lambdas cannot capture anything.
struct Column {
    std::string_view title;
    Summary summary;
    int decimals;
    Measure measure;
};

// Gives 1 or 0, so that a total counts the players who won.
float Wins(const BotReport& report) {
    return report.run == RunState::Won;
}

// `RunsAside` stands for the random and the missing run that `Survey` adds to each sample; "ended"
// counts them on top of the career's own tries.
constexpr int WallCount = 5, RunsAside = 2;

// clang-format off
constexpr Column Columns[] = {
    {"level",     Summary::Mean,  0, [](const Sample& s) -> float { return s.stage.shownLevel; }},
    {"file",      Summary::Mean,  0, [](const Sample& s) -> float { return s.stage.scene; }},
    {"aimed",     Summary::Total, 0, [](const Sample& s) -> float { return Wins(s.stage.firstTry); }},
    {"random",    Summary::Total, 0, [](const Sample& s) -> float { return Wins(s.random); }},
    {"miss",      Summary::Total, 0, [](const Sample& s) -> float { return Wins(s.miss); }},
    {"seconds",   Summary::Mean,  0, [](const Sample& s) -> float { return s.stage.firstTry.seconds; }},
    {"throws",    Summary::Mean,  1, [](const Sample& s) -> float { return s.stage.firstTry.throws; }},
    {"burst",     Summary::Mean,  1, [](const Sample& s) -> float { return s.stage.burst; }},
    {"peak",      Summary::Mean,  0, [](const Sample& s) -> float { return s.stage.firstTry.peakBalls; }},
    {"finish",    Summary::Mean,  0, [](const Sample& s) -> float { return s.stage.firstTry.finishBalls; }},
    {"walls",     Summary::Mean,  1, [](const Sample& s) -> float { return s.stage.firstTry.wallsBroken; }},
    {"all five",  Summary::Total, 0, [](const Sample& s) -> float { return s.stage.firstTry.wallsBroken == WallCount; }},
    {"count lv",  Summary::Mean,  1, [](const Sample& s) -> float { return s.stage.countLevel; }},
    {"income lv", Summary::Mean,  1, [](const Sample& s) -> float { return s.stage.incomeLevel; }},
    {"earned",    Summary::Mean,  0, [](const Sample& s) -> float { return s.stage.earned; }},
    {"ended",     Summary::Total, 0, [](const Sample& s) -> float { return s.stage.tries + RunsAside; }},
    {"escapes",   Summary::Total, 0, [](const Sample& s) -> float { return EscapesIn(s); }},
    {"faults",    Summary::Total, 0, [](const Sample& s) -> float { return s.faults; }},
};
// clang-format on

std::string Line(const std::function<std::string(const Column&)>& cell) {
    std::string line = "|";
    // The title's length is the column's width. A longer value is not cut, but pushes the rest of
    // its row to the right.
    for (const Column& column : Columns)
        line += Format(" {:>{}} |", cell(column), column.title.size());
    return line + "\n";
}

}  // namespace

std::string TableOf(const std::vector<std::vector<Sample>>& surveys) {
    std::string table = Line([](const Column& column) { return std::string(column.title); }) +
                        Line([](const Column& column) { return std::string(column.title.size(), '-'); });
    // The first survey sets the number of rows, and the others are indexed without a check, so a
    // shorter one would be read past its end.
    for (std::size_t level = 0; level < surveys.front().size(); ++level) {
        table += Line([&](const Column& column) {
            float total = 0;
            for (const std::vector<Sample>& survey : surveys)
                total += column.measure(survey[level]);
            // With three players who broke 3, 5 and 5 walls, the total is 13 and the mean prints
            // as 4.3.
            return Format("{:.{}f}", column.summary == Summary::Mean ? total / surveys.size() : total,
                          column.decimals);
        });
    }
    return table;
}

// Also decides, through `IsSound`, whether the whole campaign passes.
int EscapesIn(const Sample& sample) {
    return sample.stage.escaped + sample.random.escaped + sample.miss.escaped;
}

}  // namespace Cascade
