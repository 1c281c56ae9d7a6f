#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#endif

#include "asset_paths.h"
#include "async/async_util.h"
#include "composition/composition_scope.h"
#include "composition/create_exchange.h"
#include "composition/engine_adapter.h"
#include "platform/platform_services.h"
#include "ui/app/veltrane_app.h"

Q_LOGGING_CATEGORY(lcVeltraneStartup, "veltrane.startup")

using namespace veltrane;

namespace {

#ifdef Q_OS_UNIX
// A termination request (logout, `kill`) leaves the same way as the tray's "exit": the geometry
// is saved and the single-instance lock released. The handler only writes a byte; the event
// loop does the rest.
int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(terminationPipe[1], &byte, 1);
}
#endif

// The program: the host services, the composition scope and the root window, in the order
// they are built; members are destroyed in reverse, the window's engine first.
class Program : public QObject {
public:
    explicit Program(QElapsedTimer sinceStart) : _sinceStart(sinceStart) {}

    QCoro::Task<void> start() {
        try {
            _services = co_await PlatformServices::bootstrap(
                PlatformServices::Options::current([this] { return _createWindow(); }));
        } catch (const std::exception& e) {
            qCCritical(lcVeltraneStartup).noquote() << "Startup: службы не созданы: " + QString::fromUtf8(e.what());
            QCoreApplication::exit(1);
            co_return;
        }
        if (!_services) {
            // Another instance runs and has been asked to show its window.
            QCoreApplication::exit(0);
            co_return;
        }
        connect(&_services->window(), &WindowManagerAppWindow::closed, qApp, &QCoreApplication::quit,
                Qt::QueuedConnection);
        _services->startShell([this] { return _saveWindowGeometry(); });

        // One engine, half a per cent of tolerance, shared by every account.
        _engine = std::make_shared<const LimitEngine>(Decimal::fromString("0.005"));
        _adapter = std::make_unique<LimitEngineAdapter>(_engine);

        Clock* clock = &_scope.clock.get();
        _scope.exchangeClientFactory.supply([clock](const std::string& name, const ExchangeSite& site) { return createExchange(name, *clock, site); });
        _scope.secureStore.supply(_services->secureStore());
        _scope.settingsStore.supply(_services->settingsStore());
        _scope.limitEnginePort.supply(*_adapter);
        _scope.enforcementLog.supply(_services->eventLog());
        WindowManagerAppWindow* window = &_services->window();
        _scope.minimizeToTrayHook.supply([window](bool on) { return window->setMinimizeToTray(on); });
        SystemAutostartService* autostart = &_services->autostart();
        _scope.autostartHook.supply([autostart](bool on) { return autostart->setEnabled(on); });

        // The application: it applies the stored theme and language, and its first screen reads
        // the registry, which loads the accounts.
        try {
            _ui = std::make_unique<ui::VeltraneApp>(_qml, _scope.settings(), &_scope.accountCommands(),
                                                    ui::VeltraneApp::Options{});
            AccountsNotifier& accounts = _scope.accounts();
            _ui->accounts()->apply(accounts.accounts());
            connect(&accounts, &AccountsNotifier::accountsChanged, _ui.get(),
                    [ui = _ui.get()](const AccountViews& views) { ui->accounts()->apply(views); });
            if (_rootWindow) _ui->show(*_rootWindow);
        } catch (const std::exception& e) {
            qCCritical(lcVeltraneStartup).noquote() << "Startup: интерфейс не создан: " + QString::fromUtf8(e.what());
        }
        _started = true;
        if (_exitRequested) _services->requestExit();
    }

    // The tray's way out, also taken on a termination signal.
    void requestExit() {
        if (_started && _services) {
            _services->requestExit();
        } else {
            _exitRequested = true;
        }
    }

private:
    QWindow* _createWindow() {
        ui::VeltraneApp::prepareEngine(_qml);
        _ownedWindow.reset(ui::VeltraneApp::createWindow(_qml));
        _rootWindow = _ownedWindow.get();
        if (_rootWindow) {
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(_rootWindow, &QQuickWindow::frameSwapped, this, [this, once] {
                disconnect(*once);
                qCInfo(lcVeltraneStartup).noquote()
                    << QStringLiteral("Startup: first frame after %1 ms").arg(_sinceStart.elapsed());
            });
        }
        return _rootWindow;
    }

    QCoro::Task<void> _saveWindowGeometry() { co_await _services->window().saveGeometry(); }

    QElapsedTimer _sinceStart;
    std::unique_ptr<PlatformServices> _services;
    std::shared_ptr<const LimitEngine> _engine;
    std::unique_ptr<LimitEngineAdapter> _adapter;
    CompositionScope _scope;
    QQmlApplicationEngine _qml;
    std::unique_ptr<ui::VeltraneApp> _ui;
    // The window goes first, before the view models its bindings read and the engine.
    std::unique_ptr<QQuickWindow> _ownedWindow;
    QPointer<QQuickWindow> _rootWindow;
    bool _started = false;
    bool _exitRequested = false;
};

QIcon applicationIcon() {
    QIcon icon;
    for (int size : assets::applicationIconSizes) {
        icon.addFile(QString::fromLatin1(assets::applicationIconPattern).arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setOrganizationName(QStringLiteral("Veltrane"));
    QApplication::setDesktopFileName(QString::fromLatin1(PlatformServices::applicationId));
    // Hiding to the tray is not an end; the program ends when the window is closed for good.
    QApplication::setQuitOnLastWindowClosed(false);
    assets::ensureLoaded();
    // Our own look over the Basic style (the bundled Material style fights the monochrome theme).
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QApplication::setWindowIcon(applicationIcon());

    Program program(sinceStart);

#ifdef Q_OS_UNIX
    std::unique_ptr<QSocketNotifier> termination;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) == 0) {
        termination = std::make_unique<QSocketNotifier>(terminationPipe[0], QSocketNotifier::Read);
        QObject::connect(termination.get(), &QSocketNotifier::activated, &program, [&program] {
            char byte = 0;
            [[maybe_unused]] const auto n = ::read(terminationPipe[0], &byte, 1);
            program.requestExit();
        });
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
    }
#endif

    // Start once the loop runs, so every step can wait without blocking it. Detached through the
    // project's helper: anything the start-up throws reaches the log instead of vanishing.
    QTimer::singleShot(0, &program, [&program] { async::startDetached(lcVeltraneStartup(), program.start(), "Startup"); });
    return QApplication::exec();
}

