#include "ui/screens/statusbar/update_notice.h"

namespace veltrane::ui {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

UpdateNotice::UpdateNotice(QString runningVersion, UrlOpener opener, QObject* parent)
    : QObject(parent), _runningVersion(runningVersion.trimmed()), _opener(std::move(opener)) {}

void UpdateNotice::setInfo(std::optional<AppUpdateInfo> info) {
    if (info == _info) return;
    _info = std::move(info);
    Q_EMIT changed();
}

void UpdateNotice::setRunningVersion(const QString& version) {
    const QString trimmed = version.trimmed();
    if (trimmed == _runningVersion) return;
    _runningVersion = trimmed;
    Q_EMIT changed();
}

UpdateNotice::Prompt UpdateNotice::prompt() const {
    std::optional<std::string> running;
    if (!_runningVersion.isEmpty()) running = _runningVersion.toStdString();
    switch (updatePromptFor(_info, running)) {
        case UpdatePrompt::none: return None;
        case UpdatePrompt::available: return Available;
        case UpdatePrompt::unsupported: return Unsupported;
    }
    return None;
}

void UpdateNotice::requestUpdate() {
    if (_info) Q_EMIT dialogRequested();
}

void UpdateNotice::openDownloadPage() {
    if (!_info || !_opener) return;
    // The address comes from outside: only a web page is handed to the system (never a file,
    // a custom scheme or a command). Whether a browser opened is not checked.
    const QUrl url(QString::fromStdString(_info->downloadUrl), QUrl::StrictMode);
    if (!isWebAddress(url)) return;
    _opener(url);
}

}  // namespace veltrane::ui
