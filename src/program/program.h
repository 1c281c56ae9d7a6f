#pragma once

#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include "composition/composition_scope.h"
#include "composition/engine_adapter.h"
#include "platform/platform_services.h"
#include "platform/update_feed.h"
#include "program/protection_notices.h"
#include "program/tray_caption.h"
#include "ui/app/veltrane_app.h"

class QQuickWindow;

Q_DECLARE_LOGGING_CATEGORY(lcVeltraneStartup)

namespace veltrane {

// The program as it starts: the host services, the composition scope with its slots, the
// interface and its window, built in this order by start(); members are destroyed in reverse,
// the window first. main builds one on the running system; a test builds one in its own process
// the same way, redirecting only what Options names.
class Program : public QObject {
    Q_OBJECT

public:
    struct Options {
        // The folder of the settings, account and event files, and of the single-instance lock;
        // the system's application-support folder when empty.
        QString appSupportDirectory;
        // The user's home folder (autostart entries); the real one when empty.
        QString homeDirectory;
        // The system's preferred interface languages; read from the system when empty.
        QStringList systemLanguages;
        // The address of the update information; the one fixed at build time when unset.
        std::optional<QUrl> updateAddress;
    };

    // `sinceStart` runs from the moment the process began, for the first-frame line of the log.
    explicit Program(Options options = {}, QElapsedTimer sinceStart = {}, QObject* parent = nullptr);
    ~Program() override;

    // Application-wide settings every Program needs, made once on the application object before
    // the first Program: names, the controls' style, the icon, and that hiding to the tray does
    // not end the program.
    static void prepareApplication();
    // A termination request (logout, `kill`, Ctrl+C) leaves through requestExit(), like the
    // tray's "exit". For the one program of a process; later calls do nothing.
    static void exitOnTerminationSignals(Program& program);

    // Builds everything; ends with finished() when another instance holds the lock (asked to show
    // its window) or the host services cannot be built.
    QCoro::Task<void> start();
    // The tray's way out: the geometry is saved, the host services disposed, the window closed,
    // then finished(0). Taken later when asked before start() has ended.
    void requestExit();

    bool isStarted() const { return _started; }
    PlatformServices* services() const { return _services.get(); }
    CompositionScope& scope() { return _scope; }
    ui::VeltraneApp* app() const { return _ui.get(); }
    QQuickWindow* window() const;

Q_SIGNALS:
    // The program is over: 0 after the way out or when another instance runs, 1 when the host
    // services could not be built.
    void finished(int exitCode);

private:
    QWindow* _createWindow();
    // The one place the exchange clients come from.
    void _supplyExchangeClients();
    QCoro::Task<void> _saveWindowGeometry();
    void _startUpdateFeed();
    void _startTrayCaption();
    void _startProtectionNotices();

    Options _options;
    QElapsedTimer _sinceStart;
    std::unique_ptr<PlatformServices> _services;
    std::shared_ptr<const LimitEngine> _engine;
    std::unique_ptr<LimitEngineAdapter> _adapter;
    CompositionScope _scope;
    QQmlApplicationEngine _qml;
    std::unique_ptr<ui::VeltraneApp> _ui;
    std::unique_ptr<UpdateFeed> _updateFeed;
    std::unique_ptr<TrayCaption> _trayCaption;
    std::unique_ptr<FreedesktopNotifier> _notifier;
    std::unique_ptr<ProtectionNotices> _notices;
    // The window goes first, before the view models its bindings read and the engine.
    std::unique_ptr<QQuickWindow> _ownedWindow;
    QPointer<QQuickWindow> _rootWindow;
    bool _started = false;
    bool _exitRequested = false;
};

}  // namespace veltrane
