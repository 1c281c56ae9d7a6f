/*
 * Builds the list of screen states the rig renders, using fixture accounts, positions, orders and
 * enforcement events instead of live data. Small builders make account views, positions, orders
 * and messages, and every time is taken relative to the `now` the caller passes. Each event and
 * error is stored twice, once as message data and once as the sentence renderRussian makes from
 * it. Arrange and teardown callbacks find QML items by objectName and drive them through the
 * ScreenStage that main builds. screenFixtures joins these workspace states with the protection
 * and status states, in that order.
 */
#include "screen_fixtures.h"

#include <algorithm>
#include <chrono>

#include <stdexcept>

#include <QMetaObject>
#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>

#include "domain/messages/message_catalogue.h"
#include "ui/app/veltrane_app.h"
#include "domain/messages/russian_text.h"

namespace veltrane::screens {

namespace {

using namespace std::chrono_literals;

// Every money and quantity here is written as text and parsed through this, so the values match
// the digits written in the fixture.
Decimal d(const char* text) { return Decimal::fromString(text); }

// Sets only the position and entry caps. Other limit fields keep their defaults, so the daily-loss
// fixture sets maxDailyLoss afterwards.
RiskLimits limits(const char* position, const char* entry) {
    RiskLimits l;
    l.maxPositionValue = d(position);
    l.maxEntryValue = d(entry);
    return l;
}

// Gives a connected account with credentials, the 10000/2500 limits and equity, last synced 2 s
// before now so it reads as fresh. Fixtures copy this and change only what their state needs.
AccountView base(const char* id, const char* label, Timestamp now) {
    AccountView v;
    v.id = id;
    v.label = label;
    v.hasCredentials = true;
    v.isDemo = false;
    v.connection = ConnectionState::connected;
    v.limits = limits("10000", "2500");
    v.equity = d("15234.56");
    v.lastSyncAt = now - 2s;
    return v;
}

// The entry price is set to the mark, and the notional is passed in rather than computed from size
// × mark. For example, 0.0736 × 95000 = 6992 is passed as 7000, so the caller keeps the two
// consistent. Leverage is always 10.
Position position(const char* symbol, PositionSide side, const char* size, const char* mark, const char* notional,
                  const char* pnl, int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = d(size);
    p.entryPrice = d(mark);
    p.markPrice = d(mark);
    p.notional = d(notional);
    p.leverage = d("10");
    p.unrealisedPnl = d(pnl);
    p.positionIdx = idx;
    return p;
}

// Nothing is filled, and price is set only when non-null. Market and conditional orders pass
// nullptr and leave it unset.
OpenOrder order(const char* id, const char* symbol, OrderSide side, const char* qty, const char* price,
                bool reduceOnly = false, OrderType type = OrderType::limit) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = side;
    o.qty = d(qty);
    o.filled = d("0");
    if (price) o.price = d(price);
    o.reduceOnly = reduceOnly;
    o.type = type;
    return o;
}

Message message(std::string_view code) { return Message(std::string(code)); }

// What the engine writes about one order or leg, with its values.
Message orderShrunk() {
    // The numbers agree with each other: 1.2 ETH worth 3750 is 3125 per coin, and shrinking it to
    // 0.8 gives 2500, exactly the entry limit.
    Message m = message(msg::orderShrunk);
    m.withText("symbol", "ETHUSDT").withText("coin", "ETH").withText("cause", "entry");
    m.withMoney("value", d("3750")).withMoney("entryLimit", d("2500"));
    m.withMoney("newValue", d("2500")).withQuantity("newQty", d("0.8")).withQuantity("oldQty", d("1.2"));
    return m;
}
Message positionReduced() {
    Message m = message(msg::positionReduced);
    m.withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "position");
    // The cut value is the excess over the limit: 12034.5 − 10000 = 2034.5.
    m.withMoney("value", d("12034.5")).withMoney("positionLimit", d("10000"));
    m.withMoney("cutValue", d("2034.5")).withQuantity("cut", d("0.031"));
    return m;
}
Message orderCancelled() {
    Message m = message(msg::orderCancelled);
    m.withText("symbol", "SOLUSDT").withText("coin", "SOL").withText("cause", "opensPosition");
    m.withMoney("value", d("10480")).withMoney("positionLimit", d("10000"));
    m.withQuantity("rest", d("55"));
    return m;
}

// `count` events cycling through every kind, newest first, 90 minutes apart (so the older ones
// are from the days before), each with its message as data and its stored Russian sentence, as
// the runtime records them.
std::vector<EnforcementEvent> events(const std::string& accountId, Timestamp now, int count = 21) {
    // One template row per kind. Its message is built once and copied into every event that cycles
    // back to it.
    struct Sample {
        EnforcementKind kind;
        const char* symbol;
        Message data;
        bool success;
    };
    // There are eight rows, and the loop indexes them with i % 8, so adding or removing one means
    // changing that divisor. The outcome-unknown and error rows nest an exchangeFailure and are
    // the only ones marked unsuccessful.
    const Sample samples[] = {
        {EnforcementKind::positionReduced, "BTCUSDT", positionReduced(), true},
        {EnforcementKind::orderShrunk, "ETHUSDT", orderShrunk(), true},
        {EnforcementKind::orderCancelled, "SOLUSDT", orderCancelled(), true},
        {EnforcementKind::limitHitNoAction, "XRPUSDT",
         message(msg::skipPositionWithinTolerance)
             .withText("symbol", "XRPUSDT")
             .withMoney("value", d("10030"))
             .withPercent("tolerance", d("0.005"))
             .withMoney("positionLimit", d("10000")),
         true},
        {EnforcementKind::outcomeUnknown, "BTCUSDT",
         message(msg::actionOutcomeUnknown)
             .withMessage("action", positionReduced())
             .withMessage("reason", exchangeFailure(message(msg::exchangeTimeout).withDuration("timeout", 10000),
                                                    "/v5/order/create")),
         false},
        {EnforcementKind::entryFilledFirst, "SOLUSDT", message(msg::actionFilledFirst).withMessage("action", orderCancelled()),
         true},
        {EnforcementKind::accountChanged, "", message(msg::accountChanged), true},
        {EnforcementKind::error, "ETHUSDT",
         message(msg::actionFailed)
             .withMessage("action", orderShrunk())
             .withMessage("reason", exchangeFailure(message(msg::exchangeRefusal)
                                                        .withInteger("retCode", 110017)
                                                        .withText("text", "current position is zero, cannot fix reduce-only order qty"),
                                                    "/v5/order/amend")),
         false},
    };
    std::vector<EnforcementEvent> out;
    // Event i is stamped 90·i minutes before now. With the default 21 events the kinds run through
    // eight, eight, then five, and the oldest event is 30 hours back.
    for (int i = 0; i < count; ++i) {
        const Sample& s = samples[i % 8];
        const auto stored = renderRussian(s.data);
        // A sample the renderer cannot turn into a sentence stops the build with the message code,
        // rather than storing an empty sentence.
        if (!stored) throw std::logic_error("a rig event the Russian renderer cannot say: " + s.data.code);
        out.push_back(EnforcementEvent{now - std::chrono::minutes(90 * i), accountId, s.symbol, s.kind, *stored,
                                       s.success, s.data});
    }
    return out;
}

// Walks the visual tree depth-first through childItems, checking root before its children, and
// returns the first match. A null root gives null.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

// Opens a dialog of the workspace for an account: openRenameDialog, openRemoveDialog, openExportDialog.
std::function<void(ScreenStage&)> openDialog(const char* method, const char* accountId) {
    // Captures the raw char pointers; the callers pass string literals. If no workspace item is
    // found the callback does nothing, and the result of invokeMethod is not checked.
    return [method, accountId](ScreenStage& stage) {
        QQuickItem* workspace = findItem(stage.window.contentItem(), QStringLiteral("workspace"));
        if (workspace) QMetaObject::invokeMethod(workspace, method, Q_ARG(QVariant, QString::fromLatin1(accountId)));
    };
}

// The first item of that name whose "active" property is true.
QQuickItem* findActive(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    // An item without an "active" property reads as an invalid variant, whose toBool is false.
    // Children of an item that does not match are still searched.
    if (root->objectName() == name && root->property("active").toBool()) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findActive(child, name)) return found;
    }
    return nullptr;
}

// Rests the pointer on the first active item of that name until its tooltip shows.
std::function<void(ScreenStage&)> hover(const char* name) {
    return [name](ScreenStage& stage) {
        QQuickItem* item = findActive(stage.window.contentItem(), QString::fromLatin1(name));
        if (!item) return;
        // Scrolled into the upper part of the card first: the pointer can only rest on what shows.
        if (QQuickItem* card = findItem(stage.window.contentItem(), QStringLiteral("cardScroll"))) {
            // The card is scrolled only when the item sits inside its content. Otherwise the
            // pointer goes straight to the item.
            auto* content = card->property("contentItem").value<QQuickItem*>();
            if (content && content->isAncestorOf(item)) {
                const double y = item->mapToItem(content, QPointF(0, 0)).y();
                // Puts the item about 300 px below the top of the view: an item at y 1000 in the
                // content gives contentY 700. Anything within 300 px of the top clamps to 0.
                card->setProperty("contentY", std::max(0.0, y - 300));
                // Lets the scroll take effect before the item is mapped to scene coordinates
                // below.
                stage.settle(50);
            }
        }
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        // Two moves: one 20 px to the left of the centre, then onto it, so the pointer travels
        // onto the item instead of appearing there. The 900 ms wait gives the tooltip time to
        // show.
        QTest::mouseMove(&stage.window, at - QPoint(20, 0));
        QTest::mouseMove(&stage.window, at);
        stage.settle(900);
    };
}

// Takes the pointer off the window again.
void leave(ScreenStage& stage) { QTest::mouseMove(&stage.window, QPoint(1, stage.window.height() - 1)); }

// Presses the menu button of the selected row.
void openAccountMenu(ScreenStage& stage) {
    QQuickItem* button = findItem(stage.window.contentItem(), QStringLiteral("accountMenuButton"));
    // Invokes clicked directly on the button rather than sending a mouse event. A missing button
    // leaves the screen unchanged.
    if (button) QMetaObject::invokeMethod(button, "clicked");
}

}  // namespace

void setLastError(AccountView& view, Message data) {
    // Rendering comes first, so if it fails the view is left untouched. On success the sentence
    // and the data are stored together.
    const auto stored = renderRussian(data);
    if (!stored) throw std::logic_error("a rig error the Russian renderer cannot say: " + data.code);
    view.lastError = *stored;
    view.lastErrorData = std::move(data);
}

Message exchangeFailure(Message error, const char* path) {
    // The exchange's answer sits under "error" and the request path under "path"; pollFailed and
    // connectFailed nest the result under "failure".
    return message(msg::failureExchange).withMessage("error", std::move(error)).withText("path", path);
}

// The order of push_back is the order of --list and of rendering. Several states copy
// `protecting`, changing the id where a state needs its own card.
std::vector<ScreenFixture> workspaceFixtures(Timestamp now) {
    std::vector<ScreenFixture> out;

    out.push_back({"no-accounts", "no accounts yet", {}});

    {
        AccountView v;
        v.id = "acc-nokeys";
        v.label = "Bybit";
        v.hasCredentials = false;
        // Connection is left at its default; only the pause reason says the keys are missing.
        v.pausedBy = AccountPauseReason::noCredentials;
        out.push_back({"no-keys", "one account without API keys", {v}});
    }

    AccountView protecting = base("acc-main", "Main desk", now);
    // A 10000 position limit makes the notional values read as percentages: 6900 is 69 % and 12000
    // is 120 %.
    protecting.limits = limits("10000", "5000");
    protecting.positions = {
        position("SOLUSDT", PositionSide::long_, "38.333", "180", "6900", "15"),             // 69 % of the limit
        position("BTCUSDT", PositionSide::long_, "0.0736", "95000", "7000", "120.5"),         // 70 %
        position("ETHUSDT", PositionSide::short_, "2.9032", "3100", "9000", "-310.25", 2),    // 90 %
        position("XRPUSDT", PositionSide::short_, "5000", "2.4", "12000", "0"),              // 120 %
    };
    protecting.openOrders = {
        order("o1", "BTCUSDT", OrderSide::buy, "1", "5000.01"),                                      // over the entry limit
        order("o2", "BTCUSDT", OrderSide::buy, "1", "5000.01", true),                                // the same, reduce-only
        order("o3", "ETHUSDT", OrderSide::sell, "0.01", nullptr, false, OrderType::conditional),     // trigger price only
        order("o4", "XRPUSDT", OrderSide::buy, "5000", nullptr, false, OrderType::market),
    };
    // These indexes follow the order of the list above: [2] is the conditional o3 and [3] is the
    // market o4, which has 1200 of 5000 filled. Reordering the list moves these edits onto other
    // orders.
    protecting.openOrders[2].triggerPrice = d("64000");
    protecting.openOrders[3].filled = d("1200");
    protecting.events = events(protecting.id, now);
    protecting.streak = StreakBanner{StreakTone::steady, 12, 30, "stdHolding"};
    out.push_back({"protecting", "protecting: positions at 69/70/90/120 % of the limit, marked orders, 21 events",
                   {protecting}});
    // Scrolls to the bottom: contentY = contentHeight − height, clamped at 0. Content 2000 tall in
    // a 700 view gives 1300.
    out.push_back({"protecting-events", "the same card scrolled to its events", {protecting}, QSize(1200, 800), false,
                   [](ScreenStage& stage) {
                       QQuickItem* card = findItem(stage.window.contentItem(), QStringLiteral("cardScroll"));
                       if (!card) return;
                       const double bottom = card->property("contentHeight").toDouble() - card->height();
                       card->setProperty("contentY", std::max(0.0, bottom));
                   }});
    {
        AccountView v = protecting;
        v.id = "acc-tooltip";
        // Only the id differs from `protecting`. The tooltip is hovered in arrange, and leave
        // moves the pointer off after the grab.
        out.push_back({"tooltip", "the reduce-only marker's tooltip under the pointer", {v}, QSize(1200, 800), false,
                       hover("reduceOnlyMarker"), leave});
    }
    {
        // Messages long enough to wrap over several lines, at the top of the events list.
        AccountView v = base("acc-long-events", "Main desk", now);
        // The same nesting as the error sample, with only the exchange's text changing, so the
        // texts can run long.
        const auto refusal = [](const char* text) {
            return message(msg::actionFailed)
                .withMessage("action", orderShrunk())
                .withMessage("reason", exchangeFailure(message(msg::exchangeRefusal)
                                                           .withInteger("retCode", 110017)
                                                           .withText("text", text),
                                                       "/v5/order/amend"));
        };
        for (const char* text : {"current position is zero, cannot fix reduce-only order qty; the order was left "
                                 "as it was and will be looked at again on the next poll of the account",
                                 "the order quantity exceeds the remaining quantity of the position after the "
                                 "previous reduce-only orders of the same symbol and side were taken into account"}) {
            const Message data = refusal(text);
            const auto stored = renderRussian(data);
            if (!stored) throw std::logic_error("a rig event the Russian renderer cannot say: " + data.code);
            // The first event is stamped now and the second 7 minutes earlier, so the first stays
            // at the top.
            v.events.push_back(EnforcementEvent{now - std::chrono::minutes(v.events.size() * 7), v.id, "ETHUSDT",
                                                EnforcementKind::error, *stored, false, data});
        }
        out.push_back({"events-long", "events whose messages wrap over several lines", {v}, QSize(900, 700), false,
                       [](ScreenStage& stage) {
                           QQuickItem* card = findItem(stage.window.contentItem(), QStringLiteral("cardScroll"));
                           if (!card) return;
                           const double bottom = card->property("contentHeight").toDouble() - card->height();
                           card->setProperty("contentY", std::max(0.0, bottom));
                       }});
    }
    {
        // Held to exits by the daily loss limit: the chip on the card, its sidebar row and the
        // status bar, with the other account as it is.
        AccountView v = protecting;
        v.id = "acc-restricted";
        v.label = "Main desk";
        // A loss of 512.30 against a 500 limit puts the day over, which matches the dailyLoss
        // restriction. The restriction started 47 minutes ago and runs to the next reset.
        v.limits.maxDailyLoss = d("500");
        v.dayFigure = DayFigure{d("-512.30"), now - std::chrono::seconds(4), std::nullopt};
        day::Restriction r;
        r.reason = day::Reason::dailyLoss;
        r.start = now - std::chrono::minutes(47);
        r.end = day::nextReset(now);
        // Set to an empty map rather than left unset.
        r.legSizes = std::map<std::string, Decimal>{};
        v.day.restriction = r;
        AccountView other = base("acc-other", "Swing", now);
        // The second account keeps base's state apart from lower limits, so the sidebar shows a
        // restricted and an unrestricted row.
        other.limits = limits("8000", "2000");
        out.push_back({"restricted-workspace", "one account restricted by its daily loss limit, one not",
                       {v, other}});
    }
    {
        AccountView v = base("acc-demo-card", "Demo desk", now);
        v.isDemo = true;
        v.equity = d("100000");
        v.positions = {position("BTCUSDT", PositionSide::long_, "0.05", "95000", "4750", "12.5")};
        out.push_back({"demo-card", "the card of a demo account", {v}});
    }
    {
        // The discipline streak of each kind the sidebar dims: broken today, and paused.
        AccountView broken = base("acc-streak-broken", "Broken streak", now);
        broken.streak = StreakBanner{StreakTone::broken, 0, 30, "tipWalk"};
        AccountView paused = base("acc-streak-paused", "Paused streak", now);
        // The paused streak goes with protection switched off on the same account.
        paused.limits.enabled = false;
        paused.streak = StreakBanner{StreakTone::paused, 0, 12, ""};
        out.push_back({"streaks", "a broken and a paused discipline streak", {broken, paused}});
    }
    {
        AccountView narrow = protecting;
        narrow.id = "acc-main-narrow";  // its own card, at the top
        out.push_back({"protecting-narrow", "the same card in a narrow window (columns dropped)", {narrow},
                       QSize(760, 800)});
    }

    {
        AccountView v = base("acc-stale", "Stale desk", now);
        // push_back copies v, so changing lastSyncAt afterwards leaves the first fixture at 15 s.
        v.lastSyncAt = now - 15s;
        out.push_back({"stale-15s", "data not updated for 15 seconds", {v}});
        v.lastSyncAt = now - 3h;
        out.push_back({"stale-3h", "data not updated for three hours", {v}});
    }
    // One state of each kind the protection state tells apart, each on a card with both limits
    // set, so its header, its limit lines and its tables say what that state means. Positions and
    // orders are held only where the data is live or was seen before going stale.
    {
        AccountView held = base("acc-state", "State desk", now);
        held.positions = {position("BTCUSDT", PositionSide::long_, "0.05", "95000", "4750", "12.5")};
        held.openOrders = {order("s1", "ETHUSDT", OrderSide::buy, "0.5", "3000")};
        AccountView unseen = held;
        unseen.positions.clear();
        unseen.openOrders.clear();
        // Clearing equity and the last sync as well as the tables makes this an account nothing
        // has been seen from.
        unseen.equity.reset();
        unseen.lastSyncAt.reset();

        AccountView flat = held;
        flat.id = "acc-flat";
        flat.positions.clear();
        flat.openOrders.clear();
        // Tall enough that both empty tables are on screen under the three limit fields.
        out.push_back({"protecting-flat", "protecting, no positions and no orders (the empty tables are true)", {flat},
                       QSize(1200, 1000)});

        // The same unseen view with only the connection state changed separates "connecting" from
        // "connected but unanswered".
        AccountView v = unseen;
        v.connection = ConnectionState::connecting;
        out.push_back({"connecting", "connecting, nothing seen yet", {v}});
        v.connection = ConnectionState::connected;
        out.push_back({"blind", "connected, the exchange has not answered yet", {v}});

        v = held;
        // 16 s, so this state and stale-15s differ by one second.
        v.lastSyncAt = now - 16s;
        out.push_back({"stale-16s", "positions and orders last seen 16 seconds ago", {v}});

        v = held;
        // Clearing the tables means the failed poll is shown with nothing held.
        v.positions.clear();
        v.openOrders.clear();
        // As the poll records it: the exchange took longer than the ten seconds a request may.
        setLastError(v, message(msg::pollFailed)
                            .withMessage("failure", exchangeFailure(message(msg::exchangeTimeout).withDuration("timeout", 10000),
                                                                    "/v5/position/list")));
        out.push_back({"failing", "connected, the last poll failed: a time-out", {v}});

        v = unseen;
        v.connection = ConnectionState::error;
        // Written directly instead of through setLastError, so the stored sentence is this English
        // string rather than a rendered one. lastErrorData is built first, then filled through the
        // optional.
        v.lastError = "API key is invalid (10003)";
        v.lastErrorData = Message(std::string(msg::exchangeKeyNotFound));
        v.lastErrorData->withInteger("retCode", 10003).withText("text", "API key is invalid.");
        out.push_back({"key-refused", "the exchange refused the API key", {v}});

        v = held;
        // Protection is off while the positions and orders stay live.
        v.limits.enabled = false;
        out.push_back({"limits-off", "protection switched off, positions live", {v}});

        v = held;
        v.id = "acc-unsupported";
        out.push_back({"unsupported-version", "protecting under a version below the minimum supported", {v},
                       QSize(1200, 800), false, [](ScreenStage& stage) {
                           // Sets the running version and the update info. main clears the update
                           // info before every state, so this does not carry into later screens.
                           stage.app.update()->setRunningVersion(QStringLiteral("1.3.0"));
                           stage.app.update()->setInfo(
                               AppUpdateInfo{"1.5.0", "https://example.org/download", "1.4", {}});
                       }});
    }
    {
        AccountView v = base("acc-error", "Broken keys", now);
        v.connection = ConnectionState::error;
        setLastError(v, message(msg::connectFailed)
                            .withMessage("failure", exchangeFailure(message(msg::exchangeKeyNotFound)
                                                                        .withInteger("retCode", 10003)
                                                                        .withText("text", "API key is invalid."),
                                                                    "/v5/account/wallet-balance")));
        // No equity is shown after a failed connect.
        v.equity.reset();
        out.push_back({"connection-error", "connection error with a message", {v}});
    }

    // Starts from `protecting`, then adds a demo, a long-named account with limits off, and one
    // whose last poll timed out.
    std::vector<AccountView> several;
    several.push_back(protecting);
    {
        AccountView v = base("acc-demo", "Bybit 2", now);
        v.isDemo = true;
        v.equity = d("100000");
        several.push_back(v);
    }
    {
        AccountView v = base("acc-long", "A trading desk with a rather long name that will not fit", now);
        v.limits.enabled = false;
        several.push_back(v);
    }
    {
        AccountView v = base("acc-broken", "Bybit 3", now);
        setLastError(v, message(msg::pollFailed)
                            .withMessage("failure", exchangeFailure(message(msg::exchangeTimeout).withDuration("timeout", 10000),
                                                                    "/v5/position/list")));
        v.equity.reset();
        several.push_back(v);
    }
    out.push_back({"several-accounts", "four accounts: protecting, idle (switch off), error", several});
    // One pixel narrower than the 900 used elsewhere, to show the compact layout.
    out.push_back({"several-accounts-compact", "four accounts, window 899 wide (compact)", several, QSize(899, 800)});
    {
        AccountView v = base("acc-dialog", "Main desk", now);
        // The same view is reused with its id changed before each dialog. Each openDialog id
        // matches that view, so the dialog opens for the account on screen.
        out.push_back({"account-menu", "the account menu of the selected row", {v}, QSize(1200, 800), false,
                       openAccountMenu});
        v.id = "acc-rename";
        out.push_back({"rename-dialog", "the rename dialog", {v}, QSize(1200, 800), false,
                       openDialog("openRenameDialog", "acc-rename")});
        v.id = "acc-remove";
        out.push_back({"remove-dialog", "the remove dialog", {v}, QSize(1200, 800), false,
                       openDialog("openRemoveDialog", "acc-remove")});
        v.id = "acc-export";
        out.push_back({"export-dialog", "the journal export dialog", {v}, QSize(1200, 800), false,
                       openDialog("openExportDialog", "acc-export")});
    }
    return out;
}

std::vector<ScreenFixture> screenFixtures(Timestamp now) {
    std::vector<ScreenFixture> out;
    // Moves each part's fixtures into one list in the order workspace, protection, status. Names
    // are not checked for duplicates here.
    for (auto part : {workspaceFixtures, protectionFixtures, statusFixtures}) {
        for (auto& f : part(now)) out.push_back(std::move(f));
    }
    return out;
}

}  // namespace veltrane::screens
