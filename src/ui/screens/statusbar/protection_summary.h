#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/l10n/texts.h"
#include "ui/screens/card/card_rules.h"

namespace veltrane::ui {

// One line over all accounts: its colour, whether the shield is filled, and its text.
struct ProtectionSummary {
    Tone tone = Tone::muted;
    bool filledShield = false;
    QString text;
    friend bool operator==(const ProtectionSummary&, const ProtectionSummary&) = default;
};
ProtectionSummary protectionSummary(const std::vector<const AccountView*>& accounts, const L& texts);
ProtectionSummary protectionSummary(const std::vector<AccountView>& accounts, const L& texts);

// The status bar's summary for QML. Its owner hands it every account after each change of the
// list, and the interface language; it keeps nothing of the accounts but what it shows.
class StatusSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fed by the application")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(veltrane::ui::ToneKind::Tone tone READ tone NOTIFY changed)
    Q_PROPERTY(bool filledShield READ filledShield NOTIFY changed)
    // Open positions over all accounts.
    Q_PROPERTY(int openPositions READ openPositions NOTIFY changed)

public:
    explicit StatusSummary(QObject* parent = nullptr);

    // The accounts as listed now; they must stay valid until the next call.
    void show(const std::vector<const AccountView*>& accounts);
    // The interface language; a change re-renders the text.
    void setLanguage(const QString& language);
    QString language() const { return _language; }

    QString text() const { return _summary.text; }
    Tone tone() const { return _summary.tone; }
    bool filledShield() const { return _summary.filledShield; }
    int openPositions() const { return _openPositions; }

Q_SIGNALS:
    void changed();

private:
    void _refresh();

    // The owner's views, read again on a change of language; the owner shows the new ones
    // whenever its list changes, before anything else can reach these.
    std::vector<const AccountView*> _accounts;
    QString _language = QStringLiteral("en");
    ProtectionSummary _summary;
    int _openPositions = 0;
};

}  // namespace veltrane::ui
