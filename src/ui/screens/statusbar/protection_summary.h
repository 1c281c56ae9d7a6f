#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/l10n/texts.h"
#include "ui/screens/card/card_rules.h"

class QAbstractItemModel;

namespace veltrane::ui {

class AccountListModel;

// One line over all accounts: its colour, whether the shield is filled, and its text.
struct ProtectionSummary {
    Tone tone = Tone::muted;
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
    QString tone() const { return toneName(_summary.tone); }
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
