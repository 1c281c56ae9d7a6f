#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {

class AccountListModel;

// The short name of a compact sidebar row: the first letters of the first two words in upper
// case; one word gives its first letter in upper case and its second in lower case; no word "?".
QString initialsOf(const QString& label);

// The tooltip of a compact row: the display label, and the equity on a second line when known.
QString compactTooltipOf(const L& texts, const AccountView& view);

// The sidebar's rows: the account list with what each row shows worked out in the interface
// language (status dot, initials, metrics, streak). It follows the list row by row, so a poll that
// changes one account refreshes only its row.
class AccountRowsModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltrane::ui::AccountListModel* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)
    // The interface language; a change refreshes every row's texts.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    enum Role {
        StatusToneRole = Qt::UserRole + 100,  // a Tone
        StatusTextRole,
        InitialsRole,
        CompactTooltipRole,
        HasEquityRole,
        HasStreakRole,
        StreakDaysRole,  // "12 days"
        StreakToneRole,  // a Tone: positive, or muted for a broken or paused streak
        StreakTooltipRole,
        RestrictionRole,         // "Restricted · 5 h 12 min", "" when not restricted
        RestrictionTooltipRole,  // the full chip and why
    };

    explicit AccountRowsModel(QObject* parent = nullptr);

    AccountListModel* accounts() const { return _accounts; }
    void setAccounts(AccountListModel* accounts);
    QString language() const { return _language; }
    void setLanguage(const QString& code);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void accountsChanged();
    void languageChanged();

private:
    L _texts() const;

    QPointer<AccountListModel> _accounts;
    QString _language = QStringLiteral("en");
};

}  // namespace veltrane::ui
