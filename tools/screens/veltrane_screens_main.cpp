// veltrane-screens: renders named screens of the real interface, fed from fixture accounts (no
// network, no secret store), to PNG files, one per screen state.
//   veltrane-screens --out DIR [--theme light|dark] [--lang CODE] [--size WxH] [--screen NAME]... [--texts] [--list]
// With --texts, beside each PNG a .json of the same name holds the texts the state shows, so that a
// test or a reviewer can check a screen's language without reading pixels.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include "async/async_util.h"
#include "platform/settings_store_impl.h"
#include "runtime/settings_notifier.h"
#include "screen_fixtures.h"
#include "visible_texts.h"
#include "ui/app/veltrane_app.h"
#include "ui/l10n/app_language.h"


using namespace veltrane;

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether switching launch at login works on the rig's pretend system.
bool autostartWorks = true;

int fail(const QString& message) {
    std::fprintf(stderr, "veltrane-screens: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Renders screens of the interface to PNG files."));
    cli.addHelpOption();
    cli.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR")});
    cli.addOption({QStringLiteral("theme"), QStringLiteral("light or dark (default dark)."), QStringLiteral("THEME"),
                   QStringLiteral("dark")});
    cli.addOption({QStringLiteral("lang"), QStringLiteral("Interface language code (default en)."),
                   QStringLiteral("CODE"), QStringLiteral("en")});
    cli.addOption({QStringLiteral("size"), QStringLiteral("Window size, overriding the screen's own."),
                   QStringLiteral("WxH")});
    cli.addOption({QStringLiteral("screen"), QStringLiteral("A screen to render (repeatable; default all)."),
                   QStringLiteral("NAME")});
    cli.addOption({QStringLiteral("texts"), QStringLiteral("Also write the visible texts of each state as JSON.")});
    cli.addOption({QStringLiteral("list"), QStringLiteral("List the screens and exit.")});
    cli.process(app);

    // One moment for the whole run: the fixtures' times are relative to it and the interface's
    // clock stands still at it, so a state renders the same however long the states before took.
    const Timestamp now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    const auto fixtures = screens::screenFixtures(now);
    if (cli.isSet(QStringLiteral("list"))) {
        for (const auto& f : fixtures) std::printf("%-26s %s\n", qPrintable(f.name), qPrintable(f.description));
        return 0;
    }
    if (!cli.isSet(QStringLiteral("out"))) return fail(QStringLiteral("--out DIR is required"));
    const QString theme = cli.value(QStringLiteral("theme"));
    if (theme != QLatin1String("light") && theme != QLatin1String("dark")) return fail("unknown theme " + theme);
    const QString lang = cli.value(QStringLiteral("lang"));
    if (!ui::languageByCode(lang)) return fail("unknown language " + lang);
    QSize forcedSize;
    if (cli.isSet(QStringLiteral("size"))) {
        const QStringList wh = cli.value(QStringLiteral("size")).split(QLatin1Char('x'));
        if (wh.size() == 2) forcedSize = QSize(wh[0].toInt(), wh[1].toInt());
        if (forcedSize.isEmpty()) return fail(QStringLiteral("--size takes WxH, for example 1200x800"));
    }
    const QStringList wanted = cli.values(QStringLiteral("screen"));
    for (const QString& name : wanted) {
        if (std::none_of(fixtures.begin(), fixtures.end(), [&](const auto& f) { return f.name == name; })) {
            return fail("unknown screen " + name + " (see --list)");
        }
    }
    const QDir out(cli.value(QStringLiteral("out")));
    if (!QDir().mkpath(out.path())) return fail("cannot create " + out.path());

    // The real view models over an in-memory settings store holding the chosen theme and language.
    InMemorySettingsStore store;
    const std::string stored = R"({"locale":")" + lang.toStdString() + R"(","themeMode":")" + theme.toStdString() +
                               R"(","minimizeToTray":true,"autostart":false})";
    (void)store.setString(SettingsNotifier::kSettingsKey, stored);
    SettingsNotifier settings(
        store, [](bool on) -> QCoro::Task<bool> { co_return autostartWorks ? on : false; },
        [](bool) -> QCoro::Task<void> { co_return; });
    QQmlEngine engine;
    ui::VeltraneApp::prepareEngine(engine);
    // The download page is never opened from the rig.
    ui::VeltraneApp shell(engine, settings, nullptr,
                          ui::VeltraneApp::Options{{lang}, false, [](const QUrl&) {}, [now] { return now; }});
    std::unique_ptr<QQuickWindow> window(ui::VeltraneApp::createWindow(engine, &shell));
    if (!window) return fail(QStringLiteral("the interface did not load"));
    window->show();

    int written = 0;
    for (const auto& f : fixtures) {
        if (!wanted.isEmpty() && !wanted.contains(f.name)) continue;
        shell.update()->setInfo(std::nullopt);
        if (!settings.view().autostartAvailable) {
            autostartWorks = true;
            async::startDetached(settings.setAutostart(false), "reset launch at login");
        }
        shell.accounts()->apply(f.accounts);
        shell.workspace()->setSection(f.settingsSection ? ui::WorkspaceSection::Settings : ui::WorkspaceSection::Accounts);
        window->resize(forcedSize.isValid() ? forcedSize : f.size);
        settle(50);
        if (f.arrange) {
            screens::ScreenStage stage{*window, shell, settle, [&settings](bool available) {
                                           autostartWorks = available;
                                           async::startDetached(settings.setAutostart(true), "try launch at login");
                                       }};
            f.arrange(stage);
        }
        settle(150);
        const QImage image = window->grabWindow();
        const QString file = out.filePath(QStringLiteral("%1-%2-%3.png").arg(f.name, theme, lang));
        // Read while the state is still up: teardown takes away what arrange opened.
        std::optional<QJsonArray> texts;
        if (cli.isSet(QStringLiteral("texts"))) texts = screens::visibleTextsJson(screens::visibleTexts(*window));
        if (f.teardown) {
            screens::ScreenStage stage{*window, shell};
            f.teardown(stage);
        }
        if (image.isNull() || !image.save(file)) return fail("could not write " + file);
        if (texts) {
            const QJsonObject dump{{"screen", f.name}, {"theme", theme}, {"language", lang}, {"texts", *texts}};
            QFile json(out.filePath(QStringLiteral("%1-%2-%3.json").arg(f.name, theme, lang)));
            if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                json.write(QJsonDocument(dump).toJson(QJsonDocument::Indented)) < 0 || !json.flush()) {
                return fail("could not write " + json.fileName());
            }
        }
        std::printf("%s\n", qPrintable(file));
        ++written;
    }
    return written > 0 ? 0 : 1;
}
