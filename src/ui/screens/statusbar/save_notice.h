#pragma once

#include <optional>

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "domain/ports/save_health.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {

// The notice's sentence for a reason, in the language of `texts`.
QString saveFailedText(const L& texts, SaveFailure failure);

// The status bar's notice while the changes cannot be saved. It shows for exactly as long as the
// followed store's outage lasts (SaveHealth decides when one begins and ends) and speaks the
// interface language; the QML only lays it out.
class SaveNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit SaveNotice(QObject* parent = nullptr);

    // The store's health to follow; none: never shown.
    void follow(const SaveHealth* health);
    // The interface language (a code of the sixteen); the text follows a change at once.
    void setLanguage(const QString& code);

    bool shown() const { return _failure.has_value(); }
    // Empty while not shown.
    QString text() const { return _text; }

Q_SIGNALS:
    void changed();

private:
    void _refresh();

    const SaveHealth* _health = nullptr;
    QMetaObject::Connection _outageChanged;
    QMetaObject::Connection _destroyed;
    QString _language = QStringLiteral("en");
    std::optional<SaveFailure> _failure;
    QString _text;
};

}  // namespace veltrane::ui
