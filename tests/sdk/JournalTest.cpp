#include "sdk/Journal.h"

#include "engine/data/Json.h"
#include "engine/host/TemporaryFolder.h"
#include "sdk/Record.h"
#include "support/WorldTest.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace Sdk {
namespace {

using namespace Engine;

using testing::AnyOf;
using testing::Each;
using testing::EndsWith;
using JournalTest = WorldTest;

constexpr int Cap = 1000;

/// Fills the file so far that the next record makes it drop its older half, and gives what it wrote.
std::string FillNearlyToTheCap(const std::filesystem::path& file) {
    std::string lines;
    while (lines.size() < Cap - 100)
        lines += R"({"service":"push","record":{"text":"an older line"}})"
                 "\n";
    std::ofstream(file) << lines;
    return lines;
}

std::string ContentOf(const std::filesystem::path& file) {
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

TEST_F(JournalTest, KeepsTheNewestWholeLinesWithinItsCap) {
    constexpr int Count = 200;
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

TEST_F(JournalTest, TheNewerHalfIsKeptWholeWhateverBytesItHolds) {
    const TemporaryFolder folder;
    const auto file = folder.path / "events.jsonl";
    // A crash can leave NULs at the end of the file, and the game then goes on after them.
    const std::string older = R"({"service":"push","record":{"text":"older"}})"
                              "\n",
                      afterTheNuls = R"({"service":"push","record":{"text":"after the NULs"}})"
                                     "\n";
    std::string lines;
    while (lines.size() < Cap / 2)
        lines += older;
    const std::string newerLines = std::string(100, '\0') + afterTheNuls + afterTheNuls + afterTheNuls;
    std::ofstream(file) << lines << newerLines;

    const std::string record = ToJson({{"text", std::string(300, 'x')}});
    Journal(file, Cap).Write("push", record);
    const std::string content = ContentOf(file);
    EXPECT_LE(content.size(), Cap);
    EXPECT_THAT(content, EndsWith(newerLines + R"({"service":"push","record":)" + record + "}\n"));
}

TEST_F(JournalTest, ATornLastLineStaysALineOfItsOwn) {
    constexpr int LargerCap = 10'000;
    const std::string whole = R"({"service":"push","record":{"text":"whole"}})",
                      newest = R"({"service":"push","record":{"text":"newest"}})";
    // A crash or a power cut can leave part of a line, or NULs, where the file ends, with no newline after.
    for (const std::string& torn : {std::string(R"({"service":"push","rec)"), std::string(4096, '\0')})
        // Both where the next record fits and where it makes the file drop its older half.
        for (const std::size_t before : {whole.size(), LargerCap - torn.size() - 20}) {
            const TemporaryFolder folder;
            const auto file = folder.path / "events.jsonl";
            std::string lines;
            while (lines.size() < before)
                lines += whole + "\n";
            std::ofstream(file) << lines << torn;
            Journal journal(file, LargerCap);
            journal.Write("push", R"({"text":"newest"})");
            journal.Write("push", R"({"text":"newest"})");

            const std::string content = ContentOf(file);
            EXPECT_LE(content.size(), LargerCap);
            EXPECT_THAT(content, EndsWith(torn + "\n" + newest + "\n" + newest + "\n")) << before;
            std::vector<std::string> read;
            std::istringstream in(content);
            for (std::string line; std::getline(in, line);)
                if (line != torn)
                    read.push_back(line);
            EXPECT_THAT(read, Each(AnyOf(whole, newest))) << before;
        }
}

TEST_F(JournalTest, AGameKilledAsTheFileLosesItsOlderHalfKeepsItWhole) {
    const TemporaryFolder folder;
    const auto file = folder.path / "events.jsonl";
    const std::string lines = FillNearlyToTheCap(file);

    // The system kills a program that writes more than the limit, halfway through what it writes.
    const auto writeAndDie = [&] {
        const rlimit noCore{0, 0}, sizeLimit{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &sizeLimit);
        Journal(file, Cap).Write("push", ToJson({{"text", std::string(200, 'x')}}));
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ContentOf(file), lines);
}

TEST_F(JournalTest, WhatStandsWhereTheNewerHalfGoesIsNeitherWrittenThroughNorWaitedFor) {
    const TemporaryFolder folder, elsewhere;
    const auto file = folder.path / "events.jsonl", newerFile = folder.path / "events.jsonl.new";
    const auto outside = elsewhere.path / "outside";
    const std::function<void()> leftBehind[] = {
        [&] { std::filesystem::create_symlink(outside, newerFile); },
        // With a reader, so that a writer would not wait but pour the journal into the pipe.
        [&] { ASSERT_EQ(mkfifo(newerFile.c_str(), 0600), 0); },
        [&] { std::filesystem::create_directories(newerFile / "inside"); }};
    int reader = -1;
    for (const auto& leave : leftBehind) {
        FillNearlyToTheCap(file);
        std::ofstream(outside) << "not the journal's";
        leave();
        if (std::filesystem::is_fifo(newerFile))
            reader = open(newerFile.c_str(), O_RDONLY | O_NONBLOCK);
        Journal(file, Cap).Write("push", ToJson({{"text", std::string(200, '-') + "the newest"}}));

        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_LE(std::filesystem::file_size(file), Cap);
        EXPECT_THAT(ContentOf(file), EndsWith("the newest\"}}\n"));
        EXPECT_EQ(ContentOf(outside), "not the journal's");
    }
    close(reader);
    // Only the folder kept the newer half from a file of its own, and the warning names it.
    EXPECT_EQ(log.Count("Cannot write to " + newerFile.string()), 1);
    EXPECT_EQ(log.Count("Cannot write"), 1);
}

TEST_F(JournalTest, WhatStandsInItsPlaceIsNoFileItWaitsForButAFileItLinksToIsWritten) {
    const TemporaryFolder folder, linked, elsewhere;
    const auto file = folder.path / "events.jsonl";
    // A pipe with no reader: opening it to write would wait for one for ever, were it not for the alarm.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    ASSERT_EXIT(
        {
            alarm(10);
            Journal(file).Write("push", "{}");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");

    Journal journal(file);
    int heard = 0;
    journal.onRecord.Subscribe(owner, [&](auto, auto) { ++heard; });
    journal.Write("push", "{}");
    journal.Write("push", "{}");
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    EXPECT_EQ(log.Count(file.string() + " is not a regular file"), 1);

    // A link that a person made on purpose is followed, and stays a link when the older half goes.
    const auto link = linked.path / "events.jsonl", target = elsewhere.path / "journal";
    std::filesystem::create_symlink(target, link);
    std::ofstream(target) << "";
    Journal(link).Write("push", "{}");
    EXPECT_EQ(ContentOf(target), "{\"service\":\"push\",\"record\":{}}\n");
    FillNearlyToTheCap(target);
    Journal(link, Cap).Write("push", ToJson({{"text", std::string(200, '-') + "the newest"}}));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_LE(std::filesystem::file_size(target), Cap);
    EXPECT_THAT(ContentOf(target), EndsWith("the newest\"}}\n"));
    EXPECT_EQ(log.Count("is not a regular file"), 1);
    EXPECT_EQ(log.Count("Cannot write"), 0);
}

TEST_F(JournalTest, APipeSwappedInAtAnyMomentHoldsNothingUp) {
    const TemporaryFolder folder;
    const auto file = folder.path / "events.jsonl", pipe = folder.path / "pipe",
               plain = folder.path / "plain";
    // Opened by the name after a look at what stands there, a pipe that takes its place in between holds the
    // game up for good, even once it has gone again.
    ASSERT_EXIT(
        {
            alarm(10);
            const std::jthread swapper([&](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    mkfifo(pipe.c_str(), 0600);
                    rename(pipe.c_str(), file.c_str());
                    std::ofstream{plain};
                    rename(plain.c_str(), file.c_str());
                }
            });
            for (int game = 0; game < 2000; ++game)
                Journal(file).Write("push", "{}");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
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
