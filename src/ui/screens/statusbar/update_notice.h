#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "app_state/update_info.h"

namespace veltrane::ui {

// An http(s) address with a host: the only kind the download page may be.
bool isWebAddress(const QUrl& url);

// The update information and the running version as the status bar, the banner and the update
// dialog see them. The one way out of the program is the URL opener of the composition (the
// system's browser), taken only when the user chose to open the download page.
class UpdateNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    Q_PROPERTY(veltrane::ui::UpdateNotice::Prompt prompt READ prompt NOTIFY changed)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY changed)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    // The program's own version; empty when unknown (and then nothing is offered).
    Q_PROPERTY(QString runningVersion READ runningVersion NOTIFY changed)

public:
    enum Prompt { None, Available, Unsupported };
    Q_ENUM(Prompt)

    using UrlOpener = std::function<void(const QUrl&)>;

    UpdateNotice(QString runningVersion, UrlOpener opener, QObject* parent = nullptr);

    void setInfo(std::optional<AppUpdateInfo> info);
    void setRunningVersion(const QString& version);
    const std::optional<AppUpdateInfo>& info() const { return _info; }

    Prompt prompt() const;
    bool hasInfo() const { return _info.has_value(); }
    QString latestVersion() const { return _info ? QString::fromStdString(_info->latestVersion) : QString(); }
    QString notes() const { return _info && _info->notes ? QString::fromStdString(*_info->notes) : QString(); }
    QString runningVersion() const { return _runningVersion; }

    // The user asked to update (status bar entry or banner): the update dialog is asked for when
    // there is information to act on.
    Q_INVOKABLE void requestUpdate();
    // The user chose to open the download page in the update dialog.
    Q_INVOKABLE void openDownloadPage();

Q_SIGNALS:
    void changed();
    void dialogRequested();

private:
    QString _runningVersion;
    UrlOpener _opener;
    std::optional<AppUpdateInfo> _info;
};

}  // namespace veltrane::ui
