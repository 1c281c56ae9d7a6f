#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"
#include "ui/l10n/texts.h"
#include "ui/models/account_list_model.h"
#include "ui/screens/card/api_keys_editor.h"
#include "ui/screens/card/card_rules.h"
#include "ui/screens/card/card_tables.h"
#include "ui/screens/card/protection_editor.h"

namespace veltrane {
class AccountCommands;
}

namespace veltrane::ui {

// The card of one account: everything it shows, worked out from the account's current view in
// the interface language (the stale notice, the error note, the positions, orders and events
// tables as list models updated in place, the protection and API-keys sections), and what can be
// done on it (apply or discard limits, Retry, the keys operations). The account list makes it for
// one account and hands it that account's view whenever it changes, and nothing of any other
// account. A poll that leaves the shown values unchanged (a newer sync time alone) emits nothing
// here, so the card keeps its scroll position, menus and typed text, and nothing on it repaints.
// It lives as long as the account is listed: a draft left unapplied while another account is
// shown is still here when this one comes back.
class AccountCardModel : public AccountListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account list for one account")
    Q_PROPERTY(QString accountId READ accountId CONSTANT)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(veltrane::ui::ProtectionEditor* protection READ protection CONSTANT)
    Q_PROPERTY(veltrane::ui::ApiKeysEditor* keys READ keys CONSTANT)

    Q_PROPERTY(bool present READ present NOTIFY viewChanged)
    Q_PROPERTY(QString equity READ equity NOTIFY viewChanged)
    // The header naming the account: its label, DEMO or REAL, the equity with its currency ("—"
    // while unknown) and when the exchange last answered. The last update moves with every poll,
    // so it has a signal of its own: the rest of the card does not re-read anything for it.
    Q_PROPERTY(QString label READ label NOTIFY viewChanged)
    Q_PROPERTY(bool demo READ demo NOTIFY viewChanged)
    Q_PROPERTY(QString equityText READ equityText NOTIFY viewChanged)
    Q_PROPERTY(QString lastUpdate READ lastUpdate NOTIFY lastUpdateChanged)
    Q_PROPERTY(bool showErrorNote READ showErrorNote NOTIFY viewChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY viewChanged)
    // The tables' rows, and the numbers their headers count (the events header counts all events,
    // the table holds the newest kShownEvents).
    Q_PROPERTY(veltrane::ui::CardTableModel* positions READ positions CONSTANT)
    Q_PROPERTY(veltrane::ui::CardTableModel* orders READ orders CONSTANT)
    Q_PROPERTY(veltrane::ui::CardTableModel* events READ events CONSTANT)
    Q_PROPERTY(int positionCount READ positionCount NOTIFY viewChanged)
    Q_PROPERTY(int orderCount READ orderCount NOTIFY viewChanged)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY viewChanged)
    // The events header: "21", or "20 of 21" when the list holds fewer than there are.
    Q_PROPERTY(QString eventCountText READ eventCountText NOTIFY viewChanged)

    // The positions and orders tables when the data cannot be read as current: "Positions are not
    // visible — why · last seen hh:mm:ss" in place of the empty state; "" while the data is live.
    Q_PROPERTY(QString positionsHidden READ positionsHidden NOTIFY viewChanged)
    Q_PROPERTY(QString ordersHidden READ ordersHidden NOTIFY viewChanged)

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
    // The card of `accountId`; its commands go to `commands` (none: they do nothing).
    explicit AccountCardModel(QString accountId = {}, AccountCommands* commands = nullptr, QObject* parent = nullptr);

    void takeView(const AccountView* view, const AccountView* before) override;

    QString accountId() const { return _accountId; }
    QString language() const { return _language; }
    void setLanguage(const QString& code);
    // What the account's protection state is decided against (the clock the stale notice ages
    // against too); the system clock and a supported version by default.
    void setContext(std::function<ProtectionContext()> context);
    // The context changed with no new view (the list's protectionContextChanged).
    void contextMoved();

    bool present() const { return _view != nullptr; }
    QString equity() const;
    QString label() const;
    bool demo() const { return _view && _view->isDemo; }
    QString equityText() const;
    QString lastUpdate() const { return _lastUpdate; }
    bool showErrorNote() const;
    QString lastError() const;
    PositionTableModel* positions() { return &_positions; }
    OrderTableModel* orders() { return &_orders; }
    EventTableModel* events() { return &_events; }
    ProtectionEditor* protection() { return &_protection; }
    ApiKeysEditor* keys() { return &_keys; }
    // The limits typed on this card but not applied; none when there are none.
    std::optional<RiskLimits> draft() const { return _protection.unapplied(); }
    int positionCount() const { return _view ? static_cast<int>(_view->positions.size()) : 0; }
    int orderCount() const { return _view ? static_cast<int>(_view->openOrders.size()) : 0; }
    int eventCount() const { return _view ? static_cast<int>(_view->events.size()) : 0; }
    QString eventCountText() const { return ui::eventCountText(_texts(), _events.count(), eventCount()); }
    // Writes every event the account holds, newest first, as CSV to the file the user typed (see
    // exportPathOf; relative to the Documents folder). "" when written, else why not, in the
    // interface language.
    Q_INVOKABLE QString exportJournal(const QString& typedPath) const;
    // The path the export dialog offers: the Documents folder, the account's label and today.
    Q_INVOKABLE QString suggestedExportPath() const;

    QString positionsHidden() const;
    QString ordersHidden() const;

    bool staleShown() const { return _staleSeconds.has_value(); }
    QString staleText() const;
    QString staleTooltip() const;
    // Whether the stale notice's timer runs (only while the notice shows, or to catch the moment it
    // starts to).
    bool staleTimerActive() const { return _staleTimer.isActive(); }
    // Recomputes the age now (the timer's work).
    Q_INVOKABLE void refreshStale();
    // The error note's Retry: the account connects again.
    Q_INVOKABLE void reconnect();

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
    void languageChanged();
    void viewChanged();
    void staleChanged();
    void lastUpdateChanged();

private:
    // What the card shows besides its tables and the stale notice; viewChanged when it changes.
    struct Summary {
        bool present = false;
        QString equity;
        QString label;
        bool demo = false;
        QString equityText;
        bool showErrorNote = false;
        QString lastError;
        int positions = 0;
        int orders = 0;
        int events = 0;
        QString positionsHidden;
        QString ordersHidden;
        friend bool operator==(const Summary&, const Summary&) = default;
    };
    Summary _summary() const;
    void _showTables();
    // The hidden-table line for "Positions …" or "Orders …" (`say` picks the sentence).
    QString _hidden(QString (L::*say)(const QString&) const) const;
    // Announces the summary when it differs from what was shown.
    void _announce();
    L _texts() const;

    QString _accountId;
    AccountCommands* _commands;
    QString _language = QStringLiteral("en");
    // The list's row of the account; null before the first view and once the account is gone.
    const AccountView* _view = nullptr;
    PositionTableModel _positions;
    OrderTableModel _orders;
    EventTableModel _events;
    ProtectionEditor _protection;
    ApiKeysEditor _keys;
    std::function<ProtectionContext()> _context;
    // The summary shown last, so a change of context alone is announced only when it shows.
    Summary _shown;
    QString _lastUpdate;
    std::optional<long long> _staleSeconds;
    QTimer _staleTimer;
};

}  // namespace veltrane::ui
