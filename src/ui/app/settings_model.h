#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "runtime/settings_notifier.h"

namespace veltrane::ui {

// The settings view and commands as QML sees them. Properties mirror the current SettingsView;
// the setters forward the user's intent to the settings state, which publishes the result.
class SettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings come from the settings state")
    Q_PROPERTY(QString locale READ locale NOTIFY changed)
    Q_PROPERTY(bool followsSystemLocale READ followsSystemLocale NOTIFY changed)
    Q_PROPERTY(int themeMode READ themeMode NOTIFY changed)
    Q_PROPERTY(bool minimizeToTray READ minimizeToTray NOTIFY changed)
    Q_PROPERTY(bool autostart READ autostart NOTIFY changed)
    Q_PROPERTY(bool autostartAvailable READ autostartAvailable NOTIFY changed)
    Q_PROPERTY(bool notifyProtection READ notifyProtection NOTIFY changed)
    // The stored choice speaks a machine-translated language (the settings screen's note).
    Q_PROPERTY(bool machineTranslated READ machineTranslated NOTIFY changed)
    // The entries of the language picker: {code, name, machineTranslated}, "system" first.
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY languageOptionsChanged)
    // The option of the stored locale among languageOptions; 0 ("system") when it is none of them.
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageOptionsChanged)

public:
    SettingsModel(SettingsNotifier& settings, QStringList systemLanguages, QObject* parent = nullptr);

    const SettingsView& view() const { return _settings.view(); }
    QString locale() const { return QString::fromStdString(view().locale); }
    bool followsSystemLocale() const { return view().followsSystemLocale(); }
    int themeMode() const { return static_cast<int>(view().themeMode); }
    bool minimizeToTray() const { return view().minimizeToTray; }
    bool autostart() const { return view().autostart; }
    bool autostartAvailable() const { return view().autostartAvailable; }
    bool notifyProtection() const { return view().notifyProtection; }

    bool machineTranslated() const;
    QVariantList languageOptions() const;
    int languageIndex() const;
    // The texts of the options are in the current interface language: refresh them after a switch.
    void retranslate() { Q_EMIT languageOptionsChanged(); }

    Q_INVOKABLE void setLocale(const QString& code);
    // 0 system, 1 light, 2 dark; anything else is ignored.
    Q_INVOKABLE void setThemeMode(int mode);
    Q_INVOKABLE void setMinimizeToTray(bool on);
    Q_INVOKABLE void setAutostart(bool on);
    Q_INVOKABLE void setNotifyProtection(bool on);

Q_SIGNALS:
    void changed();
    void languageOptionsChanged();

private:
    SettingsNotifier& _settings;
    QStringList _systemLanguages;
};

}  // namespace veltrane::ui
