#include "program/tray_caption.h"

#include "ui/l10n/phrase_breaks.h"

namespace veltrane {

TrayCaption::TrayCaption(AppTray& tray, Summary summary, const QString& language)
    : _tray(tray), _summary(std::move(summary)), _language(ui::lookupL(language).code()) {
    refresh();
}

void TrayCaption::setLanguage(const QString& language) {
    const QString code = ui::lookupL(language).code();
    if (code == _language) return;
    _language = code;
    refresh();
}

TrayTexts TrayCaption::texts() const {
    const ui::L& l = ui::lookupL(_language);
    const Status status = _summary ? _summary(l) : Status{};
    // The tray's menu and tooltip are drawn by the desktop, which lays text out by its own rules.
    const QString summary = ui::withoutBreakMarks(status.text);
    TrayTexts t;
    t.show = ui::withoutBreakMarks(l.text(QT_TRID_NOOP("trayShow")));
    t.exit = ui::withoutBreakMarks(l.text(QT_TRID_NOOP("trayQuit")));
    const QString restriction = ui::withoutBreakMarks(status.restriction);
    t.status = restriction.isEmpty() ? summary : summary + QStringLiteral(" · ") + restriction;
    // The program's name, then what protection is doing: what a pointer resting on the icon reads.
    t.toolTip = summary.isEmpty() ? QStringLiteral("Veltrane") : QStringLiteral("Veltrane\n") + summary;
    if (!restriction.isEmpty()) t.toolTip += QStringLiteral("\n") + restriction;
    t.alert = _summary && !status.allProtected;
    return t;
}

void TrayCaption::refresh() { _tray.setTexts(texts()); }

}  // namespace veltrane
