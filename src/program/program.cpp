#include "program/program.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLoggingCategory>
#include <QQuickStyle>
#include <QQuickWindow>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#endif

#include "asset_paths.h"
#include "composition/create_exchange.h"
#include "platform/update_feed.h"
#include "ui/app/interface_language.h"
#include "ui/screens/statusbar/protection_summary.h"
#include "veltrane_build.h"

Q_LOGGING_CATEGORY(lcVeltraneStartup, "veltrane.startup")

namespace veltrane {

namespace {

// The icon theme's picture under the application's identifier: an installed program finds the
// icons it installed (or a theme's own drawing of them). Started from the build folder, with no
// such icon in the theme, it uses the same drawing built into the program.
QIcon applicationIcon() {
    QIcon builtIn;
    for (int size : assets::applicationIconSizes) {
        builtIn.addFile(QString::fromLatin1(assets::applicationIconPattern).arg(size), QSize(size, size));
    }
    return QIcon::fromTheme(QString::fromLatin1(PlatformServices::applicationId), builtIn);
}

#ifdef Q_OS_UNIX
// The handler only writes a byte; the event loop does the rest.
int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(terminationPipe[1], &byte, 1);
}
#endif

}  // namespace

Program::Program(Options options, QElapsedTimer sinceStart, QObject* parent)
    : QObject(parent), _options(std::move(options)), _sinceStart(sinceStart) {
    if (!_sinceStart.isValid()) _sinceStart.start();
}

Program::~Program() = default;

void Program::prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setOrganizationName(QStringLiteral("Veltrane"));
    QApplication::setDesktopFileName(QString::fromLatin1(PlatformServices::applicationId));
    // The running version the update notice compares with the newest one.
    QApplication::setApplicationVersion(QString::fromLatin1(build::version));
    // Hiding to the tray is not an end; the program ends when the window is closed for good.
    QApplication::setQuitOnLastWindowClosed(false);
    assets::ensureLoaded();
    // Our own look over the Basic style (the bundled Material style fights the monochrome theme).
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QApplication::setWindowIcon(applicationIcon());
}

void Program::exitOnTerminationSignals(Program& program) {
#ifdef Q_OS_UNIX
    if (terminationPipe[0] != -1) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &program);
    connect(notifier, &QSocketNotifier::activated, &program, [&program] {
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
#else
    Q_UNUSED(program);
#endif
}

QCoro::Task<void> Program::start() {
    auto host = PlatformServices::Options::current([this] { return _createWindow(); });
    if (!_options.appSupportDirectory.isEmpty()) {
        host.appSupportDirectory = [dir = _options.appSupportDirectory] {
            if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create " + dir.toStdString());
            return dir;
        };
    }
    if (!_options.homeDirectory.isEmpty()) host.homeDirectory = _options.homeDirectory;
    try {
        _services = co_await PlatformServices::bootstrap(std::move(host));
    } catch (const std::exception& e) {
        qCCritical(lcVeltraneStartup).noquote() << "Startup: службы не созданы: " + QString::fromUtf8(e.what());
        Q_EMIT finished(1);
        co_return;
    }
    if (!_services) {
        // Another instance runs and has been asked to show its window.
        Q_EMIT finished(0);
        co_return;
    }
    connect(&_services->window(), &WindowManagerAppWindow::closed, this, [this] { Q_EMIT finished(0); },
            Qt::QueuedConnection);
    _services->startShell([this] { return _saveWindowGeometry(); });

    // One engine, half a per cent of tolerance, shared by every account.
    _engine = std::make_shared<const LimitEngine>(LimitEngine::standardTolerance());
    _adapter = std::make_unique<LimitEngineAdapter>(_engine);

    _supplyExchangeClients();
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
        ui::VeltraneApp::Options uiOptions;
        uiOptions.systemLanguages = _options.systemLanguages;
        // Protection states age on the program's clock, the one the runtime stamps its syncs with.
        uiOptions.now = [clock = &_scope.clock.get()] { return clock->now(); };
        _ui = std::make_unique<ui::VeltraneApp>(_qml, _scope.settings(), &_scope.accountCommands(), uiOptions);
        AccountsNotifier& accounts = _scope.accounts();
        _ui->accounts()->apply(accounts.accounts());
        connect(&accounts, &AccountsNotifier::accountsChanged, _ui.get(),
                [ui = _ui.get()](const AccountViews& views) { ui->accounts()->apply(views); });
        _startTrayCaption();
        _startProtectionNotices();
        if (_rootWindow) _ui->show(*_rootWindow);
        _startUpdateFeed();
    } catch (const std::exception& e) {
        qCCritical(lcVeltraneStartup).noquote() << "Startup: интерфейс не создан: " + QString::fromUtf8(e.what());
    }
    _started = true;
    if (_exitRequested) _services->requestExit();
}

// The tray in the interface language, its status item and tooltip the status bar's summary of
// the registry's accounts; both follow the list and a language switch.
void Program::_startTrayCaption() {
    const QStringList preferred =
        _options.systemLanguages.isEmpty() ? ui::systemPreferredLanguages() : _options.systemLanguages;
    const auto languageOf = [preferred](const SettingsView& view) {
        return ui::interfaceLanguageFor(QString::fromStdString(view.locale), preferred);
    };
    // The same summary the status bar shows: the application's list, its clock and version flag.
    ui::AccountListModel* list = _ui->accounts();
    _trayCaption = std::make_unique<TrayCaption>(
        _services->tray(),
        [list](const ui::L& texts) {
            const ui::ProtectionSummary s = ui::protectionSummary(list->views(), list->protectionContext(), texts);
            return TrayCaption::Status{s.text, s.allProtected, s.restriction};
        },
        languageOf(_scope.settings().view()));
    connect(list, &ui::AccountListModel::listChanged, this, [this] { _trayCaption->refresh(); });
    connect(list, &ui::AccountListModel::protectionContextChanged, this, [this] { _trayCaption->refresh(); });
    connect(&_scope.settings(), &SettingsNotifier::settingsChanged, this,
            [this, languageOf](const SettingsView& view) { _trayCaption->setLanguage(languageOf(view)); });
}

// Desktop notices of what protection did and of protection stopping, in the interface language,
// while the window is not in front and the user has not switched them off.
void Program::_startProtectionNotices() {
    const QStringList preferred =
        _options.systemLanguages.isEmpty() ? ui::systemPreferredLanguages() : _options.systemLanguages;
    SettingsNotifier* settings = &_scope.settings();
    ProtectionNotices::Hooks hooks;
    hooks.enabled = [settings] { return settings->view().notifyProtection; };
    hooks.windowInFront = [this] {
        return _rootWindow && _rootWindow->isVisible() && _rootWindow->isActive() &&
               !(_rootWindow->windowStates() & Qt::WindowMinimized);
    };
    hooks.language = [settings, preferred] {
        return ui::interfaceLanguageFor(QString::fromStdString(settings->view().locale), preferred);
    };
    _notifier = std::make_unique<FreedesktopNotifier>();
    _notices = std::make_unique<ProtectionNotices>(*_notifier, _scope.clock.get(), std::move(hooks));
    AccountsNotifier* accounts = &_scope.accounts();
    if (const AccountViews views = accounts->accounts()) _notices->update(*views);
    connect(accounts, &AccountsNotifier::accountsChanged, this, [this](const AccountViews& views) {
        if (views) _notices->update(*views);
    });
}

void Program::_supplyExchangeClients() {
    Clock* clock = &_scope.clock.get();
    _scope.exchangeClientFactory.supply(
        [clock](const std::string& name, const ExchangeSite& site) { return createExchange(name, *clock, site); });
}

// The update information: one document at the address fixed when the program was built (none:
// never asked), shortly after start and then every six hours.
void Program::_startUpdateFeed() {
    UpdateFeed::Options options;
    options.address = _options.updateAddress.value_or(QUrl(QStringLiteral(VELTRANE_UPDATE_URL)));
    _updateFeed = std::make_unique<UpdateFeed>(_scope.clock.get(), options);
    connect(_updateFeed.get(), &UpdateFeed::infoChanged, _ui.get(),
            [feed = _updateFeed.get(), ui = _ui.get()] { ui->update()->setInfo(feed->info()); });
    _updateFeed->start();
}

void Program::requestExit() {
    if (_started && _services) {
        _services->requestExit();
    } else {
        _exitRequested = true;
    }
}

QQuickWindow* Program::window() const { return _rootWindow.data(); }

QWindow* Program::_createWindow() {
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

QCoro::Task<void> Program::_saveWindowGeometry() { co_await _services->window().saveGeometry(); }

}  // namespace veltrane
