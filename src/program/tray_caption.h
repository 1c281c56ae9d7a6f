#pragma once

#include <functional>

#include <QString>

#include "platform/tray_service.h"
#include "ui/l10n/texts.h"

namespace veltrane {

// The tray's words in the interface language: "Show" and "Quit", and on the status item and in
// the tooltip the same protection summary the status bar shows. The summary comes from whoever
// owns the accounts (the program hands in a function over the registry's list); the caption
// re-renders it when the accounts change (refresh) and when the language switches. While some
// account is not protected the icon shows its alert badge.
class TrayCaption {
public:
    // The protection summary of the accounts as they are now, in the language of `texts`, and
    // whether every account is protected (otherwise the icon wears its badge).
    struct Status {
        QString text;
        bool allProtected = false;
        // Accounts held to exits, as the status bar says it; "" for none.
        QString restriction;
    };
    using Summary = std::function<Status(const ui::L& texts)>;

    TrayCaption(AppTray& tray, Summary summary, const QString& language);

    // A language switch: every word of the tray changes at once. Nothing happens for the current one.
    void setLanguage(const QString& language);
    // The accounts changed: the summary is asked again.
    void refresh();

    QString language() const { return _language; }
    TrayTexts texts() const;

private:
    AppTray& _tray;
    Summary _summary;
    QString _language;
};

}  // namespace veltrane
