#include "sdk/publisher/UploadQueue.h"

#include "engine/host/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace Sdk {
namespace {

class UploadQueueTest : public testing::Test {
protected:
    Engine::LogCapture log;
    Engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "uploads.db";
};

TEST_F(UploadQueueTest, RemovingABatchSparesLaterRecordsAndOtherPaths) {
    UploadQueue queue(file);
    queue.Push("a", "1");
    queue.Push("b", "2");
    queue.Push("a", "3");
    const UploadQueue::Batch batch = queue.Oldest("a").value();
    queue.Push("a", "4");
    queue.Remove(batch);

    EXPECT_EQ(batch.json, "[1,3]");
    EXPECT_EQ(queue.Oldest("a").value().json, "[4]");
    EXPECT_EQ(queue.Oldest("b").value().json, "[2]");
}

TEST_F(UploadQueueTest, WhenFullTheOldestGoWithALogLine) {
    UploadQueue(file, 3).Push("a", "1");
    UploadQueue queue(file, 3);
    queue.Push("a", "2");
    queue.Push("a", "3");
    EXPECT_EQ(log.Count("full"), 0);
    queue.Push("a", "4");
    queue.Push("a", "5");
    EXPECT_EQ(queue.Oldest("a").value().json, "[3,4,5]");
    EXPECT_EQ(log.Count("full"), 1);
}

TEST_F(UploadQueueTest, ARecordOutlastsAKill) {
    const auto pushAndDie = [&] {
        UploadQueue queue(file);
        queue.Push("a", "1");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(pushAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(UploadQueue(file).Oldest("a").value().json, "[1]");
}

TEST_F(UploadQueueTest, RecordsThatTheDiskRefusesAreWrittenLaterInTheirOrder) {
    std::optional<UploadQueue> queue(std::in_place, file);
    Engine::Database other(file);
    other.Run("BEGIN IMMEDIATE");
    queue->Push("a", "1");
    queue->Tidy();
    other.Run("COMMIT");
    queue->Push("a", "2");
    queue->Tidy();
    EXPECT_EQ(queue->Oldest("a").value().json, "[1,2]");
    EXPECT_EQ(log.Count("cannot be written"), 1);

    other.Run("BEGIN IMMEDIATE");
    queue->Push("a", "3");
    other.Run("COMMIT");
    queue.reset();
    EXPECT_EQ(UploadQueue(file).Oldest("a").value().json, "[1,2,3]");
}

TEST_F(UploadQueueTest, ARowThatIsNotJsonIsDroppedAndTheRestGoOn) {
    UploadQueue queue(file);
    queue.Push("a", "1");
    Engine::Database other(file);
    other.Run("INSERT INTO records(path, json) VALUES('a', x'7b7d'), ('a', '{\"type\":'), ('a', x'')");
    queue.Push("a", "2");
    EXPECT_EQ(queue.Oldest("a").value().json, "[1,2]");
    EXPECT_EQ(log.Count("not JSON"), 3);

    // A whole batch of them stands before the next record.
    queue.Remove(queue.Oldest("a").value());
    for (int row = 0; row < UploadQueue::BatchSize; ++row)
        other.Run("INSERT INTO records(path, json) VALUES('a', x'00')");
    queue.Push("a", "3");
    EXPECT_EQ(queue.Oldest("a").value().json, "[3]");
    EXPECT_EQ(log.Count("not JSON"), 3 + UploadQueue::BatchSize);
}

TEST_F(UploadQueueTest, ABadFileDoesNotStopTheGame) {
    std::ofstream(file) << std::string(5000, 'x');
    UploadQueue(file).Push("a", "1");
    EXPECT_EQ(log.Count("damaged"), 1);
    EXPECT_EQ(UploadQueue(file).Oldest("a").value().json, "[1]");

    UploadQueue homeless("/nonexistent/uploads.db");
    homeless.Push("a", "2");
    EXPECT_EQ(homeless.Oldest("a").value().json, "[2]");
}

}  // namespace
}  // namespace Sdk
