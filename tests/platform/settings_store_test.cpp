/*
 * Tests the file-backed settings store, the SaveHealth tracker and the in-memory store. Each
 * FileSettingsStore test opens a store on settings.json in a fresh temporary folder and drives
 * setString and remove to completion with awaitTask. It then checks the exact bytes on disk and
 * the values read back after reopening. The cases cover key order and formatting, lenient loading
 * with quarantine of damaged files, an unreadable path left alone, and skipped writes for changes
 * that change nothing. They also cover overlapping changes and a failed write whose change goes
 * out with the next save. A table of steps walks SaveHealth through failed() and saved() to pin
 * down when an outage begins, changes and ends.
 */
#include "platform/settings_store_impl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/await_task.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/test_files.h"

namespace veltrane {
namespace {

using testing::readBytes;
using testing::writeBytes;

// Gives each test a fresh temporary folder. path() names settings.json inside it, and open()
// completes the asynchronous openAt.
class FileSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("settings.json")); }
    std::unique_ptr<FileSettingsStore> open() { return testing::awaitTask(FileSettingsStore::openAt(path())); }

    QTemporaryDir dir;
};

// Keys keep the place of their first insertion, so "window.x" stays first after its update. Values
// are written with a two-space indent, and the Cyrillic text appears as raw UTF-8 rather than
// escaped.
TEST_F(FileSettingsStoreTest, WritesIndentedJsonInInsertionOrderAndReadsItBack) {
    auto store = open();
    testing::awaitTask(store->setString("window.x", "10"));
    testing::awaitTask(store->setString("accounts", "[{\"id\":\"a\"}]"));
    testing::awaitTask(store->setString("streak.a", "Серия"));
    testing::awaitTask(store->setString("window.x", "12"));  // a change keeps the key's place
    EXPECT_EQ(readBytes(path()),
              "{\n  \"window.x\": \"12\",\n  \"accounts\": \"[{\\\"id\\\":\\\"a\\\"}]\",\n  \"streak.a\": \"Серия\"\n}");
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(QFile::exists(store->tempFile()));

    auto reopened = open();
    EXPECT_EQ(reopened->getString("window.x"), "12");
    EXPECT_EQ(reopened->getString("accounts"), "[{\"id\":\"a\"}]");
    EXPECT_EQ(reopened->getString("streak.a"), "Серия");
    EXPECT_EQ(reopened->getString("missing"), std::nullopt);

    testing::awaitTask(reopened->remove("accounts"));
    testing::awaitTask(reopened->remove("window.x"));
    testing::awaitTask(reopened->remove("streak.a"));
    // An empty map is written as "{}" without the line breaks a non-empty one gets.
    EXPECT_EQ(readBytes(path()), "{}");
}

// Each case writes raw content, opens the store, and checks whether the file went to quarantine
// and what each key reads.
TEST_F(FileSettingsStoreTest, ReloadReadsFilesLenientlyAndQuarantinesDamagedOnes) {
    struct Case {
        const char* name;
        std::string content;
        bool quarantined;
        std::vector<std::pair<std::string, std::optional<std::string>>> expected;
    };
    // A top-level value that is not an object, or text that does not parse, is quarantined. Empty
    // or whitespace-only files count as empty settings and stay in place. Scalars become their
    // JSON text (3 gives "3", false gives "false"), while null, arrays and objects are dropped and
    // their sibling keys kept.
    const std::vector<Case> cases = {
        {"array instead of object", "[1, 2]", true, {}},
        {"broken JSON", "{\"a\": \"1\",", true, {{"a", std::nullopt}}},
        {"string at top level", "\"text\"", true, {}},
        {"empty file", "", false, {}},
        {"white space only", " \n\t \r\n", false, {}},
        {"scalars become texts", "{\"n\": 3, \"f\": 1.5, \"b\": false, \"s\": \"x\"}", false,
         {{"n", "3"}, {"f", "1.5"}, {"b", "false"}, {"s", "x"}}},
        {"null and structures dropped", "{\"z\": null, \"arr\": [1], \"obj\": {\"k\": \"v\"}, \"ok\": \"1\"}", false,
         {{"z", std::nullopt}, {"arr", std::nullopt}, {"obj", std::nullopt}, {"ok", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's files, so each quarantine lands at ".corrupt" and not at
        // ".corrupt.1".
        QFile::remove(path());
        QFile::remove(path() + ".corrupt");
        writeBytes(path(), c.content);
        auto store = open();
        EXPECT_EQ(QFile::exists(path() + ".corrupt"), c.quarantined);
        // Quarantine moves the file away, so the settings path no longer exists afterwards.
        EXPECT_EQ(QFile::exists(path()), !c.quarantined);
        if (c.quarantined) {
            EXPECT_EQ(readBytes(path() + ".corrupt"), c.content);
        }
        for (const auto& [key, value] : c.expected) EXPECT_EQ(store->getString(key), value) << key;
    }
}

// An existing ".corrupt" pushes the new quarantine to ".corrupt.1", and the store then starts
// empty and writes a fresh file.
TEST_F(FileSettingsStoreTest, QuarantinedStoreStartsEmptyAndWritesAFreshFile) {
    writeBytes(path() + ".corrupt", "older damage");
    writeBytes(path(), "{oops");
    auto store = open();
    EXPECT_EQ(readBytes(path() + ".corrupt"), "older damage") << "an earlier copy is never replaced";
    EXPECT_EQ(readBytes(path() + ".corrupt.1"), "{oops");
    testing::awaitTask(store->setString("k", "v"));
    EXPECT_EQ(readBytes(path()), "{\n  \"k\": \"v\"\n}");
}

// A directory at the settings path can be neither read nor quarantined, so the store starts empty
// and leaves it in place.
TEST_F(FileSettingsStoreTest, UnreadableFileIsLeftUntouched) {
    // A directory in place of the file cannot be read, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.json")));
    auto store = open();
    EXPECT_EQ(store->getString("anything"), std::nullopt);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_FALSE(QFile::exists(path() + ".corrupt"));
}

// Setting a key to its current value, or removing a key that is absent, must not write at all. The
// deleted file shows whether a write happened.
TEST_F(FileSettingsStoreTest, UnchangedValuesAndAbsentKeysCauseNoWrite) {
    auto store = open();
    testing::awaitTask(store->setString("k", "v"));
    ASSERT_TRUE(QFile::remove(path()));  // any write from here on would bring the file back
    testing::awaitTask(store->setString("k", "v"));
    testing::awaitTask(store->remove("absent"));
    EXPECT_FALSE(QFile::exists(path()));
    testing::awaitTask(store->setString("k", "w"));
    EXPECT_EQ(readBytes(path()), "{\n  \"k\": \"w\"\n}");
}

// All three changes are started before any is awaited. Reads see every change at once, and the
// saves land in order, so the file ends with only "b".
TEST_F(FileSettingsStoreTest, QuickChangesAreVisibleAtOnceAndWrittenInOrder) {
    auto store = open();
    auto first = store->setString("a", "1");
    auto second = store->setString("b", "2");
    auto third = store->remove("a");
    EXPECT_EQ(store->getString("b"), "2");
    EXPECT_EQ(store->getString("a"), std::nullopt);
    testing::awaitTask(std::move(first));
    testing::awaitTask(std::move(second));
    testing::awaitTask(std::move(third));
    EXPECT_EQ(readBytes(path()), "{\n  \"b\": \"2\"\n}");
}

// A failed save neither throws nor loses the change. The value stays in memory and the old file
// stays intact.
TEST_F(FileSettingsStoreTest, FailedWriteKeepsTheChangeInMemoryAndTheNextWriteCarriesIt) {
    auto store = open();
    testing::awaitTask(store->setString("a", "1"));
    // A directory where the temporary file must go makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.json.tmp")));
    EXPECT_NO_THROW(testing::awaitTask(store->setString("b", "2")));
    EXPECT_EQ(store->getString("b"), "2");
    EXPECT_EQ(readBytes(path()), "{\n  \"a\": \"1\"\n}") << "the old file stays whole";

    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("settings.json.tmp")));
    testing::awaitTask(store->setString("c", "3"));
    // The next successful save carries "b", which never reached the disk on its own.
    EXPECT_EQ(readBytes(path()), "{\n  \"a\": \"1\",\n  \"b\": \"2\",\n  \"c\": \"3\"\n}");
}

// failed() answers true only for the failure that begins an outage. Another reason within the same
// outage changes the shown failure and signals, but answers false. saved() signals only when it
// ends an outage.
TEST(SaveHealthTest, AnOutageRunsFromAFailedSaveToTheNextSuccessAndIsJournalledWhereItBegins) {
    SaveHealth health;
    int emitted = 0;
    QObject::connect(&health, &SaveHealth::outageChanged, [&] { ++emitted; });
    struct Step {
        const char* what;
        std::optional<SaveFailure> fails;  // none: the save succeeds
        bool journal;                      // what failed() answers
        std::optional<SaveFailure> shown;  // the outage afterwards
        int emitted;                       // outageChanged so far
    };
    const std::vector<Step> steps = {
        {"a success before any failure changes nothing", std::nullopt, false, std::nullopt, 0},
        {"the first failure begins the outage", SaveFailure::diskFull, true, SaveFailure::diskFull, 1},
        {"the same failure again", SaveFailure::diskFull, false, SaveFailure::diskFull, 1},
        {"another reason within the same outage", SaveFailure::folderReadOnly, false, SaveFailure::folderReadOnly, 2},
        {"a success ends it", std::nullopt, false, std::nullopt, 3},
        {"a success after it", std::nullopt, false, std::nullopt, 3},
        {"the next failure is a new outage", SaveFailure::writeFailed, true, SaveFailure::writeFailed, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.fails) {
            EXPECT_EQ(health.failed(*step.fails, "detail"), step.journal);
        } else {
            health.saved();
        }
        // Reduces the outage to its failure, or to nullopt when there is none, so it can be
        // compared with the step's expectation.
        EXPECT_EQ(health.outage() ? std::optional(health.outage()->failure) : std::nullopt, step.shown);
        EXPECT_EQ(emitted, step.emitted);
    }
}

TEST(InMemorySettingsStoreTest, StoresReadsAndRemoves) {
    InMemorySettingsStore store;
    EXPECT_EQ(store.getString("k"), std::nullopt);
    testing::awaitTask(store.setString("k", "v"));
    EXPECT_EQ(store.getString("k"), "v");
    testing::awaitTask(store.setString("k", "w"));
    EXPECT_EQ(store.getString("k"), "w");
    testing::awaitTask(store.remove("k"));
    EXPECT_EQ(store.getString("k"), std::nullopt);
}

}  // namespace
}  // namespace veltrane
