/*
 * Turns the followed store's save outage into the status bar's notice. `_refresh` rebuilds the
 * shown state and the sentence in the chosen language whenever the followed SaveHealth reports an
 * outage change or is destroyed, when `follow` swaps it, or when the language changes. `changed`
 * fires only when the failure or the text actually differs.
 */
#include "ui/screens/statusbar/save_notice.h"

#include "ui/l10n/app_language.h"

namespace veltrane::ui {

QString saveFailedText(const L& texts, SaveFailure failure) {
    QString reason;
    switch (failure) {
        case SaveFailure::unreadableAtStart: reason = texts.saveFailedUnreadable(); break;
        case SaveFailure::folderMissing: reason = texts.saveFailedFolderMissing(); break;
        case SaveFailure::folderReadOnly: reason = texts.saveFailedFolderReadOnly(); break;
        case SaveFailure::diskFull: reason = texts.saveFailedDiskFull(); break;
        case SaveFailure::writeFailed: reason = texts.saveFailedWrite(); break;
    }
    return texts.saveFailedNotice(reason);
}

SaveNotice::SaveNotice(QObject* parent) : QObject(parent) {}

void SaveNotice::follow(const SaveHealth* health) {
    if (health == _health) return;
    // Both old connections go first, so a previously followed health can no longer refresh this
    // notice after the swap.
    disconnect(_outageChanged);
    disconnect(_destroyed);
    _health = health;
    if (_health) {
        _outageChanged = connect(_health, &SaveHealth::outageChanged, this, &SaveNotice::_refresh);
        _destroyed = connect(_health, &QObject::destroyed, this, [this] {
            // The pointer is cleared before refreshing, so `_refresh` never reads a destroyed
            // health and the notice hides.
            _health = nullptr;
            _refresh();
        });
    }
    _refresh();
}

void SaveNotice::setLanguage(const QString& code) {
    if (code == _language || !languageByCode(code)) return;
    _language = code;
    _refresh();
}

void SaveNotice::_refresh() {
    std::optional<SaveFailure> failure;
    if (_health && _health->outage()) failure = _health->outage()->failure;
    QString text = failure ? saveFailedText(lookupL(_language), *failure) : QString();
    if (failure == _failure && text == _text) return;
    _failure = failure;
    _text = std::move(text);
    Q_EMIT changed();
}

}  // namespace veltrane::ui
