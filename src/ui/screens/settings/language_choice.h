#pragma once

#include <QString>
#include <QStringList>


namespace veltrane::ui {

// The language picker's first entry: "Same as system" and the native name of the language that
// following the system resolves to (the first supported of the preferred ones, else English).
// `sameAsSystem` is the text of languageSystem in the interface language.
QString systemLanguageEntry(const QString& sameAsSystem, const QStringList& systemLanguages);

// Whether the stored choice speaks a machine-translated language: for "system" the language the
// system resolves to, else the language of that code; an unknown code is not machine-translated.
bool isMachineTranslatedChoice(const QString& storedLocale, const QStringList& systemLanguages);

}  // namespace veltrane::ui
