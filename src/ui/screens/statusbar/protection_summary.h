#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/l10n/texts.h"

class QAbstractItemModel;

namespace veltrane::ui {

class AccountListModel;

// The state colours a summary is drawn in (names of the theme's roles).
enum class SummaryTone { muted, positive, negative, warning };
const char* summaryToneName(SummaryTone tone);

// Whether one account protects, waits or fails, with the colour and text its status line shows.
enum class ProtectionStatus { protecting, idle, error };
struct AccountProtection {
    ProtectionStatus status = ProtectionStatus::idle;
    SummaryTone tone = SummaryTone::muted;
    QString text;
};
// The first test that holds decides: an error (connection error or a last error), protecting,
// no keys, the switch off, no limit set, connecting, else not connected.
AccountProtection accountProtectionOf(const AccountView& view, const L& texts);

// One line over all accounts: its colour, whether the shield is filled, and its text.
struct ProtectionSummary {
    SummaryTone tone = SummaryTone::muted;
    bool filledShield = false;
    QString text;
    friend bool operator==(const ProtectionSummary&, const ProtectionSummary&) = default;
};
ProtectionSummary protectionSummary(const std::vector<const AccountView*>& accounts, const L& texts);
ProtectionSummary protectionSummary(const std::vector<AccountView>& accounts, const L& texts);

// The status bar's summary for QML, kept up to date with the account list and the language.
class StatusSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltrane::ui::AccountListModel* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)
    // The interface language; a change re-renders the text.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // "muted", "positive", "negative" or "warning".
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    Q_PROPERTY(bool filledShield READ filledShield NOTIFY changed)
    // Open positions over all accounts.
    Q_PROPERTY(int openPositions READ openPositions NOTIFY changed)

public:
    explicit StatusSummary(QObject* parent = nullptr);

    AccountListModel* accounts() const { return _accounts; }
    void setAccounts(AccountListModel* accounts);
    QString language() const { return _language; }
    void setLanguage(const QString& language);
    QString text() const { return _summary.text; }
    QString tone() const { return QString::fromLatin1(summaryToneName(_summary.tone)); }
    bool filledShield() const { return _summary.filledShield; }
    int openPositions() const { return _openPositions; }

Q_SIGNALS:
    void accountsChanged();
    void languageChanged();
    void changed();

private:
    void _refresh();

    AccountListModel* _accounts = nullptr;
    QString _language = QStringLiteral("en");
    ProtectionSummary _summary;
    int _openPositions = 0;
};

}  // namespace veltrane::ui
