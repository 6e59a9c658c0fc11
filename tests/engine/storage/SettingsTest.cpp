/*
 * Checks that game settings survive frames, restarts, failed writes and damaged files. The store
 * answers from memory at once and writes to an SQLite database at the end of a frame or on
 * closing; the tests look at the result through a separate connection or as raw bytes. Closing
 * replaces the whole world, so the store must be opened again before a test uses it. Each test has
 * its own temporary folder.
 */
#include "engine/storage/Settings.h"

#include "engine/core/UserError.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/storage/Database.h"
#include "support/WorldTest.h"

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads the bytes without going through SQLite, so what is still only in the write-ahead log does
// not show up. A file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

class SettingsTest : public WorldTest {
protected:
    SettingsTest() { Settings().Open(folder.path); }
    // Lets go of the database before `folder` is destroyed, since members go only after this body.
    ~SettingsTest() override { Close(); }

    // Ends the world as quitting the game would, which also writes values that are still pending.
    // The new world's store has no folder open yet.
    void Close() {
        world.reset();
        world.emplace(host);
    }

    void Reopen() {
        Close();
        Settings().Open(folder.path);
    }

    /// What another program finds in the file, as "key=type:value" in the order of the keys.
    std::string OnDisk() {
        std::string rows;
        // A second connection sees only what has been committed, so values waiting for the end of
        // the frame are absent.
        Database(file).Run("SELECT key || '=' || typeof(value) || ':' || value FROM settings ORDER BY key",
                           {}, [&](Database::Row row) { rows += std::get<std::string>(row[0]) + ' '; });
        return rows;
    }

    TemporaryFolder folder;
    // Built from `folder`, which therefore has to be declared first.
    const std::filesystem::path file = folder.path / "progress.db";
};

TEST_F(SettingsTest, ValuesReachTheFileAtTheEndOfTheFrameInTheirOwnTypes) {
    Settings().SetInt("count", -7);
    // A whole number set as a float must stay a real (5.0), and the text "12" below must not turn
    // into a number. The quote in the key would break a statement put together from text.
    Settings().SetFloat("whole", 5);
    Settings().SetString("it's", "12");
    EXPECT_EQ(OnDisk(), "");

    RunFrames(1);
    EXPECT_EQ(OnDisk(), "count=integer:-7 it's=text:12 whole=real:5.0 ");
}

TEST_F(SettingsTest, ValuesComeBackExactlyEvenIfSetAfterTheLastFrame) {
    Settings().SetFloat("currency", 0.1f);
    Settings().SetInt("level", 3);
    RunFrames(1);
    // No frame follows, so only closing can write this value and the name. Reading 4 rather than 3
    // proves that it did.
    Settings().SetInt("level", 4);
    Settings().SetString("name", "关卡");

    Reopen();
    EXPECT_EQ(Settings().GetFloat("currency"), 0.1f);
    EXPECT_EQ(Settings().GetInt("level"), 4);
    EXPECT_EQ(Settings().GetString("name"), "关卡");
    // A value of another type counts as absent and gives the default.
    EXPECT_EQ(Settings().GetInt("name", 9), 9);
    EXPECT_EQ(Settings().GetInt("absent", 9), 9);
    EXPECT_FALSE(Settings().DamagedFile());
}

TEST_F(SettingsTest, ANumberThatCouldNotBeReadBackIsRefusedAndTheKeyKeepsItsValue) {
    Settings().SetFloat("currency", 2);
    for (const float wild : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()})
        Settings().SetFloat("currency", wild);
    EXPECT_EQ(Settings().GetFloat("currency"), 2);
    EXPECT_EQ(log.Count("currency is not stored"), 3);

    Reopen();
    EXPECT_EQ(Settings().GetFloat("currency"), 2);
}

TEST_F(SettingsTest, AFrameThatCannotBeStoredWholeIsNotStoredAtAllAndIsTriedAgain) {
    Database other(file);
    // RAISE(FAIL) stops the statement but undoes nothing before it, so "currency" may already be
    // written when "level" is refused. The empty table shows that the store rolls the whole frame
    // back.
    other.Run("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN new.key = 'level' "
              "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Settings().SetFloat("currency", 2);
    Settings().SetInt("level", 2);
    // Long enough for repeated attempts, yet the failure is logged once.
    RunFor(3);
    EXPECT_EQ(OnDisk(), "");
    EXPECT_EQ(Settings().GetInt("level"), 2);
    EXPECT_TRUE(Settings().IsFailingToSave());
    EXPECT_EQ(log.Count("Cannot save progress (disk full)"), 1);

    other.Run("DROP TRIGGER refuse");
    // Nothing is set again: the store kept both values and retries by itself within this time.
    RunFor(1.1f);
    EXPECT_EQ(OnDisk(), "currency=real:2.0 level=integer:2 ");
    EXPECT_FALSE(Settings().IsFailingToSave());
}

TEST_F(SettingsTest, ACheckpointMovesTheLogIntoTheFile) {
    Settings().SetString("key", "a value to look for");
    RunFrames(1);
    // The committed row is still in the log beside the file; the checkpoint copies it over.
    EXPECT_THAT(Contents(file), testing::Not(HasSubstr("a value to look for")));
    Settings().Checkpoint();
    EXPECT_THAT(Contents(file), HasSubstr("a value to look for"));
}

TEST_F(SettingsTest, EachDamagedFileIsKeptAsideUnchanged) {
    Settings().SetInt("level", 3);
    Close();
    // Read after closing, when SQLite has moved the log into the file, so these bytes are the
    // complete database.
    const std::string sound = Contents(file);
    // Three kinds of damage: no database at all, one cut in half, and one whose first 4096 bytes
    // are intact while the rest is overwritten.
    const std::string damaged[] = {std::string(500, 'x'), sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')};

    std::vector<std::filesystem::path> kept;
    for (const std::string& bytes : damaged) {
        std::ofstream(file) << bytes;
        Settings().Open(folder.path);
        // `value()` throws if the damage went unnoticed, which ends the test here.
        kept.push_back(Settings().DamagedFile().value());
        EXPECT_FALSE(Settings().Has("level"));

        Settings().SetInt("level", 1);
        Close();
        EXPECT_EQ(OnDisk(), "level=integer:1 ");
    }
    // Compared only after the last round, so a kept file overwritten by a later one would be found
    // out.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(Contents(kept[i]) == damaged[i]) << kept[i];
}

TEST_F(SettingsTest, ASettingsTableOfAnotherShapeIsKeptAsideAsDamaged) {
    // The first two do not make the key unique, so one key could have several rows. The third has
    // a column too many.
    for (const char* shape :
         {"key TEXT, value", "key, value", "key TEXT PRIMARY KEY, value, since NOT NULL DEFAULT 0"}) {
        Close();
        // The log and shared memory files go too, so that the next table does not meet leftovers
        // of the last round.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
        {
            Database other(file);
            other.Run(Format("CREATE TABLE settings({})", shape).c_str());
            other.Run("INSERT INTO settings(key, value) VALUES ('level', 3)");
        }

        Settings().Open(folder.path);
        const std::filesystem::path kept = Settings().DamagedFile().value();
        EXPECT_FALSE(Settings().Has("level")) << shape;
        Settings().SetInt("level", 1);
        // Sets the same key twice to show that the fresh table replaces a value instead of adding
        // a row.
        Settings().SetInt("level", 2);
        RunFrames(1);
        Reopen();
        EXPECT_EQ(Settings().GetInt("level"), 2) << shape;

        int keptLevel = 0;
        // The file set aside is still a readable database with its old value of 3.
        Database(kept).Run("SELECT value FROM settings WHERE key = 'level'", {}, [&](Database::Row row) {
            keptLevel = static_cast<int>(std::get<std::int64_t>(row[0]));
        });
        EXPECT_EQ(keptLevel, 3) << shape;
    }
}

TEST_F(SettingsTest, ASettingsTableIsJudgedByWhatItMeansNotHowItIsSpelled) {
    // SQLite ignores the case of column names, VARCHAR stores text just as TEXT does, and BLOB
    // leaves values as they are, like no type at all. A TEXT value column would turn numbers into
    // text, and a key over both columns would allow the same key twice.
    const std::pair<const char*, bool> shapes[] = {
        {"KEY text primary key, VALUE", true},
        {"Value BLOB, \"Key\" VARCHAR(40), PRIMARY KEY (Key)", true},
        {"key INTEGER PRIMARY KEY, value", false},  // The key would be the row's number.
        {"key TEXT PRIMARY KEY, value TEXT", false},
        {"key TEXT, value, PRIMARY KEY (key, value)", false},
    };
    for (const auto& [shape, isTheGamesOwn] : shapes) {
        Close();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
        {
            Database other(file);
            other.Run(Format("CREATE TABLE settings({})", shape).c_str());
            // Only the accepted shapes need a row to be read back; an INTEGER PRIMARY KEY would
            // reject the text 'level' outright.
            if (isTheGamesOwn)
                other.Run("INSERT INTO settings(key, value) VALUES ('level', 3)");
        }

        Settings().Open(folder.path);
        EXPECT_EQ(Settings().DamagedFile().has_value(), !isTheGamesOwn) << shape;
        EXPECT_EQ(Settings().GetInt("level"), isTheGamesOwn ? 3 : 0) << shape;
        Settings().SetInt("level", 4);
        RunFrames(1);
        Reopen();
        EXPECT_EQ(Settings().GetInt("level"), 4) << shape;
    }
}

TEST_F(SettingsTest, ASecondGameIsRefusedUntilTheFirstHasClosed) {
    // Lives in the same process as the first, so the refusal has to work between two stores and
    // not just between two processes.
    SettingsStore second;
    EXPECT_THAT([&] { second.Open(folder.path); }, ThrowsMessage<UserError>(HasSubstr("Another game")));
    Close();
    EXPECT_NO_THROW(second.Open(folder.path));
}

TEST_F(SettingsTest, AnUnusableFolderIsRefusedWithAdvice) {
    // A folder takes the name of the database file. The other path below cannot be created, as its
    // parent is a regular file.
    std::filesystem::create_directories(folder.path / "blocked" / "progress.db");
    for (const std::filesystem::path& unusable : {file / "below a file", folder.path / "blocked"})
        EXPECT_THAT([&] { SettingsStore().Open(unusable); },
                    ThrowsMessage<UserError>(HasSubstr("--data-dir")));
}

}  // namespace
}  // namespace Engine
