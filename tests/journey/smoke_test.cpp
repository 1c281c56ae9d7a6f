// The built program on a real X server, as a user's desktop starts it: its window appears, a
// second start brings that window to the top instead of running twice, and a termination
// request (logout, `kill`) ends it through the way out.
#include <QFileInfo>
#include <QProcess>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "e2e/shell_process.h"
#include "journey/x_windows.h"
#include "support/await_task.h"

namespace veltrane {
namespace {

using testing::ShellProcess;
using testing::isViewable;
using testing::readFile;
using testing::spinUntil;
using testing::stackDepth;

// What the program's window is called on the server.
const QString programTitle = QStringLiteral("Veltrane");
// A window of this test that covers the program's, as another application would.
const QString coverTitle = QStringLiteral("another application");

class ProgramOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sandbox strips the display and the session bus; here the program gets this run's
        // X server and private bus (its keyring included), and its own data home.
        auto& env = sandbox.environment();
        const auto system = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"}) {
            ASSERT_TRUE(system.contains(QString::fromLatin1(name))) << name << " missing: run through x-session.sh";
            env.insert(QString::fromLatin1(name), system.value(QString::fromLatin1(name)));
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    void TearDown() override {
        for (auto& p : running) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    QProcess* launch() {
        running.push_back(sandbox.start());
        return running.back().get();
    }

    QTemporaryDir tmp;
    ShellProcess sandbox{tmp.path()};
    std::vector<std::unique_ptr<QProcess>> running;
};

TEST_F(ProgramOnXTest, ShowsItsWindowComesToTheTopOnASecondStartAndEndsCleanlyOnTerm) {
    QProcess* first = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*first, 60000)) << "the program never took the lock";
    ASSERT_TRUE(spinUntil([&] { return isViewable(programTitle); }, std::chrono::seconds(60)))
        << "no window on the X server";

    // Another application's window goes over it.
    QRasterWindow cover;
    cover.setTitle(coverTitle);
    cover.setGeometry(0, 0, 1440, 900);
    cover.show();
    cover.raise();
    ASSERT_TRUE(spinUntil([&] {
        const auto c = stackDepth(coverTitle);
        const auto p = stackDepth(programTitle);
        return c && p && *c < *p;
    }, std::chrono::seconds(30))) << "the cover never went over the program's window";

    // A second start ends at once and the first instance's window comes back on top.
    QProcess* second = launch();
    ASSERT_TRUE(ShellProcess::waitForExit(*second, 60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(spinUntil([&] {
        const auto c = stackDepth(coverTitle);
        const auto p = stackDepth(programTitle);
        return c && p && *p < *c;
    }, std::chrono::seconds(30))) << "the first instance's window stayed under the cover";
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(isViewable(programTitle));
    cover.close();

    // SIGTERM: the way out saves the geometry and releases the lock, and the program ends with 0.
    first->terminate();
    ASSERT_TRUE(ShellProcess::waitForExit(*first, 60000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(sandbox.lockPath())) << "the lock was left behind";
    const auto settings = nlohmann::json::parse(readFile(sandbox.settingsPath()).toStdString(), nullptr, false);
    ASSERT_TRUE(settings.is_object()) << readFile(sandbox.settingsPath()).toStdString();
    EXPECT_TRUE(settings.contains("window.width") && settings.contains("window.height"))
        << "geometry not saved: " << settings.dump();
    EXPECT_FALSE(isViewable(programTitle)) << "the window outlived the program";
}

}  // namespace
}  // namespace veltrane
