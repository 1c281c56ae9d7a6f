/*
 * Tests SystemAutostartService and the autostart text helpers for the three systems the host can
 * name. On Windows it runs "reg" commands through a FakeCommandRunner. On macOS it writes a launch
 * agent plist and loads it with launchctl. On Linux it writes a desktop entry under the config
 * home and runs no command. The fixture builds each service from a Host holding the fake runner,
 * the system name and a lookup into the test's own environment map, with a home inside a temporary
 * directory. The free functions in the autostart namespace are checked directly for paths, XML
 * escaping and Exec quoting.
 */
#include "platform/autostart.h"

#include <map>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/fake_command_runner.h"
#include "support/await_task.h"
#include "veltrane_build.h"

namespace veltrane {
namespace {

using testing::FakeCommandRunner;

// The identifier that names the plist label, the agent file and the desktop entry file in the
// expected values below.
const QString appId = QStringLiteral("app.veltrane.Veltrane");
// The registry key every expected "reg" command must name.
const QString runKey = QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// Gives an empty string when the file cannot be opened, so a missing file fails the text
// comparisons instead of stopping the test.
QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class AutostartTest : public ::testing::Test {
protected:
    // Every service made here shares the fixture's runner, so recorded calls add up across
    // services in one test. The environment lambda reads env when the service asks, so entries set
    // after make still count.
    std::unique_ptr<SystemAutostartService> make(const QString& os, const QString& exe, const QString& id = appId) {
        SystemAutostartService::Host host;
        host.runner = runner.runner();
        host.operatingSystem = os;
        host.environment = [this](const char* name) -> std::optional<QString> {
            const auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        };
        return std::make_unique<SystemAutostartService>(id, QStringLiteral("Morvane"), exe, home(), host);
    }
    // Only a path under the temporary directory; nothing here creates it.
    QString home() const { return tmp.path() + QStringLiteral("/home"); }
    // setEnabled yields the state left afterwards, not whether the switch succeeded, so disabling
    // reports false once autostart is off.
    bool on(SystemAutostartService& s, bool wanted) { return AWAIT_TASK(s.setEnabled(wanted)); }
    bool enabled(SystemAutostartService& s) { return AWAIT_TASK(s.isEnabled()); }

    QTemporaryDir tmp;
    FakeCommandRunner runner;
    std::map<std::string, QString> env;
};

// Windows: the Run value through "reg".

TEST_F(AutostartTest, WindowsEnableOverwritesTheRunValueWithTheQuotedPath) {
    // The path contains a space, so the expected /d value keeps its quotes, and /f overwrites an
    // existing value.
    auto s = make("windows", "C:\\Program Files\\Veltrane\\Veltrane.exe");
    runner.answerAll(QStringLiteral("The operation completed successfully.\r\n"));
    EXPECT_TRUE(on(*s, true));
    ASSERT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(runner.calls()[0].all(),
              (QStringList{"reg", "add", runKey, "/v", "Morvane", "/t", "REG_SZ", "/d",
                           "\"C:\\Program Files\\Veltrane\\Veltrane.exe\"", "/f"}));

    // A nullopt answer counts as a failed command, so enabling reports off.
    runner.answerAll(std::nullopt);  // reg fails, or hangs past its five seconds
    EXPECT_FALSE(on(*s, true));
}

TEST_F(AutostartTest, WindowsDisableReportsTheStateLeft) {
    auto s = make("windows", "C:\\Veltrane.exe");
    // commands is the number of reg calls expected: query runs only when delete fails.
    struct Case {
        const char* name;
        std::optional<QString> deleteAnswer;
        std::optional<QString> queryAnswer;
        bool expected;
        std::size_t commands;
    } cases[] = {
        {"deleted", QStringLiteral("ok"), std::nullopt, false, 1},
        {"value was absent", std::nullopt, std::nullopt, false, 2},
        {"delete refused, value still there", std::nullopt,
         QStringLiteral("\r\nHKEY_CURRENT_USER\\...\\Run\r\n    Morvane    REG_SZ    \"C:\\Veltrane.exe\"\r\n"), true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCommandRunner local;
        // The first argument after "reg" tells delete from query, so each case answers them
        // separately.
        local.answer([&](const FakeCommandRunner::Call& call) {
            return call.arguments.value(0) == QLatin1String("delete") ? c.deleteAnswer : c.queryAnswer;
        });
        // A fresh runner per case keeps call counts apart; the fields are runner, system name and
        // environment, in that order.
        SystemAutostartService::Host host{local.runner(), "windows", [](const char*) { return std::optional<QString>(); }};
        SystemAutostartService service(appId, "Morvane", "C:\\Veltrane.exe", home(), host);
        EXPECT_EQ(AWAIT_TASK(service.setEnabled(false)), c.expected);
        ASSERT_EQ(local.calls().size(), c.commands);
        EXPECT_EQ(local.calls()[0].all(), (QStringList{"reg", "delete", runKey, "/v", "Morvane", "/f"}));
        if (c.commands == 2) {
            EXPECT_EQ(local.calls()[1].all(), (QStringList{"reg", "query", runKey, "/v", "Morvane"}));
        }
    }
    (void)s;
}

TEST_F(AutostartTest, WindowsIsEnabledLooksForTheValueName) {
    auto s = make("windows", "C:\\Veltrane.exe");
    // Only the exact value name in the query output means on.
    runner.answerAll(QStringLiteral("    Morvane    REG_SZ    \"C:\\Veltrane.exe\"\r\n"));
    EXPECT_TRUE(enabled(*s));
    runner.answerAll(QStringLiteral("    morvane    REG_SZ    \"C:\\Veltrane.exe\"\r\n"));
    EXPECT_FALSE(enabled(*s)) << "the name is compared with its letter case";
    runner.answerAll(std::nullopt);
    EXPECT_FALSE(enabled(*s));
}

// macOS: a launch agent.

TEST_F(AutostartTest, MacosBundleIsOpenedThroughOpenAndLoadedWithLaunchctl) {
    // The user id picks the launchctl domain, gui/501 here.
    env["UID"] = "501";
    // An executable inside a .app bundle makes the agent start the bundle through open -a instead
    // of the binary.
    auto s = make("macos", "/Applications/Veltrane.app/Contents/MacOS/Veltrane");
    // An empty but present answer counts as a successful command.
    runner.answerAll(QString());
    EXPECT_TRUE(on(*s, true));

    const QString agent = home() + "/Library/LaunchAgents/app.veltrane.Veltrane.plist";
    EXPECT_EQ(s->launchAgentPath(), agent);
    const QString expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n"
        "\t<key>Label</key>\n"
        "\t<string>app.veltrane.Veltrane</string>\n"
        "\t<key>ProgramArguments</key>\n"
        "\t<array>\n"
        "\t\t<string>/usr/bin/open</string>\n"
        "\t\t<string>-a</string>\n"
        "\t\t<string>/Applications/Veltrane.app</string>\n"
        "\t</array>\n"
        "\t<key>RunAtLoad</key>\n"
        "\t<true/>\n"
        "\t<key>KeepAlive</key>\n"
        "\t<false/>\n"
        "\t<key>ProcessType</key>\n"
        "\t<string>Interactive</string>\n"
        "</dict>\n"
        "</plist>\n";
    EXPECT_EQ(readText(agent).toStdString(), expected.toStdString());
    // No temporary file is left beside the agent once it is written.
    EXPECT_FALSE(QFileInfo::exists(agent + ".tmp"));
    ASSERT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(runner.calls()[0].all(), (QStringList{"/bin/launchctl", "bootstrap", "gui/501", agent}));
    EXPECT_TRUE(enabled(*s));

    // Disabling boots the label out of the gui domain and deletes the file; the false result means
    // off.
    EXPECT_FALSE(on(*s, false));
    ASSERT_EQ(runner.calls().size(), 2u);
    EXPECT_EQ(runner.calls()[1].all(), (QStringList{"/bin/launchctl", "bootout", "gui/501/app.veltrane.Veltrane"}));
    EXPECT_FALSE(QFileInfo::exists(agent));
    EXPECT_FALSE(enabled(*s));
}

// A UID variable is used only when it parses to a non-zero number; otherwise /usr/bin/id is asked
// and its answer trimmed. Without any user id, launchctl is skipped, but enabling still reports on
// because the agent file exists.
TEST_F(AutostartTest, MacosUserIdComesFromIdWhenTheEnvironmentHasNone) {
    struct Case {
        const char* name;
        std::optional<QString> uidVariable;
        std::optional<QString> idAnswer;
        QStringList expected;  // the commands run, in order
    } cases[] = {
        {"UID variable", QStringLiteral("502"), std::nullopt, {"/bin/launchctl"}},
        {"UID not a number, id answers", QStringLiteral("abc"), QStringLiteral("503\n"), {"/usr/bin/id", "/bin/launchctl"}},
        {"no UID, id answers", std::nullopt, QStringLiteral(" 504 \n"), {"/usr/bin/id", "/bin/launchctl"}},
        {"no user id at all", std::nullopt, std::nullopt, {"/usr/bin/id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCommandRunner local;
        local.answer([&](const FakeCommandRunner::Call& call) -> std::optional<QString> {
            if (call.executable == QLatin1String("/usr/bin/id")) return c.idAnswer;
            return QString();
        });
        SystemAutostartService::Host host{local.runner(), "macos", [&](const char* name) -> std::optional<QString> {
                                              if (QByteArray(name) == "UID") return c.uidVariable;
                                              return std::nullopt;
                                          }};
        SystemAutostartService service(appId, "Morvane", "/usr/local/bin/veltrane", home(), host);
        EXPECT_TRUE(AWAIT_TASK(service.setEnabled(true))) << "the agent file decides, not launchctl";
        QStringList ran;
        for (const auto& call : local.calls()) ran << call.executable;
        EXPECT_EQ(ran, c.expected);
        if (!ran.isEmpty() && ran.last() == QLatin1String("/bin/launchctl")) {
            // toInt gives 0 for "abc", so that case takes the id answer. idAnswer is read only
            // when launchctl ran, and every such case in the table has one.
            const QString uid = c.uidVariable && c.uidVariable->toInt() ? *c.uidVariable : c.idAnswer->trimmed();
            EXPECT_EQ(local.calls().back().arguments.value(1), "gui/" + uid);
        }
        // All cases share one home, so the agent is removed before the next case.
        QFile::remove(service.launchAgentPath());
    }
}

TEST(AutostartTexts, LaunchAgentArgumentsAndEscaping) {
    // A plain executable is run directly. A path with Contents/MacOS after a bundle directory
    // becomes open -a with that bundle.
    EXPECT_EQ(autostart::launchAgentProgramArguments("/usr/local/bin/veltrane"), QStringList{"/usr/local/bin/veltrane"});
    EXPECT_EQ(autostart::launchAgentProgramArguments("/Users/a/Apps/V & Co.app/Contents/MacOS/veltrane"),
              (QStringList{"/usr/bin/open", "-a", "/Users/a/Apps/V & Co.app"}));
    // Only after the start: a path that begins with the marker is not a bundle.
    EXPECT_EQ(autostart::launchAgentProgramArguments("/Contents/MacOS/veltrane"),
              QStringList{"/Contents/MacOS/veltrane"});

    // &, < and > are escaped but quotes are kept, and an existing entity is escaped again: &amp;
    // becomes &amp;amp;.
    EXPECT_EQ(autostart::escapeXml("a&b<c>d\"e'f&amp;"), QString("a&amp;b&lt;c&gt;d\"e'f&amp;amp;"));
    const QString text = autostart::launchAgentText("com.r&d.<app>", {"/opt/R&D/run"});
    EXPECT_TRUE(text.contains("\t<string>com.r&amp;d.&lt;app&gt;</string>\n"));
    EXPECT_TRUE(text.contains("\t\t<string>/opt/R&amp;D/run</string>\n"));
}

// Linux: a freedesktop autostart entry.

TEST_F(AutostartTest, LinuxWritesAndRemovesTheAutostartEntry) {
    // An absolute XDG_CONFIG_HOME puts the entry in its autostart directory.
    env["XDG_CONFIG_HOME"] = tmp.path() + "/config";
    auto s = make("linux", "/opt/veltrane/bin/veltrane");
    const QString entry = tmp.path() + "/config/autostart/app.veltrane.Veltrane.desktop";
    EXPECT_EQ(s->desktopEntryPath(), entry);
    // With no entry written yet, autostart reads as off.
    EXPECT_FALSE(enabled(*s));

    EXPECT_TRUE(on(*s, true));
    EXPECT_TRUE(enabled(*s));
    EXPECT_FALSE(QFileInfo::exists(entry + ".tmp"));
    EXPECT_EQ(readText(entry).toStdString(),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.0\n"
              "Name=Veltrane\n"
              "Exec=\"/opt/veltrane/bin/veltrane\"\n"
              "TryExec=/opt/veltrane/bin/veltrane\n"
              "Icon=app.veltrane.Veltrane\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
    // Enabling when the entry already exists still reports on.
    EXPECT_TRUE(on(*s, true)) << "enabling twice keeps it on";

    EXPECT_FALSE(on(*s, false));
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(on(*s, false)) << "disabling when already off";
    // The Linux path never goes through the runner.
    EXPECT_TRUE(runner.calls().empty());
}

TEST_F(AutostartTest, LinuxEntryPathFallsBackToDotConfig) {
    // Unset and relative config homes both fall back to home/.config, and the trailing slash of
    // "/xdg/" is not doubled.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, "/home/u/.config/autostart/app.veltrane.Veltrane.desktop"},
        {QStringLiteral("relative/config"), "/home/u/.config/autostart/app.veltrane.Veltrane.desktop"},
        {QStringLiteral("/xdg/"), "/xdg/autostart/app.veltrane.Veltrane.desktop"},
    };
    for (const auto& [xdg, expected] : cases) {
        SCOPED_TRACE(xdg.value_or("(unset)").toStdString());
        EXPECT_EQ(autostart::desktopEntryPath(xdg, "/home/u", appId), expected);
    }
}

TEST(AutostartTexts, DesktopEntryQuotesTheExecutable) {
    const std::pair<QString, QString> cases[] = {
        {"/opt/My Apps/veltrane", "Exec=\"/opt/My Apps/veltrane\"\n"},
        {"/opt/a\"b/veltrane", "Exec=\"/opt/a\\\\\"b/veltrane\"\n"},
        {"/opt/$HOME/`x`/veltrane", "Exec=\"/opt/\\\\$HOME/\\\\`x\\\\`/veltrane\"\n"},
        {"/opt/back\\slash/veltrane", "Exec=\"/opt/back\\\\\\\\slash/veltrane\"\n"},
        {"/opt/100%/veltrane", "Exec=\"/opt/100%%/veltrane\"\n"},
    };
    for (const auto& [path, line] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(autostart::desktopEntryText(appId, path).contains(line))
            << autostart::desktopEntryText(appId, path).toStdString();
    }
    // A newline in the path throws rather than letting the path add lines to the entry.
    EXPECT_THROW(autostart::desktopEntryText(appId, "/opt/evil\n[Desktop Entry]\nExec=rm"), std::invalid_argument);
}

// What the installed program writes (its path, the identifier its desktop entry and icons are
// installed under) and what odd paths give must pass the freedesktop validator, and name the
// executable both to run (Exec) and to check for (TryExec, so a removed program is not started).
TEST_F(AutostartTest, LinuxEntriesPassTheDesktopValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed (scripts/install-deps.sh installs it)";
    // TryExec is unquoted, so only the string escaping applies and a backslash is doubled once.
    const std::pair<QString, QString> cases[] = {
        {"/usr/bin/veltrane", "TryExec=/usr/bin/veltrane\n"},
        {"/opt/My Apps/veltrane", "TryExec=/opt/My Apps/veltrane\n"},
        {"/opt/a\"b/$HOME/`x`/100%/veltrane", "TryExec=/opt/a\"b/$HOME/`x`/100%/veltrane\n"},
        {"/opt/back\\slash/veltrane", "TryExec=/opt/back\\\\slash/veltrane\n"},
    };
    env["XDG_CONFIG_HOME"] = tmp.path() + "/config";
    for (const auto& [path, tryExecLine] : cases) {
        SCOPED_TRACE(path.toStdString());
        // Uses the build's application id so the file name and Icon match what installation
        // provides.
        auto s = make("linux", path, QString::fromLatin1(build::applicationId));
        ASSERT_TRUE(on(*s, true));
        EXPECT_EQ(QFileInfo(s->desktopEntryPath()).fileName(), QString::fromLatin1(build::applicationId) + ".desktop");
        const QString text = readText(s->desktopEntryPath());
        EXPECT_TRUE(text.contains(tryExecLine)) << text.toStdString();
        EXPECT_TRUE(text.contains("\nIcon=" + QString::fromLatin1(build::applicationId) + "\n")) << text.toStdString();

        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validator, {s->desktopEntryPath()});
        ASSERT_TRUE(check.waitForFinished(30000)) << "the validator did not finish";
        // Neither errors nor warnings.
        const std::string report = check.readAll().toStdString();
        EXPECT_EQ(check.exitCode(), 0) << report << text.toStdString();
        EXPECT_EQ(report, "") << text.toStdString();
        // Every case writes the same entry file, so it is removed before the next path.
        EXPECT_FALSE(on(*s, false));
    }
}

TEST_F(AutostartTest, LinuxPathThatNoEntryCanHoldLeavesItOff) {
    env["XDG_CONFIG_HOME"] = tmp.path() + "/config";
    // The newline path cannot be written as an entry, so enabling reports off and leaves no file.
    auto s = make("linux", "/opt/evil\nExec=/bin/sh");
    EXPECT_FALSE(on(*s, true));
    EXPECT_FALSE(QFileInfo::exists(s->desktopEntryPath()));
}

TEST_F(AutostartTest, LinuxUnwritableConfigLeavesItOff) {
    env["XDG_CONFIG_HOME"] = tmp.path() + "/config";
    // A plain file named autostart stands where the directory must go, so the entry cannot be
    // created.
    QDir().mkpath(tmp.path() + "/config");
    QFile blocker(tmp.path() + "/config/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto s = make("linux", "/opt/veltrane/veltrane");
    EXPECT_FALSE(on(*s, true));
    EXPECT_FALSE(enabled(*s));
}

TEST_F(AutostartTest, OtherSystemsCannotSwitchIt) {
    auto s = make("other", "/usr/local/bin/veltrane");
    // Even an answer naming the value does not make an unknown system report on, and no command
    // runs.
    runner.answerAll(QStringLiteral("Morvane"));
    EXPECT_FALSE(on(*s, true));
    EXPECT_FALSE(on(*s, false));
    EXPECT_FALSE(enabled(*s));
    EXPECT_TRUE(runner.calls().empty());
}

}  // namespace
}  // namespace veltrane
