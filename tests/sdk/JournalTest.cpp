#include "sdk/Journal.h"

#include "engine/data/Json.h"
#include "engine/host/TemporaryFolder.h"
#include "sdk/Record.h"
#include "support/WorldTest.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace Sdk {
namespace {

using namespace Engine;

using JournalTest = WorldTest;

TEST_F(JournalTest, KeepsTheNewestWholeLinesWithinItsCap) {
    constexpr int Cap = 1000, Count = 200;
    const TemporaryFolder folder;
    const auto file = folder.path / "events.jsonl";
    Journal journal(file, Cap);
    for (int i = 0; i < Count; ++i) {
        journal.Write("social", ToJson({{"number", i}, {"text", "two\nlines \xff"}}));
        ASSERT_LE(std::filesystem::file_size(file), Cap);
    }

    std::vector<int> numbers;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        numbers.push_back(Json::Parse(line, "line")["record"]["number"].As<int>());
    ASSERT_GT(numbers.size(), 5);
    for (int i = 0; i < std::ssize(numbers); ++i)
        EXPECT_EQ(numbers[i], Count - std::ssize(numbers) + i);
}

TEST_F(JournalTest, AGameKilledAsTheFileLosesItsOlderHalfKeepsItWhole) {
    constexpr int Cap = 1000;
    const TemporaryFolder folder;
    const auto file = folder.path / "events.jsonl";
    std::string lines;
    while (lines.size() < Cap - 100)
        lines += R"({"service":"push","record":{"text":"an older line"}})"
                 "\n";
    std::ofstream(file) << lines;

    // The system kills a program that writes more than the limit, halfway through what it writes.
    const auto writeAndDie = [&] {
        const rlimit noCore{0, 0}, sizeLimit{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &sizeLimit);
        Journal(file, Cap).Write("push", ToJson({{"text", std::string(200, 'x')}}));
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGXFSZ), "");
    std::stringstream kept;
    kept << std::ifstream(file).rdbuf();
    EXPECT_EQ(kept.str(), lines);
}

TEST_F(JournalTest, AFileThatCannotBeWrittenCostsOneWarning) {
    Journal journal("/nonexistent/events.jsonl");
    int heard = 0;
    journal.onRecord.Subscribe(owner, [&](auto, auto) { ++heard; });
    journal.Write("push", "{}");
    journal.Write("push", "{}");
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(log.Count("Cannot write"), 1);
}

}  // namespace
}  // namespace Sdk
