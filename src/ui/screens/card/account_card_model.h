#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {

class AccountListModel;

// Everything the account card shows for one account, worked out from its current view in the
// interface language: the stale notice, the error note, and the rows of the positions, orders and
// events tables. It follows the account list: a poll that leaves the account unchanged changes
// nothing here, so the card keeps its scroll position, menus and typed text.
class AccountCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltrane::ui::AccountListModel* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY accountIdChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

    Q_PROPERTY(bool present READ present NOTIFY viewChanged)
    Q_PROPERTY(QString equity READ equity NOTIFY viewChanged)
    Q_PROPERTY(bool showErrorNote READ showErrorNote NOTIFY viewChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY viewChanged)
    Q_PROPERTY(QVariantList positions READ positions NOTIFY viewChanged)
    Q_PROPERTY(QVariantList orders READ orders NOTIFY viewChanged)
    Q_PROPERTY(QVariantList events READ events NOTIFY viewChanged)
    Q_PROPERTY(int positionCount READ positionCount NOTIFY viewChanged)
    Q_PROPERTY(int orderCount READ orderCount NOTIFY viewChanged)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY viewChanged)

    Q_PROPERTY(bool staleShown READ staleShown NOTIFY staleChanged)
    Q_PROPERTY(QString staleText READ staleText NOTIFY staleChanged)
    Q_PROPERTY(QString staleTooltip READ staleTooltip NOTIFY staleChanged)

public:
    // The events panel shows at most this many; the header counts all.
    static constexpr int kShownEvents = 20;

    explicit AccountCardModel(QObject* parent = nullptr);

    AccountListModel* accounts() const { return _accounts; }
    void setAccounts(AccountListModel* accounts);
    QString accountId() const { return _accountId; }
    void setAccountId(const QString& id);
    QString language() const { return _language; }
    void setLanguage(const QString& code);
    // The wall clock the stale notice ages against; the system clock by default.
    void setNow(std::function<Timestamp()> now);

    bool present() const { return _view.has_value(); }
    QString equity() const;
    bool showErrorNote() const;
    QString lastError() const;
    QVariantList positions() const { return _positions; }
    QVariantList orders() const { return _orders; }
    QVariantList events() const { return _events; }
    int positionCount() const { return _view ? static_cast<int>(_view->positions.size()) : 0; }
    int orderCount() const { return _view ? static_cast<int>(_view->openOrders.size()) : 0; }
    int eventCount() const { return _view ? static_cast<int>(_view->events.size()) : 0; }

    bool staleShown() const { return _staleSeconds.has_value(); }
    QString staleText() const;
    QString staleTooltip() const;
    // Whether the stale notice's timer runs (only while the notice shows, or to catch the moment it
    // starts to).
    bool staleTimerActive() const { return _staleTimer.isActive(); }
    // Recomputes the age now (the timer's work).
    Q_INVOKABLE void refreshStale();

    // The kept columns of the tables for a section this wide: {key, width}, the key one of "size",
    // "price", "value", "pnl".
    Q_INVOKABLE QVariantList positionColumns(double sectionWidth) const;
    Q_INVOKABLE QVariantList orderColumns(double sectionWidth) const;

Q_SIGNALS:
    void accountsChanged();
    void accountIdChanged();
    void languageChanged();
    void viewChanged();
    void staleChanged();

private:
    void _reload();
    void _rebuild();
    L _texts() const;

    QPointer<AccountListModel> _accounts;
    QString _accountId;
    QString _language = QStringLiteral("en");
    std::optional<AccountView> _view;
    QVariantList _positions;
    QVariantList _orders;
    QVariantList _events;
    std::function<Timestamp()> _now;
    std::optional<long long> _staleSeconds;
    QTimer _staleTimer;
    QList<QMetaObject::Connection> _listConnections;
};

}  // namespace veltrane::ui
