#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/l10n/texts.h"
#include "ui/screens/card/protection_state.h"

namespace veltrane::ui {

// One line over all accounts: its colour, whether the shield is filled, its text, and whether
// every account is protected (the tray's plain icon; any other answer gets the badge).
struct ProtectionSummary {
    Tone tone = Tone::muted;
    bool filledShield = false;
    QString text;
    bool allProtected = false;
    // Accounts held to exits: the one account's chip (its label first when there are others),
    // "2 accounts restricted" for more; "" for none.
    QString restriction;
    friend bool operator==(const ProtectionSummary&, const ProtectionSummary&) = default;
};
// Every account counts, connected or not. All protecting: on, with their number. Some not:
// partial, P of N (red when one of them fails). None: the one account's own state, or "not
// working · 0 of N" (red when one fails). Under an unsafe version, protection that runs is called
// unreliable, never on.
ProtectionSummary protectionSummary(const std::vector<const AccountView*>& accounts, const ProtectionContext& context,
                                    const L& texts);
ProtectionSummary protectionSummary(const std::vector<AccountView>& accounts, const ProtectionContext& context,
                                    const L& texts);

// The status bar's summary for QML. Its owner hands it every account after each change of the
// list, and the interface language; it keeps nothing of the accounts but what it shows.
class StatusSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fed by the application")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(veltrane::ui::ToneKind::Tone tone READ tone NOTIFY changed)
    Q_PROPERTY(bool filledShield READ filledShield NOTIFY changed)
    Q_PROPERTY(QString restriction READ restriction NOTIFY changed)
    // Open positions over all accounts.
    Q_PROPERTY(int openPositions READ openPositions NOTIFY changed)

public:
    explicit StatusSummary(QObject* parent = nullptr);

    // The accounts as listed now and what their states are decided against; the accounts must
    // stay valid until the next call.
    void show(const std::vector<const AccountView*>& accounts, const ProtectionContext& context);
    const ProtectionSummary& summary() const { return _summary; }
    // The interface language; a change re-renders the text.
    void setLanguage(const QString& language);
    QString language() const { return _language; }

    QString text() const { return _summary.text; }
    Tone tone() const { return _summary.tone; }
    bool filledShield() const { return _summary.filledShield; }
    QString restriction() const { return _summary.restriction; }
    int openPositions() const { return _openPositions; }

Q_SIGNALS:
    void changed();

private:
    void _refresh();

    // The owner's views, read again on a change of language; the owner shows the new ones
    // whenever its list changes, before anything else can reach these.
    std::vector<const AccountView*> _accounts;
    ProtectionContext _context;
    QString _language = QStringLiteral("en");
    ProtectionSummary _summary;
    int _openPositions = 0;
};

}  // namespace veltrane::ui
