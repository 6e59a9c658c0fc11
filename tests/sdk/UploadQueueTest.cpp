#include "sdk/publisher/UploadQueue.h"

#include "engine/core/Format.h"
#include "engine/data/Json.h"
#include "engine/host/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace Sdk {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class UploadQueueTest : public testing::Test {
protected:
    Engine::LogCapture log;
    Engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "uploads.db";
};

/// A record such as the game writes, told apart by its number.
std::string Record(int number) {
    return Engine::Format(R"({{"n":{}}})", number);
}

/// Those of a batch's records, in order.
std::vector<int> Numbers(const std::optional<UploadQueue::Batch>& batch) {
    std::vector<int> numbers;
    if (batch)
        for (const Engine::Json& record : Engine::Json::Parse(batch->json, "batch").Items())
            numbers.push_back(record["n"].As<int>());
    return numbers;
}

TEST_F(UploadQueueTest, RemovingABatchSparesLaterRecordsAndOtherPaths) {
    UploadQueue queue(file);
    queue.Push("a", Record(1));
    queue.Push("b", Record(2));
    queue.Push("a", Record(3));
    const UploadQueue::Batch batch = queue.Oldest("a").value();
    queue.Push("a", Record(4));
    queue.Remove(batch);

    EXPECT_EQ(batch.json, "[" + Record(1) + "," + Record(3) + "]");
    EXPECT_THAT(Numbers(queue.Oldest("a")), ElementsAre(4));
    EXPECT_THAT(Numbers(queue.Oldest("b")), ElementsAre(2));
}

TEST_F(UploadQueueTest, WhenFullTheOldestGoWithALogLine) {
    UploadQueue(file, 3).Push("a", Record(1));
    UploadQueue queue(file, 3);
    queue.Push("a", Record(2));
    queue.Push("a", Record(3));
    EXPECT_EQ(log.Count("full"), 0);
    queue.Push("a", Record(4));
    queue.Push("a", Record(5));
    EXPECT_THAT(Numbers(queue.Oldest("a")), ElementsAre(3, 4, 5));
    EXPECT_EQ(log.Count("full"), 1);
}

TEST_F(UploadQueueTest, ARecordOutlastsAKill) {
    const auto pushAndDie = [&] {
        UploadQueue queue(file);
        queue.Push("a", Record(1));
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(pushAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(Numbers(UploadQueue(file).Oldest("a")), ElementsAre(1));
}

TEST_F(UploadQueueTest, RecordsThatTheDiskRefusesAreWrittenLaterInTheirOrder) {
    std::optional<UploadQueue> queue(std::in_place, file);
    Engine::Database other(file);
    other.Run("BEGIN IMMEDIATE");
    queue->Push("a", Record(1));
    queue->Tidy();
    other.Run("COMMIT");
    queue->Push("a", Record(2));
    queue->Tidy();
    EXPECT_THAT(Numbers(queue->Oldest("a")), ElementsAre(1, 2));
    EXPECT_EQ(log.Count("cannot be written"), 1);

    other.Run("BEGIN IMMEDIATE");
    queue->Push("a", Record(3));
    other.Run("COMMIT");
    queue.reset();
    EXPECT_THAT(Numbers(UploadQueue(file).Oldest("a")), ElementsAre(1, 2, 3));
}

TEST_F(UploadQueueTest, ARowThatTheGameCouldNotHaveWrittenIsDroppedAndTheRestGoOn) {
    // Nested as the game's records are.
    const auto recordOfSize = [](std::size_t size) {
        const std::string prefix = R"({"n":2,"parameters":{"text":")", suffix = R"("}})";
        return prefix + std::string(size - prefix.size() - suffix.size(), 'x') + suffix;
    };
    const std::string largest = recordOfSize(UploadQueue::LargestRecord);
    const std::string unsendable[] = {R"({"type":)",
                                      "[1,2,3]",
                                      "null",
                                      std::string("{\"n\":9}\0{}", 9),
                                      R"({"a":)" + std::string(40, '[') + std::string(40, ']') + "}",
                                      recordOfSize(UploadQueue::LargestRecord + 1)};
    UploadQueue queue(file);
    queue.Push("a", Record(1));
    Engine::Database other(file);
    other.Run("INSERT INTO records(path, json) VALUES('a', x'7b7d'), ('a', x'')");
    for (const std::string& json : unsendable)
        other.Run("INSERT INTO records(path, json) VALUES('a', ?)", {json});
    queue.Push("a", largest);
    EXPECT_THAT(Numbers(queue.Oldest("a")), ElementsAre(1, 2));
    EXPECT_EQ(log.Count("not a record that the game writes"), 2 + std::ssize(unsendable));

    // A whole batch of them stands before the next record.
    queue.Remove(queue.Oldest("a").value());
    for (int row = 0; row < UploadQueue::BatchSize; ++row)
        other.Run("INSERT INTO records(path, json) VALUES('a', x'00')");
    queue.Push("a", Record(3));
    EXPECT_THAT(Numbers(queue.Oldest("a")), ElementsAre(3));
    EXPECT_EQ(log.Count("not a record that the game writes"),
              2 + std::ssize(unsendable) + UploadQueue::BatchSize);
}

TEST_F(UploadQueueTest, RecordsForAPathThatIsNeverSentAreDropped) {
    UploadQueue queue(file);
    queue.Push("a", Record(1));
    queue.Push("b", Record(2));
    Engine::Database other(file);
    other.Run("INSERT INTO records(path, json) VALUES('c', '{}'), (x'61', '{}'), ('a\nwarning: x', '{}')");
    queue.KeepOnly({"a", "b"});
    EXPECT_EQ(log.Count("never sent"), 3);
    EXPECT_EQ(log.Count("a?warning: x"), 1);
    EXPECT_THAT(Numbers(queue.Oldest("a")), ElementsAre(1));
    EXPECT_THAT(Numbers(queue.Oldest("b")), ElementsAre(2));
    std::int64_t left = 0;
    other.Run("SELECT count(*) FROM records", {},
              [&](Engine::Database::Row row) { left = std::get<std::int64_t>(row[0]); });
    EXPECT_EQ(left, 2);
}

TEST_F(UploadQueueTest, ABadFileDoesNotStopTheGame) {
    std::ofstream(file) << std::string(5000, 'x');
    UploadQueue(file).Push("a", Record(1));
    EXPECT_EQ(log.Count("damaged"), 1);
    EXPECT_THAT(Numbers(UploadQueue(file).Oldest("a")), ElementsAre(1));

    UploadQueue homeless("/nonexistent/uploads.db");
    homeless.Push("a", Record(2));
    EXPECT_THAT(Numbers(homeless.Oldest("a")), ElementsAre(2));
}

}  // namespace
}  // namespace Sdk
