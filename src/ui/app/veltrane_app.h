#pragma once

#include <functional>

#include <memory>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "runtime/account_commands.h"
#include "runtime/settings_notifier.h"
#include "ui/app/interface_language.h"
#include "ui/app/settings_model.h"
#include "ui/models/account_list_model.h"
#include "ui/screens/statusbar/protection_summary.h"
#include "ui/screens/statusbar/save_notice.h"
#include "ui/screens/statusbar/update_notice.h"
#include "ui/screens/workspace/workspace_model.h"

class QQmlEngine;
class QQuickWindow;

namespace veltrane::ui {

class AppTheme;
class SystemColorScheme;

// The root of the interface: applies the user's theme and language from the settings state and
// holds the view models the screens read: the account list with a card per account, the
// workspace, the status summary, the update and save notices. QML receives it as the `app`
// property of the window, and the workspace hands each screen element only what it reads.
class VeltraneApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the program")
    Q_PROPERTY(veltrane::ui::SettingsModel* settings READ settingsModel CONSTANT)
    Q_PROPERTY(veltrane::ui::AccountListModel* accounts READ accounts CONSTANT)
    Q_PROPERTY(veltrane::ui::WorkspaceModel* workspace READ workspace CONSTANT)
    Q_PROPERTY(veltrane::ui::UpdateNotice* update READ update CONSTANT)
    Q_PROPERTY(veltrane::ui::SaveNotice* saveNotice READ saveNotice CONSTANT)
    // The protection summary over all accounts (the status bar's).
    Q_PROPERTY(veltrane::ui::StatusSummary* status READ status CONSTANT)
    // The language the interface speaks now (a code of the sixteen).
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    struct Options {
        // The system's preferred languages; read from the system when empty.
        QStringList systemLanguages;
        // Follow the desktop's light/dark preference through the settings portal.
        bool followDesktopScheme = true;
        // Opens the download page; the system's browser when empty.
        UpdateNotice::UrlOpener urlOpener;
        // The wall clock the accounts' protection states age against; the system's when empty.
        std::function<Timestamp()> now;
    };

    // The theme is the engine's `Theme` singleton; everything is applied at once, without the
    // 200 ms animation, so the first frame already has the stored theme and language.
    VeltraneApp(QQmlEngine& engine, SettingsNotifier& settings, AccountCommands* accountCommands, Options options,
                QObject* parent = nullptr);
    ~VeltraneApp() override;

    SettingsModel* settingsModel() { return &_settingsModel; }
    AccountListModel* accounts() { return &_accounts; }
    WorkspaceModel* workspace() { return &_workspace; }
    // The update information (from the update feed) and the running version (the program's own).
    UpdateNotice* update() { return &_update; }
    // Whether the changes reach the disk, following the settings' store.
    SaveNotice* saveNotice() { return &_saveNotice; }
    StatusSummary* status() { return &_status; }
    AppTheme* theme() const;
    QString language() const { return _language.code(); }
    AccountCommands* accountCommands() const { return _accountCommands; }

    // Makes the module's QML reachable from an engine (import path of the embedded module).
    static void prepareEngine(QQmlEngine& engine);
    // Creates the main window (Veltrane.Ui Main); it shows the shell once it has an `app`
    // (given here, or later through show()). Null when the QML cannot be loaded (logged).
    static QQuickWindow* createWindow(QQmlEngine& engine, VeltraneApp* app = nullptr);
    // Hands this application to a window made by createWindow.
    void show(QQuickWindow& window);

    // The theme singleton of an engine that has the module.
    static AppTheme* themeOf(QQmlEngine& engine);

Q_SIGNALS:
    void languageChanged();

private:
    void _apply(const SettingsView& view);

    QQmlEngine& _engine;
    SettingsNotifier& _settings;
    AccountCommands* _accountCommands;
    Options _options;
    SettingsModel _settingsModel;
    AccountListModel _accounts;
    WorkspaceModel _workspace;
    UpdateNotice _update;
    SaveNotice _saveNotice;
    StatusSummary _status;
    InterfaceLanguage _language;
    QPointer<AppTheme> _theme;
    std::unique_ptr<SystemColorScheme> _scheme;
};

}  // namespace veltrane::ui
