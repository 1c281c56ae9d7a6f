#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "app_state/settings_view.h"

class QQmlEngine;
class QTranslator;

namespace veltrane::ui {

// The language code the interface speaks for a stored locale: the stored code when it is one of
// the sixteen; otherwise (it is "system", or a code we do not have) the first supported of the
// system's preferred languages, else English.
QString interfaceLanguageFor(const QString& storedLocale, const QStringList& systemPreferred);

// The system's preferred languages, most preferred first.
QStringList systemPreferredLanguages();

// Makes the interface speak one language: installs our catalogue and Qt's own texts for the
// standard controls into the application, then has the QML engine re-evaluate every bound text,
// so the whole screen changes at once without a restart.
class InterfaceLanguage : public QObject {
    Q_OBJECT
public:
    explicit InterfaceLanguage(QObject* parent = nullptr);
    ~InterfaceLanguage() override;

    // The engine whose bindings are refreshed on a switch; may be set after construction.
    void setEngine(QQmlEngine* engine) { _engine = engine; }

    // Switches to `code` (one of the sixteen); nothing happens when it is the current one.
    void apply(const QString& code);
    QString code() const { return _code; }

Q_SIGNALS:
    void changed(const QString& code);

private:
    QQmlEngine* _engine = nullptr;
    QString _code;
    QTranslator* _ours = nullptr;  // owned by the text table cache
    std::unique_ptr<QTranslator> _qt;
};

}  // namespace veltrane::ui
