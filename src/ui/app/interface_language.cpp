/*
 * Picks the interface language and switches the running application to it. interfaceLanguageFor
 * keeps a stored code only when it is a known language other than the system marker, and otherwise
 * takes resolveSystemLanguage's choice from the preferred list. apply swaps both installed
 * translators, ours from the text table and Qt's own, then has the engine re-evaluate its bound
 * texts and emits changed.
 */
#include "ui/app/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include "ui/l10n/app_language.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {

QString interfaceLanguageFor(const QString& storedLocale, const QStringList& systemPreferred) {
    if (storedLocale != QLatin1String(SettingsView::kSystemLocale) && languageByCode(storedLocale)) return storedLocale;
    return resolveSystemLanguage(systemPreferred).code;
}

QStringList systemPreferredLanguages() { return QLocale::system().uiLanguages(); }

InterfaceLanguage::InterfaceLanguage(QObject* parent) : QObject(parent) {}

InterfaceLanguage::~InterfaceLanguage() {
    if (_ours) QCoreApplication::removeTranslator(_ours);
    if (_qt) QCoreApplication::removeTranslator(_qt.get());
}

void InterfaceLanguage::apply(const QString& code) {
    // A repeated settings notification with an unchanged locale therefore costs nothing.
    if (code == _code) return;
    const L& table = lookupL(code);
    // Both old translators leave before the new ones go in, so a stale catalogue cannot answer a
    // lookup.
    if (_ours) QCoreApplication::removeTranslator(_ours);
    if (_qt) QCoreApplication::removeTranslator(_qt.get());
    _ours = table.translator();
    QCoreApplication::installTranslator(_ours);

    // Qt's own texts for the standard controls; English needs none.
    _qt.reset();
    auto qt = std::make_unique<QTranslator>();
    if (code != QLatin1String("en") &&
        qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        _qt = std::move(qt);
    }
    _code = code;
    // Without an engine the catalogues change but bound QML texts keep their old language.
    if (_engine) {
        _engine->setUiLanguage(code);
        _engine->retranslate();
    }
    Q_EMIT changed(code);
}

}  // namespace veltrane::ui
