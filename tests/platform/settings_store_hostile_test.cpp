// The user's settings file under conditions a normal start never meets: unreadable, not a
// regular file, damaged again and again, nested without end, numbers beyond a double, and a
// folder that takes no writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "platform/secure_store_impl.h"
#include "domain/ports/save_health.h"
#include "platform/settings_store_impl.h"
#include "support/await_task.h"
#include "support/virtual_clock.h"
#include "fake_secret_storage.h"
#include "support/test_files.h"

namespace veltrane {
namespace {

using testing::CapturedLog;
using testing::readBytes;
using testing::writeBytes;

// Settings text whose one key, "accounts", holds the account list as a single JSON string. The
// file parses cleanly, so any change to it on disk can only come from the store writing over it.
const std::string kUsersFile =
    "{\n  \"accounts\": \"[{\\\"id\\\":\\\"a\\\",\\\"limits\\\":{\\\"maxPositionValue\\\":\\\"10000\\\"}}]\"\n}";

// Gives each test a fresh temporary folder. path() names settings.json inside it, and open() runs
// the asynchronous openAt to completion.
class SettingsStoreHostileTest : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body runs if the folder could not be created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("settings.json")); }
    std::unique_ptr<FileSettingsStore> open() { return testing::awaitTask(FileSettingsStore::openAt(path())); }

    QTemporaryDir dir;
};

// Opens the store as a user without read permission on the file. Root reads everything, so
// under root the opening runs with an unprivileged effective user for its duration.
std::unique_ptr<FileSettingsStore> openWithoutReadPermission(const QString& path) {
    // The check comes before any id change, so a run that is not root opens the file under its own
    // id and changes nothing.
    const bool root = ::geteuid() == 0;
    // If the drop fails, this returns null. The callers' ASSERT_NE then ends the case instead of
    // opening the file with root's rights, which would read it.
    if (root && ::seteuid(65534) != 0) return nullptr;
    auto store = testing::awaitTask(FileSettingsStore::openAt(path));
    // Root has to come back so the test's later chmod calls and the temporary-folder cleanup keep
    // root's rights. A failure here is recorded, but the store is still returned.
    if (root && ::seteuid(0) != 0) ADD_FAILURE() << "could not regain root";
    return store;
}

// Three kinds of unreadable path: a file with mode 0200, a FIFO and a directory. Each must leave
// the store read-only and in memory only, with the path unchanged and no side files made.
TEST_F(SettingsStoreHostileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // `make` builds the object at the path, and `snapshot` reduces it to a string that is compared
    // before and after.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        std::function<std::string(const QString&)> snapshot;  // what must stay as it was
        bool denyRead = false;                                 // mode 0200 after the snapshot
    };
    const std::vector<Case> cases = {
        {"mode 0200", [](const QString& p) { writeBytes(p, kUsersFile); },
         [](const QString& p) { return readBytes(p); }, true},
        {"a FIFO (an ordinary read would block for good)",
         [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         [](const QString& p) { return QFileInfo(p).isFile() ? std::string("file") : std::string("fifo"); }},
        {"a directory", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
         [](const QString& p) { return QFileInfo(p).isDir() ? std::string("dir") : std::string("other"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so the FIFO or directory from one case never sits at the
        // path of the next.
        QTemporaryDir caseDir;
        // Traversable by the unprivileged user of the 0200 case, so that only the file's own
        // mode stands in the way.
        ASSERT_EQ(::chmod(QFile::encodeName(caseDir.path()).constData(), 0755), 0);
        const QString file = caseDir.filePath(QStringLiteral("settings.json"));
        const QByteArray fileName = QFile::encodeName(file);
        c.make(file);
        // An ASSERT inside the `make` lambda only returns from the lambda, so this check is what
        // stops the test body after a fatal failure.
        if (::testing::Test::HasFatalFailure()) return;
        // The snapshot is taken while the file can still be read, before the 0200 mode is set.
        const std::string before = c.snapshot(file);
        if (c.denyRead) ASSERT_EQ(::chmod(fileName.constData(), 0200), 0);

        // Captures log lines from here on, so the refusal count covers only this open and the
        // three changes after it.
        CapturedLog log;
        std::unique_ptr<FileSettingsStore> store =
            c.denyRead ? openWithoutReadPermission(file) : testing::awaitTask(FileSettingsStore::openAt(file));
        ASSERT_NE(store, nullptr);
        // An unreadable file at start makes the store refuse every save, while values can still be
        // set in memory.
        EXPECT_TRUE(store->isReadOnly());
        EXPECT_EQ(store->getString("accounts"), std::nullopt) << "starts with defaults in memory";

        // What a start and an exit write: the secret store's migration marker, the window.
        testing::awaitTask(store->setString("secure_store.secrets_migration.v1", "done:v1"));
        testing::awaitTask(store->setString("window.width", "1200"));
        testing::awaitTask(store->remove("window.width"));
        EXPECT_EQ(store->getString("secure_store.secrets_migration.v1"), "done:v1") << "kept in memory";

        // Gives back read permission so the snapshot can read the file again. The result is not
        // checked, because a failure shows up in the comparison below.
        if (c.denyRead) ::chmod(fileName.constData(), 0600);
        EXPECT_EQ(c.snapshot(file), before) << "the user's file stays byte for byte";
        EXPECT_FALSE(QFileInfo::exists(file + ".tmp"));
        EXPECT_FALSE(QFileInfo::exists(file + ".corrupt"));
        int refusals = 0;
        // Counts the lines that hold the refusal phrase. Exactly one line means the open logged
        // the refusal and the three changes logged nothing more.
        for (const auto& line : log.lines()) refusals += line.find("не сохраняются") != std::string::npos;
        EXPECT_EQ(refusals, 1) << "refused and said once:\n" << log.all();
        // This is an ASSERT because the next line dereferences outage().
        ASSERT_TRUE(store->saveHealth()->outage()) << "and shown in the window";
        EXPECT_EQ(store->saveHealth()->outage()->failure, SaveFailure::unreadableAtStart);
    }
}

// A settings key written through the secret store's migration must stay in memory and never reach
// a file the store could not read.
TEST_F(SettingsStoreHostileTest, MigrationMarkerOfTheSecretStoreNeverReplacesAnUnreadableFile) {
    writeBytes(path(), kUsersFile);
    // The folder is made traversable so the unprivileged effective user reaches the file and only
    // its 0200 mode denies the read.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0200), 0);
    auto store = openWithoutReadPermission(path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->isReadOnly());
    testing::FakeSecretStorage storage;
    testing::VirtualClock clock;
    // The read-only settings store is handed to SecureStoreImpl as its settings backend, together
    // with a fake secret storage and a virtual clock.
    SecureStoreImpl secure(storage, *store, clock);
    testing::awaitTask(secure.migrateLegacySecrets());
    ::chmod(QFile::encodeName(path()).constData(), 0600);
    EXPECT_EQ(readBytes(path()), kUsersFile);
}

// Four starts, each on a different damaged text. Each quarantine must take the next free name
// (.corrupt, then .corrupt.1, .2, .3) and never reuse an earlier one.
TEST_F(SettingsStoreHostileTest, QuarantinedCopiesNeverOverwriteEachOther) {
    const std::vector<std::string> damaged = {"{first", "[\"second\"]", "{third", "\"fourth\""};
    for (const auto& text : damaged) {
        // Each round writes the next damaged text over the fresh file the previous round saved.
        writeBytes(path(), text);
        auto store = open();
        EXPECT_FALSE(store->isReadOnly());
        testing::awaitTask(store->setString("k", "v"));  // a fresh file after each quarantine
    }
    EXPECT_EQ(readBytes(path() + ".corrupt"), "{first");
    EXPECT_EQ(readBytes(path() + ".corrupt.1"), "[\"second\"]");
    EXPECT_EQ(readBytes(path() + ".corrupt.2"), "{third");
    EXPECT_EQ(readBytes(path() + ".corrupt.3"), "\"fourth\"");
    // Only the last round's write remains in the settings file, in the store's two-space indented
    // form.
    EXPECT_EQ(readBytes(path()), "{\n  \"k\": \"v\"\n}");
}

// A very deep nesting must not overflow the parser's recursion. The whole file goes to quarantine
// and the store starts empty and writable.
TEST_F(SettingsStoreHostileTest, DeeplyNestedFileIsQuarantinedNotACrash) {
    // About 175 KB: a hundred thousand nested arrays under one key.
    const std::string nested = "{\"accounts\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    writeBytes(path(), nested);
    auto store = open();
    // Nothing is read from a quarantined file, not even the keys before the deep value.
    EXPECT_EQ(store->getString("accounts"), std::nullopt);
    EXPECT_EQ(readBytes(path() + ".corrupt"), nested);
    // A quarantined file leaves the store writable, unlike an unreadable one.
    EXPECT_FALSE(store->isReadOnly());
}

TEST_F(SettingsStoreHostileTest, ANumberBeyondADoubleCostsOnlyItsOwnValueNeverTheFile) {
    // Two hundred thousand nines lie far beyond the largest double, about 1.8e308, just like
    // 1e400.
    const std::string digits(200000, '9');
    // The account list is a JSON string. The out-of-range numbers are escaped text inside it, not
    // numbers the store parses.
    const std::string accounts =
        R"("[{\"id\":\"a\",\"limits\":{\"maxPositionValue\":1e400}},{\"id\":\"b\",\"limits\":{\"maxPositionValue\":)" +
        digits + R"(}}]")";
    struct Case {
        std::string member;                       // beside "accounts" and "window.height"
        std::optional<std::string> width;         // what "window.width" reads
    };
    // A number inside a nested "window" object is dropped along with the object, so "window.width"
    // reads nothing. A top-level number out of range keeps its literal text, so "-1e400" reads
    // back as "-1e400".
    const std::vector<Case> cases = {
        {R"("window": {"width": 1e400})", std::nullopt},
        {R"("window": {"width": )" + digits + "}", std::nullopt},
        {R"("window.width": 1e400)", "1e400"},
        {R"("window.width": -1e400)", "-1e400"},
        {R"("window.width": )" + digits, digits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member.substr(0, 40));
        QTemporaryDir caseDir;
        const QString file = caseDir.filePath(QStringLiteral("settings.json"));
        // "window.height" comes after the case's member, so reading "800" shows that parsing went
        // on past the big number.
        const std::string text = "{\n  \"accounts\": " + accounts + ",\n  " + c.member + ",\n  \"window.height\": 800\n}";
        writeBytes(file, text);
        auto store = testing::awaitTask(FileSettingsStore::openAt(file));
        EXPECT_FALSE(QFileInfo::exists(file + ".corrupt")) << "never quarantined";
        EXPECT_FALSE(store->isReadOnly());
        // Opening alone never rewrites a file it could read.
        EXPECT_EQ(readBytes(file), text) << "left as it was until a change";
        // Parsing `accounts` as JSON yields the decoded string, which is what the store must give
        // back.
        EXPECT_EQ(store->getString("accounts"), nlohmann::json::parse(accounts).get<std::string>())
            << "the account list is text to this store: the accounts registry reads the numbers in it";
        EXPECT_EQ(store->getString("window.width"), c.width);
        EXPECT_EQ(store->getString("window.height"), "800");

        // A change writes the values read, the number as its text.
        testing::awaitTask(store->setString("k", "v"));
        // Reopening after the write shows that the out-of-range number was saved as the same text
        // and reads back alike.
        auto again = testing::awaitTask(FileSettingsStore::openAt(file));
        EXPECT_EQ(again->getString("accounts"), store->getString("accounts"));
        EXPECT_EQ(again->getString("window.width"), c.width);
    }
}

// Makes the folder of the settings file refuse the next writes, and then take them again.
struct Obstacle {
    const char* name;
    SaveFailure failure;
    // Both get the settings file's path; the folder exists and is empty when `block` runs.
    std::function<void(const QString&)> block;
    // Undoes `block` so the next save can succeed.
    std::function<void(const QString&)> clear;
    // Writes then run with an unprivileged effective user (root writes into any folder).
    bool unprivileged = false;
};

// The folder holding the settings file, as an absolute path.
QString folderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

// Built once on first call and shared by every iteration of the outage test.
const std::vector<Obstacle>& obstacles() {
    static const std::vector<Obstacle> all = {
        {"a regular file where the folder must be", SaveFailure::folderMissing,
         [](const QString& file) {
             // The folder is removed and a regular file is written at its path, so the store finds
             // no folder to save into.
             ASSERT_TRUE(QDir(folderOf(file)).removeRecursively());
             writeBytes(folderOf(file), "not a folder");
         },
         [](const QString& file) { ASSERT_TRUE(QFile::remove(folderOf(file))); }},
        {"a folder without write permission", SaveFailure::folderReadOnly,
         [](const QString& file) { ASSERT_EQ(::chmod(QFile::encodeName(folderOf(file)).constData(), 0555), 0); },
         [](const QString& file) { ASSERT_EQ(::chmod(QFile::encodeName(folderOf(file)).constData(), 0777), 0); },
         true},
        {"a folder standing at the temporary file's name", SaveFailure::writeFailed,
         [](const QString& file) { ASSERT_TRUE(QDir().mkdir(file + ".tmp")); },
         [](const QString& file) { ASSERT_TRUE(QDir().rmdir(file + ".tmp")); }},
    };
    return all;
}

// Per obstacle: one success, then three blocked changes that open one outage with one log line,
// then a success that ends it, then a second outage that logs a second line.
TEST_F(SettingsStoreHostileTest, AnOutageShowsUntilASaveSucceedsAndIsJournalledOncePerOutage) {
    for (const Obstacle& o : obstacles()) {
        SCOPED_TRACE(o.name);
        QTemporaryDir caseDir;
        // Traversable by the unprivileged user, so that only the folder's own mode stands in the way.
        ASSERT_EQ(::chmod(QFile::encodeName(caseDir.path()).constData(), 0755), 0);
        // A subfolder "data" is what gets blocked, so `block` can delete or replace it without
        // touching the temporary folder itself.
        const QString folder = caseDir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkdir(folder));
        // Writable by the unprivileged user until blocked.
        if (o.unprivileged) {
            // Mode 0777 lets the unprivileged effective user save here until `block` sets 0555.
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
        const QString file = folder + QStringLiteral("/settings.json");
        auto store = testing::awaitTask(FileSettingsStore::openAt(file));
        const SaveHealth* health = store->saveHealth();
        ASSERT_NE(health, nullptr);
        int changes = 0;
        // Counts outageChanged signals: one when an outage begins and one when it ends, with a
        // single failure reason here.
        QObject::connect(health, &SaveHealth::outageChanged, [&] { ++changes; });

        // Drops to the unprivileged id around a save only in the folder-mode case and only under
        // root. Its ASSERTs return from the lambda, not from the test.
        const auto change = [&](const char* key, const char* value) {
            const bool drop = o.unprivileged && ::geteuid() == 0;
            if (drop) ASSERT_EQ(::seteuid(65534), 0);
            testing::awaitTask(store->setString(key, value));
            if (drop) ASSERT_EQ(::seteuid(0), 0);
        };
        const auto journalled = [](const CapturedLog& log) {
            return std::count_if(log.lines().begin(), log.lines().end(),
                                 [](const std::string& l) { return l.find("не смог сохранить") != std::string::npos; });
        };

        CapturedLog log;
        // A first successful save, so the outage that follows starts from a healthy state.
        change("before", "1");
        EXPECT_FALSE(health->outage());

        o.block(file);
        if (HasFatalFailure()) return;
        change("during", "1");
        change("during", "2");
        // Three failed saves, the second with a changed value for the same key. Only the first
        // begins the outage and writes the log line.
        change("window.width", "1200");
        ASSERT_TRUE(health->outage());
        EXPECT_EQ(health->outage()->failure, o.failure);
        EXPECT_FALSE(health->outage()->detail.empty());
        EXPECT_EQ(journalled(log), 1) << "one line for the outage, not one per change:\n" << log.all();
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(store->getString("during"), "2") << "kept in memory";

        o.clear(file);
        if (HasFatalFailure()) return;
        // The first save after `clear` writes the whole in-memory map, including the keys changed
        // during the outage.
        change("after", "1");
        EXPECT_FALSE(health->outage()) << "the first save that succeeds ends it";
        EXPECT_EQ(changes, 2);
        // A second store read from disk shows what actually got saved, not what the first store
        // holds in memory.
        auto reread = testing::awaitTask(FileSettingsStore::openAt(file));
        EXPECT_EQ(reread->getString("during"), "2") << "what changed during the outage reaches the disk with it";
        EXPECT_EQ(reread->getString("window.width"), "1200");
        EXPECT_FALSE(QFileInfo::exists(file + ".tmp"));

        // Blocking again after a success must open a new outage with its own log line.
        o.block(file);
        if (HasFatalFailure()) return;
        change("again", "1");
        EXPECT_TRUE(health->outage());
        EXPECT_EQ(journalled(log), 2) << "a new outage is a new line";
        // The obstacle is undone before the case's temporary folder is deleted.
        o.clear(file);
    }
}

}  // namespace
}  // namespace veltrane
