// The application-support directory is resolved once per process, so these tests run in their
// own binary whose data home is a fresh temporary directory.
#include <gtest/gtest.h>

#include "support/await_task.h"

#include <cstdlib>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>

#include "platform/event_log_impl.h"
#include "platform/host_paths.h"
#include "platform/settings_store_impl.h"
#include "support/test_files.h"

namespace veltrane {
namespace {

// Set before main, so the first resolution already sees it.
const QString dataHome = [] {
    char pattern[] = "/tmp/veltrane-data-home-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    const QString path = QString::fromLocal8Bit(made ? made : "/tmp");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    return path;
}();

struct RemoveDataHome {
    ~RemoveDataHome() { QDir(dataHome).removeRecursively(); }
} removeDataHome;

TEST(AppSupportDirectoryTest, LivesUnderTheDataHomeAndHoldsTheStoresFiles) {
    const QString expected = dataHome + "/Veltrane";
    EXPECT_EQ(HostPaths::appSupportDirectory(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());

    auto settings = testing::awaitTask(FileSettingsStore::open());
    EXPECT_EQ(settings->filePath(), expected + "/settings.json");
    testing::awaitTask(settings->setString("k", "v"));
    EXPECT_EQ(testing::readBytes(expected + "/settings.json"), "{\n  \"k\": \"v\"\n}");

    auto log = testing::awaitTask(FileAppendOnlyLog::open());
    EXPECT_FALSE(QFile::exists(expected + "/events.jsonl")) << "opening does not touch the file";
    testing::awaitTask(log->append("{}"));
    EXPECT_EQ(testing::readBytes(expected + "/events.jsonl"), "{}\n");
}

TEST(AppSupportDirectoryTest, IsCreatedAgainWhenRemovedAfterResolution) {
    const QString first = HostPaths::appSupportDirectory();
    ASSERT_TRUE(QDir(first).removeRecursively());
    EXPECT_EQ(HostPaths::appSupportDirectory(), first);
    EXPECT_TRUE(QFileInfo(first).isDir());
}

}  // namespace
}  // namespace veltrane
