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
#include "ui/screens/card/card_rules.h"
#include "ui/screens/card/card_tables.h"

namespace veltrane::ui {

class AccountListModel;

// Everything the account card shows for one account, worked out from its current view in the
// interface language: the stale notice, the error note, and the positions, orders and events
// tables as list models updated in place. It follows the account list: a poll that leaves the
// account's shown values unchanged (a newer sync time alone) emits nothing here, so the card
// keeps its scroll position, menus and typed text, and nothing on it repaints.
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
    // The tables' rows, and the numbers their headers count (the events header counts all events,
    // the table holds the newest kShownEvents).
    Q_PROPERTY(veltrane::ui::PositionTableModel* positions READ positions CONSTANT)
    Q_PROPERTY(veltrane::ui::OrderTableModel* orders READ orders CONSTANT)
    Q_PROPERTY(veltrane::ui::EventTableModel* events READ events CONSTANT)
    Q_PROPERTY(int positionCount READ positionCount NOTIFY viewChanged)
    Q_PROPERTY(int orderCount READ orderCount NOTIFY viewChanged)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY viewChanged)

    Q_PROPERTY(bool staleShown READ staleShown NOTIFY staleChanged)
    Q_PROPERTY(QString staleText READ staleText NOTIFY staleChanged)
    Q_PROPERTY(QString staleTooltip READ staleTooltip NOTIFY staleChanged)

    // The tables' geometry in pixels (card_rules): the gap between columns, the row panel's inset
    // on each side, and the badge slots between the symbol and the numbers.
    Q_PROPERTY(int columnGap READ columnGap CONSTANT)
    Q_PROPERTY(int tileInset READ tileInset CONSTANT)
    Q_PROPERTY(int positionBadgesWidth READ positionBadgesWidth CONSTANT)
    Q_PROPERTY(int orderBadgesWidth READ orderBadgesWidth CONSTANT)
    Q_PROPERTY(int orderSideWidth READ orderSideWidth CONSTANT)
    Q_PROPERTY(int markerWidth READ markerWidth CONSTANT)
    Q_PROPERTY(int markerGap READ markerGap CONSTANT)

public:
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
    PositionTableModel* positions() { return &_positions; }
    OrderTableModel* orders() { return &_orders; }
    EventTableModel* events() { return &_events; }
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

    // The kept columns of the tables for a section this wide: {column (a TableColumn), width}.
    Q_INVOKABLE QVariantList positionColumns(double sectionWidth) const;
    Q_INVOKABLE QVariantList orderColumns(double sectionWidth) const;
    static int columnGap() { return kColumnGap; }
    static int tileInset() { return kTilePadding / 2; }
    static int positionBadgesWidth() { return kPositionBadgesWidth; }
    static int orderBadgesWidth() { return kOrderBadgesWidth; }
    static int orderSideWidth() { return kOrderSideWidth; }
    static int markerWidth() { return kMarkerWidth; }
    static int markerGap() { return kMarkerGap; }

Q_SIGNALS:
    void accountsChanged();
    void accountIdChanged();
    void languageChanged();
    void viewChanged();
    void staleChanged();

private:
    // What the card shows besides its tables and the stale notice; viewChanged when it changes.
    struct Summary {
        bool present = false;
        QString equity;
        bool showErrorNote = false;
        QString lastError;
        int positions = 0;
        int orders = 0;
        int events = 0;
        friend bool operator==(const Summary&, const Summary&) = default;
    };
    Summary _summary() const;
    void _reload();
    void _showTables();
    L _texts() const;

    QPointer<AccountListModel> _accounts;
    QString _accountId;
    QString _language = QStringLiteral("en");
    std::optional<AccountView> _view;
    PositionTableModel _positions;
    OrderTableModel _orders;
    EventTableModel _events;
    std::function<Timestamp()> _now;
    std::optional<long long> _staleSeconds;
    QTimer _staleTimer;
    QList<QMetaObject::Connection> _listConnections;
};

}  // namespace veltrane::ui
