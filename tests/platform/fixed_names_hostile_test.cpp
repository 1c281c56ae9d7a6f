// Files the program writes under fixed names, when something else already stands under the
// name (a FIFO that would stall a write, a symbolic link that would send it elsewhere) or when
// the data folder takes no writes at all (read-only, full). Real files, real folders.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/event_log_impl.h"
#include "platform/fake_command_runner.h"
#include "platform/settings_store_impl.h"
#include "platform/single_instance.h"
#include "platform/single_instance_host.h"
#include "support/await_task.h"
#include "support/test_files.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::awaitTask;
using testing::readBytes;
using testing::writeBytes;

bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }
bool makeLink(const QString& path, const QString& target) { return QFile::link(target, path); }

// What can stand under a fixed name instead of the file the program expects.
struct Planted {
    const char* name;
    bool link;  // a symbolic link to the decoy file; otherwise a FIFO
};
const std::vector<Planted> kPlanted = {{"FIFO", false}, {"symbolic link", true}};

class FixedNamesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString at(const QString& name) const { return tmp.filePath(name); }
    // A file outside the program's reach whose content must survive whatever it does.
    QString decoy() {
        const QString path = at(QStringLiteral("decoy.txt"));
        writeBytes(path, "the user's own file\n");
        return path;
    }
    bool plant(const Planted& p, const QString& path) { return p.link ? makeLink(path, decoy()) : makeFifo(path); }

    QTemporaryDir tmp;
};

TEST_F(FixedNamesTest, SettingsAreSavedPastAnythingUnderTheTemporaryName) {
    for (const auto& p : kPlanted) {
        SCOPED_TRACE(p.name);
        const QString file = at(QStringLiteral("settings.json"));
        auto store = awaitTask(FileSettingsStore::openAt(file));
        ASSERT_TRUE(plant(p, file + QStringLiteral(".tmp")));
        awaitTask(store->setString("language", "de"), 10s);
        EXPECT_NE(readBytes(file).find("\"language\""), std::string::npos) << "the save went through";
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".tmp")));
        EXPECT_FALSE(QFileInfo(file + QStringLiteral(".tmp")).isSymLink());
        if (p.link) EXPECT_EQ(readBytes(at(QStringLiteral("decoy.txt"))), "the user's own file\n");
        QFile::remove(file);
    }
}

TEST_F(FixedNamesTest, TheJournalsTrimPassesAnythingUnderItsTemporaryName) {
    for (const auto& p : kPlanted) {
        SCOPED_TRACE(p.name);
        const QString file = at(QStringLiteral("events.jsonl"));
        writeBytes(file, "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");
        FileAppendOnlyLog log(file);
        ASSERT_TRUE(plant(p, file + QStringLiteral(".tmp")));
        awaitTask(log.trim(2), 10s);
        EXPECT_EQ(readBytes(file), "{\"n\":2}\n{\"n\":3}\n");
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".tmp")));
        if (p.link) EXPECT_EQ(readBytes(at(QStringLiteral("decoy.txt"))), "the user's own file\n");
    }
}

TEST_F(FixedNamesTest, AJournalThatIsALinkIsNotWrittenThrough) {
    const QString file = at(QStringLiteral("events.jsonl"));
    ASSERT_TRUE(makeLink(file, decoy()));
    FileAppendOnlyLog log(file);
    awaitTask(log.append("{\"n\":1}"), 10s);
    EXPECT_EQ(readBytes(at(QStringLiteral("decoy.txt"))), "the user's own file\n");
    EXPECT_TRUE(QFileInfo(file).isSymLink()) << "left as found";
}

// Two starts over one data folder: the first holds it, the second must give way and have the
// first show its window.
class TwoStartsTest : public FixedNamesTest {
protected:
    std::unique_ptr<SingleInstanceGuard> guard(qint64 pid, const QString& dir) {
        SingleInstanceGuard::Host host = testing::guardHost(runner, clock, pid);
        host.fallbackDirectory = runtimeDir.path();
        return std::make_unique<SingleInstanceGuard>(dir, host);
    }
    // Starts a first copy, then a second, and checks that only the first runs and that it is
    // asked to show itself.
    void expectOneCopyAndAHandOver(const QString& dir, const std::function<void()>& betweenStarts = {}) {
        auto first = guard(4242, dir);
        ASSERT_EQ(awaitTask(first->acquire(), 10s), SingleInstanceResult::acquired);
        int shown = 0;
        first->watchFocusRequests([&] { ++shown; });
        if (betweenStarts) betweenStarts();
        runner.answerAll(QStringLiteral("veltrane"));  // whatever the lock names is alive
        auto second = guard(5151, dir);
        EXPECT_EQ(awaitTask(second->acquire(), 10s), SingleInstanceResult::alreadyRunning);
        EXPECT_FALSE(second->holdsLock());
        clock.advance(SingleInstanceGuard::watchInterval);
        EXPECT_EQ(shown, 1) << "the first copy was asked to show its window";
        first->release();
        first.reset();
        // Once the first has gone, the next start runs.
        auto third = guard(6161, dir);
        EXPECT_EQ(awaitTask(third->acquire(), 10s), SingleInstanceResult::acquired);
        third->release();
    }

    QTemporaryDir runtimeDir;
    testing::FakeCommandRunner runner;
    testing::VirtualClock clock;
};

TEST_F(TwoStartsTest, ALockWhoseTextCannotBeWrittenStillKeepsTheSecondCopyOut) {
    // The disk is full for the first start: every write fails (RLIMIT_FSIZE makes the kernel
    // refuse writes as a full disk does; the signal it would send is ignored meanwhile).
    const QString dir = at(QStringLiteral("Veltrane"));
    ASSERT_TRUE(QDir().mkpath(dir));
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    auto first = guard(4242, dir);
    rlimit full{0, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const auto result = awaitTask(first->acquire(), 10s);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(result, SingleInstanceResult::acquired);
    EXPECT_EQ(readBytes(dir + QStringLiteral("/instance.lock")), "") << "the write really failed";

    int shown = 0;
    first->watchFocusRequests([&] { ++shown; });
    auto second = guard(5151, dir);
    EXPECT_EQ(awaitTask(second->acquire(), 10s), SingleInstanceResult::alreadyRunning);
    clock.advance(SingleInstanceGuard::watchInterval);
    EXPECT_EQ(shown, 1);
    first->release();
}

// A data folder that takes no new file: a read-only mount for root (who writes through any
// permission bits), the permission bits for anyone else.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : _path(path) {
        const QByteArray name = QFile::encodeName(path);
        if (::geteuid() == 0) {
            _mounted = ::mount("veltrane-test", name.constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
            ok = _mounted;
        } else {
            ok = ::chmod(name.constData(), 0555) == 0;
        }
    }
    ~ReadOnlyFolder() {
        const QByteArray name = QFile::encodeName(_path);
        if (_mounted) ::umount(name.constData());
        else ::chmod(name.constData(), 0755);
    }
    bool ok = false;

private:
    QString _path;
    bool _mounted = false;
};

TEST_F(TwoStartsTest, AReadOnlyDataFolderStillHoldsOneCopy) {
    const QString dir = at(QStringLiteral("Veltrane"));
    ASSERT_TRUE(QDir().mkpath(dir));
    ReadOnlyFolder readOnly(dir);
    if (!readOnly.ok) GTEST_SKIP() << "this machine cannot make a folder read-only for this user";
    ASSERT_FALSE(QFile(dir + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) << "the folder takes no file";
    expectOneCopyAndAHandOver(dir);
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/instance.lock")));
}

TEST_F(TwoStartsTest, AnythingUnderTheLockOrRequestNameNeitherStallsNorRedirects) {
    struct Case {
        const char* name;
        const char* fileName;
        bool link;
    };
    const std::vector<Case> cases = {
        {"lock as a link", "instance.lock", true},
        {"request as a FIFO", "focus.request", false},
        {"request as a link", "focus.request", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = at(QStringLiteral("Veltrane-") + QString::number(&c - cases.data()));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString planted = dir + QLatin1Char('/') + QLatin1String(c.fileName);
        const auto plantIt = [&] { ASSERT_TRUE(c.link ? makeLink(planted, decoy()) : makeFifo(planted)); };
        // The lock is there before the first start; a request name is taken before the second.
        if (QLatin1String(c.fileName) == QLatin1String("instance.lock")) {
            plantIt();
            expectOneCopyAndAHandOver(dir);
        } else {
            expectOneCopyAndAHandOver(dir, plantIt);
        }
        EXPECT_EQ(readBytes(at(QStringLiteral("decoy.txt"))), "the user's own file\n");
    }
}

}  // namespace
}  // namespace veltrane
