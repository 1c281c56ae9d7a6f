#include "program/tray_caption.h"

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
    const QString& summary = status.text;
    TrayTexts t;
    t.show = l.text(QT_TRID_NOOP("trayShow"));
    t.exit = l.text(QT_TRID_NOOP("trayQuit"));
    t.status = summary;
    // The program's name, then what protection is doing: what a pointer resting on the icon reads.
    t.toolTip = summary.isEmpty() ? QStringLiteral("Veltrane") : QStringLiteral("Veltrane\n") + summary;
    t.alert = _summary && !status.allProtected;
    return t;
}

void TrayCaption::refresh() { _tray.setTexts(texts()); }

}  // namespace veltrane
