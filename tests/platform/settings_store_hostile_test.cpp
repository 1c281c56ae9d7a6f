// The user's settings file under conditions a normal start never meets: unreadable, not a
// regular file, damaged again and again, nested without end.
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/secure_store_impl.h"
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

const std::string kUsersFile =
    "{\n  \"accounts\": \"[{\\\"id\\\":\\\"a\\\",\\\"limits\\\":{\\\"maxPositionValue\\\":\\\"10000\\\"}}]\"\n}";

class SettingsStoreHostileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("settings.json")); }
    std::unique_ptr<FileSettingsStore> open() { return testing::awaitTask(FileSettingsStore::openAt(path())); }

    QTemporaryDir dir;
};

// Opens the store as a user without read permission on the file. Root reads everything, so
// under root the opening runs with an unprivileged effective user for its duration.
std::unique_ptr<FileSettingsStore> openWithoutReadPermission(const QString& path) {
    const bool root = ::geteuid() == 0;
    if (root && ::seteuid(65534) != 0) return nullptr;
    auto store = testing::awaitTask(FileSettingsStore::openAt(path));
    if (root && ::seteuid(0) != 0) ADD_FAILURE() << "could not regain root";
    return store;
}

TEST_F(SettingsStoreHostileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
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
        QTemporaryDir caseDir;
        // Traversable by the unprivileged user of the 0200 case, so that only the file's own
        // mode stands in the way.
        ASSERT_EQ(::chmod(QFile::encodeName(caseDir.path()).constData(), 0755), 0);
        const QString file = caseDir.filePath(QStringLiteral("settings.json"));
        const QByteArray fileName = QFile::encodeName(file);
        c.make(file);
        if (::testing::Test::HasFatalFailure()) return;
        const std::string before = c.snapshot(file);
        if (c.denyRead) ASSERT_EQ(::chmod(fileName.constData(), 0200), 0);

        CapturedLog log;
        std::unique_ptr<FileSettingsStore> store =
            c.denyRead ? openWithoutReadPermission(file) : testing::awaitTask(FileSettingsStore::openAt(file));
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->isReadOnly());
        EXPECT_EQ(store->getString("accounts"), std::nullopt) << "starts with defaults in memory";

        // What a start and an exit write: the secret store's migration marker, the window.
        testing::awaitTask(store->setString("secure_store.secrets_migration.v1", "done:v1"));
        testing::awaitTask(store->setString("window.width", "1200"));
        testing::awaitTask(store->remove("window.width"));
        EXPECT_EQ(store->getString("secure_store.secrets_migration.v1"), "done:v1") << "kept in memory";

        if (c.denyRead) ::chmod(fileName.constData(), 0600);
        EXPECT_EQ(c.snapshot(file), before) << "the user's file stays byte for byte";
        EXPECT_FALSE(QFileInfo::exists(file + ".tmp"));
        EXPECT_FALSE(QFileInfo::exists(file + ".corrupt"));
        int refusals = 0;
        for (const auto& line : log.lines()) refusals += line.find("не сохраняются") != std::string::npos;
        EXPECT_EQ(refusals, 1) << "refused and said once:\n" << log.all();
    }
}

TEST_F(SettingsStoreHostileTest, MigrationMarkerOfTheSecretStoreNeverReplacesAnUnreadableFile) {
    writeBytes(path(), kUsersFile);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0200), 0);
    auto store = openWithoutReadPermission(path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->isReadOnly());
    testing::FakeSecretStorage storage;
    testing::VirtualClock clock;
    SecureStoreImpl secure(storage, *store, clock);
    testing::awaitTask(secure.migrateLegacySecrets());
    ::chmod(QFile::encodeName(path()).constData(), 0600);
    EXPECT_EQ(readBytes(path()), kUsersFile);
}

TEST_F(SettingsStoreHostileTest, QuarantinedCopiesNeverOverwriteEachOther) {
    const std::vector<std::string> damaged = {"{first", "[\"second\"]", "{third", "\"fourth\""};
    for (const auto& text : damaged) {
        writeBytes(path(), text);
        auto store = open();
        EXPECT_FALSE(store->isReadOnly());
        testing::awaitTask(store->setString("k", "v"));  // a fresh file after each quarantine
    }
    EXPECT_EQ(readBytes(path() + ".corrupt"), "{first");
    EXPECT_EQ(readBytes(path() + ".corrupt.1"), "[\"second\"]");
    EXPECT_EQ(readBytes(path() + ".corrupt.2"), "{third");
    EXPECT_EQ(readBytes(path() + ".corrupt.3"), "\"fourth\"");
    EXPECT_EQ(readBytes(path()), "{\n  \"k\": \"v\"\n}");
}

TEST_F(SettingsStoreHostileTest, DeeplyNestedFileIsQuarantinedNotACrash) {
    // About 175 KB: a hundred thousand nested arrays under one key.
    const std::string nested = "{\"accounts\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    writeBytes(path(), nested);
    auto store = open();
    EXPECT_EQ(store->getString("accounts"), std::nullopt);
    EXPECT_EQ(readBytes(path() + ".corrupt"), nested);
    EXPECT_FALSE(store->isReadOnly());
}

}  // namespace
}  // namespace veltrane
