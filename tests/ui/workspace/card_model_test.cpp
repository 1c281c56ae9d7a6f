// The account card's model, made by the account list for one account: what a poll changes and
// what it leaves alone, the tables' rows as QML reads them, the events limit, the stale notice's
// timer, and the card's commands.
#include "ui/screens/card/account_card_model.h"

#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QPointer>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "data/bybit/bybit_mappers.h"
#include "support/fake_account_commands.h"
#include "ui/models/account_list_model.h"
#include "domain/messages/russian_text.h"
#include "ui/format/message_text.h"
#include "ui/l10n/texts.h"
#include "ui/format/formatters.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using namespace std::chrono_literals;

namespace {

// Parses a decimal from its text form, so the values in the tests read as they are written.
Decimal d(const char* s) { return Decimal::fromString(s); }

// Builds a long leg of size 1 at leverage 10 with no profit; only its symbol and notional vary.
// Against protecting()'s 10000 position limit, a notional of 6900 is 69 % of the limit.
Position position(const char* symbol, const char* notional) {
    Position p;
    p.symbol = symbol;
    p.side = PositionSide::long_;
    p.size = d("1");
    p.notional = d(notional);
    p.leverage = d("10");
    p.unrealisedPnl = d("0");
    return p;
}

// Builds account a, named Main, with keys, connected, with limits of 10000 per position and 5000
// per entry. It was synced two seconds before now, which is current data, well before the 15
// seconds after which the stale test below shows its notice.
AccountView protecting(Timestamp now) {
    AccountView v;
    v.id = "a";
    v.label = "Main";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = d("10000");
    v.limits.maxEntryValue = d("5000");
    v.lastSyncAt = now - 2s;
    return v;
}

// A cell of a card table as a delegate reads it: the row's value of the role of that name.
QVariant cell(const QAbstractItemModel& model, int row, const char* role) {
    // The role is found by its QML name, as a delegate binds it, and read from column 0. An
    // unknown name is reported as a failure rather than read silently.
    const int r = model.roleNames().key(role, -1);
    EXPECT_NE(r, -1) << "no role " << role;
    return model.data(model.index(row, 0), r);
}
// The tone roles hold Tone values inside their QVariant.
Tone toneAt(const QAbstractItemModel& model, int row, const char* role) { return cell(model, row, role).value<Tone>(); }

// Every signal by which a list model tells its views that rows changed.
struct TableSignals {
    // One spy per way a model tells its views that rows changed. A total() of zero means the views
    // heard nothing. A total() equal to changed.count() means the rows stayed in place and only
    // their data moved.
    explicit TableSignals(QAbstractItemModel* m)
        : reset(m, &QAbstractItemModel::modelReset),
          layout(m, &QAbstractItemModel::layoutChanged),
          inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved),
          moved(m, &QAbstractItemModel::rowsMoved),
          changed(m, &QAbstractItemModel::dataChanged) {}
    int total() const {
        return reset.count() + layout.count() + inserted.count() + removed.count() + moved.count() + changed.count();
    }
    // Resets every spy, so the next step of a test counts only its own signals.
    void clear() {
        for (QSignalSpy* s : {&reset, &layout, &inserted, &removed, &moved, &changed}) s->clear();
    }
    QSignalSpy reset, layout, inserted, removed, moved, changed;
};

// The account list with cards made as the application makes them (over `commands`, when given).
AccountListModel::ListenerFactory cardsOver(AccountCommands* commands) {
    // Each card is keyed by the view's id and given commands, which may be null for tests that
    // issue no command.
    return [commands](const AccountView& view) {
        return std::make_unique<AccountCardModel>(QString::fromStdString(view.id), commands);
    };
}

// listenerOf returns the card made for the id. A missing card aborts the run, since binding a
// reference to null would be undefined and every later step reads the card.
AccountCardModel& cardOf(AccountListModel& accounts, const char* id) {
    auto* card = qobject_cast<AccountCardModel*>(accounts.listenerOf(QString::fromLatin1(id)));
    EXPECT_TRUE(card) << "no card for " << id;
    if (!card) std::abort();  // every later step reads the card
    return *card;
}

// An account list holding one card, wired as the application wires its cards. accounts must stay
// declared before card: card's initialiser calls make(), which uses accounts, and members are
// constructed in declaration order.
struct CardRig {
    // The clock the list reads. Tests move it and then call refreshStale or clockMoved so the card
    // notices the move.
    Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountListModel accounts;
    AccountCardModel& card;

    explicit CardRig(const AccountView& view, AccountCommands* commands = nullptr) : card(make(view, commands)) {
        // As the application wires every card: the list's clock and version flag, and their moves.
        accounts.setClock([this] { return now; });
        // The context is read through a lambda each time the card needs it, so it reflects the
        // list's clock and version flag as they are at that moment.
        card.setContext([this] { return accounts.protectionContext(); });
        // Without this connection, a move of the clock or of the version flag would reach the list
        // but not the card's texts.
        QObject::connect(&accounts, &AccountListModel::protectionContextChanged, &card, &AccountCardModel::contextMoved);
    }

private:
    // The factory must be set before apply(), because apply() is what makes the card for the new
    // account.
    AccountCardModel& make(const AccountView& view, AccountCommands* commands) {
        accounts.setListenerFactory(cardsOver(commands));
        accounts.apply(std::vector<AccountView>{view});
        return cardOf(accounts, view.id.c_str());
    }
};

}  // namespace

// Usage is notional over the 10000 position limit. 6900 gives 0.69 and stays plain; 7000 reaches
// 0.7 and turns warning; 9000 reaches 0.9 and turns negative with the alarm; 12000 gives 1.2, with
// its fill held at 1.0.
TEST(AccountCardModel, UsageColoursAndBorderAtTheThresholds) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.positions = {position("P69", "6900"), position("P70", "7000"), position("P90", "9000"), position("P120", "12000")};
    CardRig rig(v);
    const QAbstractItemModel& rows = *rig.card.positions();
    ASSERT_EQ(rows.rowCount(), 4);
    struct Expect {
        Tone bar;
        Tone caption;
        bool alarm;
        double fill;
    };
    const Expect expected[] = {{Tone::ink, Tone::muted, false, 0.69},
                               {Tone::warning, Tone::warning, false, 0.7},
                               {Tone::negative, Tone::negative, true, 0.9},
                               {Tone::negative, Tone::negative, true, 1.0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(toneAt(rows, i, "barTone"), expected[i].bar) << i;
        EXPECT_EQ(toneAt(rows, i, "captionTone"), expected[i].caption) << i;
        EXPECT_EQ(cell(rows, i, "alarm").toBool(), expected[i].alarm) << i;
        EXPECT_DOUBLE_EQ(cell(rows, i, "usageFill").toDouble(), expected[i].fill) << i;
    }
    // The caption shows usage with one decimal and the limit with a narrow no-break space between
    // the thousands.
    EXPECT_EQ(cell(rows, 2, "caption").toString(), QStringLiteral("90.0% of limit 10\u202F000.00 USDT"));
}

// The 90 % leg is near the limit, the 120 % one over it and cut while the account is protected:
// only that one takes the over-limit look and says so.
TEST(AccountCardModel, OnlyALegOverItsLimitIsMarkedAndSaysWhatIsDone) {
    // The check runs first with the limits enforced, then with them off. The leg stays over its
    // limit either way, but the mark drops the words about cutting.
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.positions = {position("P90", "9000"), position("P120", "12000")};
    CardRig rig(v);
    const QAbstractItemModel& rows = *rig.card.positions();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_TRUE(cell(rows, 0, "alarm").toBool());
    EXPECT_FALSE(cell(rows, 0, "overLimit").toBool());
    EXPECT_EQ(cell(rows, 0, "limitMarkText").toString(), QString());
    EXPECT_TRUE(cell(rows, 1, "overLimit").toBool());
    EXPECT_EQ(cell(rows, 1, "limitMarkText").toString(), QStringLiteral("Over the limit — cutting"));

    // The limits are switched off by a later poll of the same account. The rows model is the same
    // object and is simply read again.
    v.limits.enabled = false;
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_TRUE(cell(rows, 1, "overLimit").toBool());
    EXPECT_EQ(cell(rows, 1, "limitMarkText").toString(), QStringLiteral("Over the limit")) << "nothing cuts it";
}

// The header names the account; its last update follows every poll on a signal of its own.
TEST(AccountCardModel, TheHeaderNamesTheAccount) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    // Surrounding spaces are dropped and inner runs of spaces collapse to one, so the card shows
    // Main desk.
    v.label = "  Main   desk ";
    v.isDemo = false;
    CardRig rig(v);
    EXPECT_EQ(rig.card.label(), QStringLiteral("Main desk"));
    EXPECT_FALSE(rig.card.demo());
    // A view with no equity shows a dash.
    EXPECT_EQ(rig.card.equityText(), QStringLiteral("—"));
    EXPECT_EQ(rig.card.lastUpdate(), QStringLiteral("Updated ") + formatTime(now - 2s));

    QSignalSpy changed(&rig.card, &AccountCardModel::viewChanged);
    QSignalSpy updated(&rig.card, &AccountCardModel::lastUpdateChanged);
    // Only the sync time moves here, so lastUpdateChanged fires once and viewChanged not at all.
    v.lastSyncAt = now - 1s;
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(changed.count(), 0) << "a newer sync time alone leaves the rest of the card alone";
    EXPECT_EQ(rig.card.lastUpdate(), QStringLiteral("Updated ") + formatTime(now - 1s));

    // The demo flag and the equity change together and give a single viewChanged. 15234.5 shows as
    // 15 234.50, with a narrow no-break space between the thousands and a no-break space before
    // USDT.
    v.isDemo = true;
    v.equity = d("15234.5");
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(rig.card.demo());
    EXPECT_EQ(rig.card.equityText(), QStringLiteral("15\u202F234.50\u00A0USDT"));
    // The language switch rewrites the update line at once, keeping the same time.
    rig.card.setLanguage(QStringLiteral("de"));
    EXPECT_EQ(rig.card.lastUpdate(), QStringLiteral("Aktualisiert ") + formatTime(now - 1s));
}

TEST(AccountCardModel, WithoutAPositionLimitNoUsageIsShown) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    // With no position limit there is nothing to measure usage against. The row shows no usage, no
    // alarm and an empty caption, whatever the notional.
    v.limits.maxPositionValue.reset();
    v.positions = {position("BTCUSDT", "9000")};
    CardRig rig(v);
    const QAbstractItemModel& rows = *rig.card.positions();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_FALSE(cell(rows, 0, "hasUsage").toBool());
    EXPECT_FALSE(cell(rows, 0, "alarm").toBool());
    EXPECT_EQ(cell(rows, 0, "caption").toString(), QString());
}

// Order value is quantity times price. The first order is 1 × 5000.01 = 5000.01, over the 5000
// entry limit, so it takes the warning tone. The reduce-only copy has the same value but is not
// over the limit and stays ink. The trigger order has only a trigger price, so it is valued at
// 0.01 × 64000 = 640.00 and shown with an approximate sign; its sell side is negative.
TEST(AccountCardModel, OrdersOverTheEntryLimitAndReduceOnly) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    OpenOrder over;
    over.orderId = "over";
    over.symbol = "BTCUSDT";
    over.side = OrderSide::buy;
    over.qty = d("1");
    over.price = d("5000.01");
    // A copy of the over-limit order that differs only in its id and the reduce-only flag.
    OpenOrder reduce = over;
    reduce.orderId = "reduce";
    reduce.reduceOnly = true;
    OpenOrder trigger;
    trigger.orderId = "trigger";
    trigger.symbol = "BTCUSDT";
    trigger.side = OrderSide::sell;
    trigger.qty = d("0.01");
    trigger.triggerPrice = d("64000");
    v.openOrders = {over, reduce, trigger};
    CardRig rig(v);
    const QAbstractItemModel& rows = *rig.card.orders();
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_TRUE(cell(rows, 0, "overLimit").toBool());
    EXPECT_EQ(toneAt(rows, 0, "valueTone"), Tone::warning);
    EXPECT_EQ(cell(rows, 0, "overLimitTooltip").toString(), QStringLiteral("Over the entry limit · of 5\u202F000.00 USDT"));
    EXPECT_FALSE(cell(rows, 1, "overLimit").toBool());
    EXPECT_TRUE(cell(rows, 1, "reduceOnly").toBool());
    EXPECT_EQ(toneAt(rows, 1, "valueTone"), Tone::ink);
    EXPECT_EQ(cell(rows, 2, "price").toString(), QStringLiteral("≈64\u202F000.00"));
    EXPECT_EQ(cell(rows, 2, "value").toString(), QStringLiteral("640.00"));
    EXPECT_EQ(toneAt(rows, 2, "sideTone"), Tone::negative);
}

// The side is read once, by the exchange mapper, whatever its case; the card draws what the rest
// of the program values. A market order takes the mark price of the leg on its side: 30 000 on the
// long leg, 29 000 on the short one.
TEST(AccountCardModel, AnOrderSideInAnyCaseIsDrawnAndValuedAsTheExchangeMeantIt) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    const struct {
        const char* side;
        bool buy;
    } cases[] = {{"Buy", true}, {"buy", true}, {"BUY", true}, {"Sell", false}, {"sell", false}};
    // Each case builds its own account and rig, so no state carries over from one side spelling to
    // the next.
    for (const auto& c : cases) {
        AccountView v = protecting(now);
        Position longLeg = position("BTCUSDT", "3000");
        // Two legs of the same symbol, told apart by positionIdx 1 and 2, with marks of 30000 and
        // 29000.
        longLeg.positionIdx = 1;
        longLeg.markPrice = d("30000");
        Position shortLeg = longLeg;
        shortLeg.positionIdx = 2;
        shortLeg.side = PositionSide::short_;
        shortLeg.markPrice = d("29000");
        v.positions = {longLeg, shortLeg};
        // The order goes through the exchange mapper as raw JSON with no price. The card therefore
        // values it at the mark of the leg on its side: 0.1 × 30000 = 3000.00 for a buy and 0.1 ×
        // 29000 = 2900.00 for a sell.
        const auto order = BybitMappers::order(nlohmann::json::parse(
            std::string(R"({"orderId":"o1","symbol":"BTCUSDT","orderType":"Market","qty":"0.1","side":")") + c.side +
            "\"}"));
        // The mapper returns an optional; an empty one ends this case here.
        ASSERT_TRUE(order) << c.side;
        v.openOrders = {*order};
        CardRig rig(v);
        const QAbstractItemModel& rows = *rig.card.orders();
        ASSERT_EQ(rows.rowCount(), 1) << c.side;
        // The expected side word comes from the English texts rather than a literal, so it follows
        // whatever those texts say.
        const L& en = lookupL(QStringLiteral("en"));
        EXPECT_EQ(cell(rows, 0, "sideText").toString(), c.buy ? en.sideBuy() : en.sideSell()) << c.side;
        EXPECT_EQ(toneAt(rows, 0, "sideTone"), c.buy ? Tone::positive : Tone::negative) << c.side;
        EXPECT_EQ(cell(rows, 0, "value").toString(), c.buy ? QStringLiteral("3\u202F000.00") : QStringLiteral("2\u202F900.00"))
            << c.side;
    }
}

TEST(AccountCardModel, TheHeaderCountsAllEventsThePanelShowsTwenty) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    // Twenty-one events a minute apart, with the newest first.
    for (int i = 0; i < 21; ++i) {
        v.events.push_back(EnforcementEvent{now - std::chrono::minutes(i), "a", "BTCUSDT", EnforcementKind::orderShrunk,
                                            "event " + std::to_string(i), true});
    }
    CardRig rig(v);
    EXPECT_EQ(rig.card.eventCount(), 21);
    // The header counts all 21 events, while the table holds the 20 newest, event 0 to event 19.
    // Event 20, the oldest, is left out.
    EXPECT_EQ(rig.card.eventCountText(), QStringLiteral("20 of 21"));
    const QAbstractItemModel& rows = *rig.card.events();
    ASSERT_EQ(rows.rowCount(), 20);
    EXPECT_EQ(cell(rows, 0, "message").toString(), QStringLiteral("event 0"));
    EXPECT_EQ(cell(rows, 19, "message").toString(), QStringLiteral("event 19"));

    // With exactly 20 events, the header shows only the count.
    v.events.resize(20);
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_EQ(rig.card.eventCountText(), QStringLiteral("20")) << "all of them shown";
}

// The card in German, then Japanese: the events' messages, the error note, the keys section's
// error and the protection status quoting it follow at once; the stored Russian sentence stays the
// row's tooltip; rows of another day carry their date.
TEST(AccountCardModel, JournalAndErrorsFollowTheLanguageAtOnce) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    // A connection failure whose cause is a nested timeout message. It is used both as the
    // account's last error and as an event.
    const Message timeout =
        Message("connect.failed").withMessage("failure", Message("exchange.timeout").withDuration("timeout", 10000));
    const Message shrunk = Message("order.shrunk")
                               .withText("symbol", "BTCUSDT")
                               .withText("coin", "BTC")
                               .withText("cause", "entry")
                               .withMoney("value", d("1500"))
                               .withMoney("entryLimit", d("1000"))
                               .withMoney("newValue", d("1000"))
                               .withQuantity("newQty", d("0.01"))
                               .withQuantity("oldQty", d("0.015"));
    AccountView v = protecting(now);
    v.connection = ConnectionState::error;
    // copyWith sets the structured last error on the view.
    v = v.copyWith({.lastErrorData = timeout});
    // One event is from a minute ago (today) and one from three days ago, which carries a date.
    v.events = {
        EnforcementEvent{now - 1min, "a", "BTCUSDT", EnforcementKind::orderShrunk, russianText(shrunk), true, shrunk},
        EnforcementEvent{now - 3 * 24h, "a", "BTCUSDT", EnforcementKind::error, russianText(timeout), false, timeout},
    };
    CardRig rig(v);
    // German is set before the spies are made, so the first loop step finds it already set and
    // only checks. The Japanese step then switches and is counted.
    rig.card.setLanguage(QStringLiteral("de"));
    QSignalSpy view(&rig.card, &AccountCardModel::viewChanged);
    QSignalSpy keys(rig.card.keys(), &ApiKeysEditor::changed);
    QSignalSpy protection(rig.card.protection(), &ProtectionEditor::changed);
    TableSignals events(rig.card.events());
    const QAbstractItemModel& rows = *rig.card.events();

    for (const char* code : {"de", "ja"}) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        if (rig.card.language() != language) {
            rig.card.setLanguage(language);
            EXPECT_EQ(view.count(), 1);
            EXPECT_GE(keys.count(), 1);
            EXPECT_GE(protection.count(), 1);
            // A switch leaves the rows as they are: only dataChanged, one per event row, two in
            // all.
            EXPECT_EQ(events.total(), events.changed.count()) << "the same rows, new words";
            EXPECT_EQ(events.changed.count(), 2);
            // The spies are cleared so the next language starts counting from zero.
            view.clear();
            keys.clear();
            protection.clear();
            events.clear();
        }
        const L& texts = lookupL(language);
        const QString error = messageText(timeout, texts);
        EXPECT_EQ(rig.card.lastError(), error);
        EXPECT_EQ(rig.card.keys()->lastError(), error);
        EXPECT_EQ(rig.card.protection()->statusArgument(), error);
        EXPECT_EQ(cell(rows, 0, "message").toString(), messageText(shrunk, texts));
        // The stored sentence stays in Russian whatever language is shown.
        EXPECT_EQ(cell(rows, 0, "storedMessage").toString(), QString::fromStdString(russianText(shrunk)));
        EXPECT_EQ(cell(rows, 1, "message").toString(), error);
        EXPECT_EQ(cell(rows, 0, "date").toString(), QString()) << "today";
        // The older event's date comes from the same helper, with now as the reference, and must
        // not be empty.
        EXPECT_EQ(cell(rows, 1, "date").toString(), eventDateOf(texts, now - 3 * 24h, now));
        EXPECT_FALSE(cell(rows, 1, "date").toString().isEmpty());
        // The shrink event is plain ink and unmarked; the error event is negative and marked.
        EXPECT_EQ(toneAt(rows, 0, "textTone"), Tone::ink);
        EXPECT_FALSE(cell(rows, 0, "marked").toBool());
        EXPECT_EQ(toneAt(rows, 1, "textTone"), Tone::negative);
        EXPECT_TRUE(cell(rows, 1, "marked").toBool());
    }
    // After the loop the card is in Japanese, so the message no longer matches the German text.
    EXPECT_NE(cell(rows, 0, "message").toString(), messageText(shrunk, lookupL(QStringLiteral("de"))));
}

TEST(AccountCardModel, APollOfAnUnchangedAccountChangesNothing) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    AccountView other = protecting(now);
    other.id = "b";
    CardRig rig(v);
    rig.accounts.apply(std::vector<AccountView>{v, other});
    QSignalSpy changed(&rig.card, &AccountCardModel::viewChanged);
    // A repeat of both views and a change to b alone send nothing to this card. Only a change to
    // its own equity sends one viewChanged.
    rig.accounts.apply(std::vector<AccountView>{v, other});
    other.equity = d("5");
    rig.accounts.apply(std::vector<AccountView>{v, other});
    EXPECT_EQ(changed.count(), 0) << "neither a repeat nor another account's change touches this card";
    v.equity = d("7");
    rig.accounts.apply(std::vector<AccountView>{v, other});
    EXPECT_EQ(changed.count(), 1);
    // An equity of 7 is shown as 7.00.
    EXPECT_EQ(rig.card.equity(), QStringLiteral("7.00"));
}

// Every poll publishes a new view (its sync time at least). The tables take it in place: a poll
// that changes nothing they show emits nothing; one changed field is one dataChanged for its row.
TEST(AccountCardModel, TablesTakeAPollInPlace) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.positions = {position("BTCUSDT", "3000"), position("ETHUSDT", "2000")};
    v.positions[1].positionIdx = 1;
    for (const char* id : {"o1", "o2"}) {
        OpenOrder o;
        o.orderId = id;
        o.symbol = "BTCUSDT";
        o.qty = d("0.01");
        o.price = d("30000");
        v.openOrders.push_back(o);
    }
    for (int i = 0; i < 3; ++i) {
        v.events.push_back(EnforcementEvent{now - std::chrono::minutes(i + 1), "a", "BTCUSDT",
                                            EnforcementKind::orderShrunk, "event " + std::to_string(i), true});
    }
    CardRig rig(v);
    // The testers check every row signal against the rows it announces, and stop the test on the
    // first inconsistency.
    QAbstractItemModelTester positionsTester(rig.card.positions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ordersTester(rig.card.orders(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester eventsTester(rig.card.events(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TableSignals positions(rig.card.positions()), orders(rig.card.orders()), events(rig.card.events());
    QSignalSpy viewChanged(&rig.card, &AccountCardModel::viewChanged);
    // Each poll advances the sync time by 3 seconds, so every view differs from the last at least
    // there.
    auto poll = [&] {
        v.lastSyncAt = *v.lastSyncAt + std::chrono::seconds(3);
        rig.accounts.apply(std::vector<AccountView>{v});
    };

    // A poll that moves only the sync time must emit nothing from any of the three tables and no
    // viewChanged.
    poll();
    EXPECT_EQ(positions.total() + orders.total() + events.total(), 0) << "only the sync time moved";
    EXPECT_EQ(viewChanged.count(), 0);

    // One field of row 1 changes. This must give exactly one dataChanged, from row 1 to row 1,
    // carrying two roles: the profit and its tone.
    v.positions[1].unrealisedPnl = d("-12.5");
    poll();
    ASSERT_EQ(positions.changed.count(), 1);
    // The arguments of dataChanged are topLeft, bottomRight and roles, read here by position.
    const QModelIndex from = positions.changed.at(0).at(0).value<QModelIndex>();
    const QModelIndex to = positions.changed.at(0).at(1).value<QModelIndex>();
    EXPECT_EQ(from.row(), 1);
    EXPECT_EQ(to.row(), 1);
    const auto roles = positions.changed.at(0).at(2).value<QList<int>>();
    EXPECT_EQ(roles.size(), 2) << "the profit and its colour";
    EXPECT_EQ(positions.total(), 1) << "no reset, no rows inserted, removed or moved";
    EXPECT_EQ(orders.total() + events.total(), 0);
    EXPECT_EQ(cell(*rig.card.positions(), 1, "pnl").toString(), QStringLiteral("-12.50"));
    EXPECT_EQ(toneAt(*rig.card.positions(), 1, "pnlTone"), Tone::negative);

    // A filled order leaves and a new event arrives on top: one removal, one insertion.
    positions.clear();
    // Dropping the first order and adding a newest event on top must give one removal and one
    // insertion. The second argument of rowsInserted is the first inserted row, which must be 0.
    v.openOrders.erase(v.openOrders.begin());
    v.events.insert(v.events.begin(),
                    EnforcementEvent{now, "a", "BTCUSDT", EnforcementKind::positionReduced, "newest", true});
    poll();
    EXPECT_EQ(orders.removed.count(), 1);
    EXPECT_EQ(orders.total(), 1);
    ASSERT_EQ(events.inserted.count(), 1);
    EXPECT_EQ(events.inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(events.total(), 1);
    EXPECT_EQ(positions.total(), 0);
    EXPECT_EQ(cell(*rig.card.events(), 0, "message").toString(), QStringLiteral("newest"));
    EXPECT_EQ(rig.card.orders()->rowCount(), 1);
}

// Whatever way the list goes from one view to the next, the rows end as a fresh table would show
// them (the tester checks every signal against the rows it announces).
TEST(AccountCardModel, RowsFollowAnyChangeOfOrder) {
    // The steps cover a reorder, removal of all but one, new ids around an old one, a duplicate
    // id, an empty list and a return to earlier ids. Each time the symbols shown must match the
    // ids in order, and no step may reset the model.
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    CardRig rig(v);
    QAbstractItemModelTester tester(rig.card.orders(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(rig.card.orders(), &QAbstractItemModel::modelReset);
    auto orderOf = [](const char* id) {
        OpenOrder o;
        o.orderId = id;
        o.symbol = std::string("S-") + id;
        o.qty = d("1");
        return o;
    };
    const std::vector<std::vector<const char*>> steps = {
        {"a", "b", "c"}, {"c", "a", "b"}, {"b"}, {"x", "b", "y"}, {"y", "x"}, {"a", "b", "a"}, {"a"}, {}, {"c", "b"},
    };
    for (const auto& ids : steps) {
        v.openOrders.clear();
        for (const char* id : ids) v.openOrders.push_back(orderOf(id));
        // Each step also advances the sync time, as a real poll does.
        v.lastSyncAt = *v.lastSyncAt + std::chrono::seconds(3);
        rig.accounts.apply(std::vector<AccountView>{v});
        QStringList shown, expected;
        for (int row = 0; row < rig.card.orders()->rowCount(); ++row) {
            shown << cell(*rig.card.orders(), row, "symbol").toString();
        }
        for (const char* id : ids) expected << QStringLiteral("S-") + QString::fromLatin1(id);
        EXPECT_EQ(shown, expected);
    }
    // Rows are moved, inserted and removed in place; modelReset is not used at any step.
    EXPECT_EQ(reset.count(), 0);
}

TEST(AccountCardModel, ALanguageSwitchRewritesTheTextsInPlace) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.positions = {position("BTCUSDT", "3000")};
    CardRig rig(v);
    TableSignals positions(rig.card.positions());
    // Usage is 3000 of 10000, so the caption is built from 30.0% and 10 000.00 in whichever
    // language is set.
    const QString english = cell(*rig.card.positions(), 0, "caption").toString();
    rig.card.setLanguage(QStringLiteral("de"));
    // The switch is a single dataChanged on the existing row, with no other signal.
    EXPECT_EQ(positions.changed.count(), 1);
    EXPECT_EQ(positions.total(), 1) << "the same rows, new words";
    const QString german = cell(*rig.card.positions(), 0, "caption").toString();
    EXPECT_NE(german, english);
    EXPECT_EQ(german, lookupL(QStringLiteral("de")).usageOfLimit(QStringLiteral("30.0%"), QStringLiteral("10\u202F000.00")));
}

// The note needs all three: keys present, the error state and a message. Without keys the note
// hides, and while connected the last error does not show here either.
TEST(AccountCardModel, ErrorNoteOnlyWithKeysAnErrorAndAMessage) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.connection = ConnectionState::error;
    v.lastError = "API key is invalid";
    CardRig rig(v);
    EXPECT_TRUE(rig.card.showErrorNote());
    v.hasCredentials = false;
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_FALSE(rig.card.showErrorNote());
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_FALSE(rig.card.showErrorNote()) << "a last error while connected shows on the dot, not here";
}

TEST(AccountCardModel, StaleNoticeAndItsTimer) {
    const Timestamp start = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(start);
    // Synced exactly at start, so the data turns stale at start + 15 s.
    v.lastSyncAt = start;
    CardRig rig(v);
    // At 14.9 s the notice is still off, but the timer runs so it can wake the card at the moment
    // the data turns stale.
    rig.now = start + 14900ms;
    rig.card.refreshStale();
    EXPECT_FALSE(rig.card.staleShown());
    EXPECT_TRUE(rig.card.staleTimerActive()) << "waits for the moment the data turns stale";

    QSignalSpy changed(&rig.card, &AccountCardModel::staleChanged);
    // At 15 s the notice shows the whole seconds. At 15.5 s the count still reads 15, so no new
    // staleChanged is emitted.
    rig.now = start + 15s;
    rig.card.refreshStale();
    EXPECT_TRUE(rig.card.staleShown());
    EXPECT_EQ(rig.card.staleText(), QStringLiteral("Data is stale — no update for 15 s"));
    rig.now = start + 15500ms;
    rig.card.refreshStale();
    EXPECT_EQ(changed.count(), 1) << "re-rendered only when the whole seconds change";
    // Past an hour, the text stops counting seconds.
    rig.now = start + 3h;
    rig.card.refreshStale();
    EXPECT_EQ(rig.card.staleText(), QStringLiteral("Data is stale — no update for over an hour"));

    v.lastSyncAt = rig.now;  // a fresh update is taken at once
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_FALSE(rig.card.staleShown());

    // Without any sync time there is nothing to be stale against: no notice and no timer.
    v.lastSyncAt.reset();
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_FALSE(rig.card.staleShown());
    EXPECT_FALSE(rig.card.staleTimerActive()) << "never synchronised: no notice, no timer";
}

// An empty table says "none" only on the strength of current data; otherwise it says that it
// cannot see, why, and since when. The protection header and the limit lines follow the same
// state, the clock included.
TEST(AccountCardModel, TablesAndLimitLinesSayWhatTheyCannotSee) {
    const Timestamp start = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(start);
    CardRig rig(v);
    // With current data, an empty table really means no rows. The hidden texts are therefore
    // empty, and protection reports protecting.
    EXPECT_EQ(rig.card.positionsHidden(), QString()) << "live data: an empty table is true";
    EXPECT_EQ(rig.card.ordersHidden(), QString());
    EXPECT_EQ(rig.card.protection()->status(), ProtectionState::protecting);
    EXPECT_EQ(rig.card.protection()->limitStop(), QString());

    // Nothing new arrives; the clock alone turns the data stale, and the card says so once.
    QSignalSpy viewChanged(&rig.card, &AccountCardModel::viewChanged);
    QSignalSpy protectionChanged(rig.card.protection(), &ProtectionEditor::changed);
    // The data was synced at start - 2 s, so at start + 20 s it is 22 s old. clockMoved alone must
    // make the card announce the change once, both on the view and on protection.
    rig.now = start + 20s;
    rig.accounts.clockMoved();
    EXPECT_EQ(viewChanged.count(), 1);
    EXPECT_EQ(protectionChanged.count(), 1);
    // The last-seen time is the view's sync time, start - 2 s.
    const QString seen = formatTime(start - 2s);
    EXPECT_EQ(rig.card.positionsHidden(),
              QStringLiteral("Positions are not visible — no update from the exchange · last seen ") + seen);
    EXPECT_EQ(rig.card.ordersHidden(),
              QStringLiteral("Orders are not visible — no update from the exchange · last seen ") + seen);
    EXPECT_EQ(rig.card.protection()->status(), ProtectionState::stale);
    EXPECT_EQ(rig.card.protection()->statusTextId(), QStringLiteral("protStale"));
    EXPECT_EQ(rig.card.protection()->limitStop(), QStringLiteral("Not enforced — no update from the exchange"));
    // A second clockMoved with nothing new to show emits nothing.
    rig.accounts.clockMoved();
    EXPECT_EQ(viewChanged.count(), 1) << "nothing shown changed: nothing announced";

    // Never seen, in another language: no "last seen".
    v.lastSyncAt.reset();
    // Never synced and still connecting: the texts give the reason from protWhyNotConnected with
    // no last-seen part, here in German.
    v.connection = ConnectionState::connecting;
    rig.accounts.apply(std::vector<AccountView>{v});
    rig.card.setLanguage(QStringLiteral("de"));
    const L& de = lookupL(QStringLiteral("de"));
    EXPECT_EQ(rig.card.positionsHidden(), de.positionsNotVisible(de.text("protWhyNotConnected")));
    EXPECT_EQ(rig.card.protection()->limitStop(), de.limitNotEnforced(de.text("protWhyNotConnected")));

    // An unsafe version: protection runs but is not called working.
    v = protecting(rig.now);
    // Fresh data again at the current clock, so the status is back to protecting.
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_EQ(rig.card.protection()->status(), ProtectionState::protecting);
    // The version flag alone turns the status unreliable and the limit line to limitUnreliable.
    // The tables keep showing the data, since it is still current.
    rig.accounts.setVersionUnsupported(true);
    EXPECT_EQ(rig.card.protection()->status(), ProtectionState::unreliable);
    EXPECT_FALSE(rig.card.protection()->protecting());
    EXPECT_EQ(rig.card.protection()->limitStop(), de.text("limitUnreliable"));
    EXPECT_EQ(rig.card.positionsHidden(), QString()) << "the data itself is current";
}

// The list wakes up when the nearest account's data turns stale, and not before; with no fresh
// data anywhere it does not wait at all.
TEST(AccountListModel, WaitsForTheNearestMomentDataTurnsStale) {
    const Timestamp start = Timestamp(std::chrono::seconds(1'800'000'000));
    Timestamp now = start;
    AccountListModel accounts;
    // The list's clock is the local now, moved by hand below, while the list's timer runs on real
    // time.
    accounts.setClock([&now] { return now; });
    EXPECT_FALSE(accounts.waitsForStaleness());
    AccountView a = protecting(start);
    // Synced 14.9 s before start, so it turns stale 100 ms after start. The never-synced account
    // has no such moment to wait for.
    a.lastSyncAt = start - 14900ms;
    AccountView never = protecting(start);
    never.id = "n";
    never.lastSyncAt.reset();
    accounts.apply(std::vector<AccountView>{a, never});
    EXPECT_TRUE(accounts.waitsForStaleness());
    QSignalSpy moved(&accounts, &AccountListModel::protectionContextChanged);
    // Waits on real time, up to 10 s, for the list's timer to announce the move.
    ASSERT_TRUE(moved.wait(10000)) << "the timer fires when a's data turns stale";
    now = start + 101ms;  // the timer's moment on the test's clock
    accounts.clockMoved();
    // After clockMoved at start + 101 ms, a is stale and the other account was never synced, so
    // nothing is left to wait for.
    EXPECT_FALSE(accounts.waitsForStaleness()) << "stale now: only a new view can change it";
}

// ---------------------------------------------------------------------------------------------
// One card per account: what reaches it, and what it asks of the registry.

namespace {

// A card that writes down the id of every view it is handed ("gone" when its account left).
class RecordingCard : public AccountCardModel {
public:
    using AccountCardModel::AccountCardModel;
    std::vector<std::string> seen;
    // Records before forwarding, so the base card still updates as usual. A null view means the
    // account left.
    void takeView(const AccountView* view, const AccountView* before) override {
        seen.push_back(view ? view->id : std::string("gone"));
        AccountCardModel::takeView(view, before);
    }
};

// Uses the id as the label too, so the cards can be told apart.
AccountView named(AccountView v, const char* id) {
    v.id = id;
    v.label = id;
    return v;
}

}  // namespace

TEST(AccountCardModel, ACardHearsOfItsOwnAccountAndOfNoOther) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView a = named(protecting(now), "a");
    AccountView b = named(protecting(now), "b");
    AccountView c = named(protecting(now), "c");
    AccountListModel accounts;
    accounts.setListenerFactory(
        [](const AccountView& view) { return std::make_unique<RecordingCard>(QString::fromStdString(view.id)); });
    accounts.apply(std::vector<AccountView>{a, b, c});
    // The factory above makes only RecordingCard, which is what these casts rely on.
    auto* cardA = static_cast<RecordingCard*>(accounts.listenerOf(QStringLiteral("a")));
    auto* cardB = static_cast<RecordingCard*>(accounts.listenerOf(QStringLiteral("b")));
    ASSERT_TRUE(cardA && cardB);
    // Asking again returns the same pointer, so the card is made only once per account.
    EXPECT_EQ(accounts.listenerOf(QStringLiteral("a")), cardA) << "one card per account, made once";
    QSignalSpy aChanged(cardA, &AccountCardModel::viewChanged);

    // Others change, move, arrive and leave; `a` itself stays as it was.
    b.equity = d("5");
    // The steps are: b's equity changes; c's equity changes along with a reorder; d arrives; b's
    // equity changes again while c and d leave. b hears its first view and the two changes to its
    // equity, three in all, while a hears only its first view.
    accounts.apply(std::vector<AccountView>{a, b, c});
    c.equity = d("6");
    accounts.apply(std::vector<AccountView>{c, b, a});
    accounts.apply(std::vector<AccountView>{c, b, a, named(protecting(now), "d")});
    b.equity = d("7");
    accounts.apply(std::vector<AccountView>{b, a});
    EXPECT_EQ(cardA->seen, (std::vector<std::string>{"a"})) << "only its first view";
    EXPECT_EQ(aChanged.count(), 0);
    EXPECT_EQ(cardB->seen, (std::vector<std::string>{"b", "b", "b"}));
    // b's card shows its last equity, 7.00.
    EXPECT_EQ(cardB->equity(), QStringLiteral("7.00"));

    // Its own change reaches it, read from the list's row as it is now.
    a.equity = d("8");
    // a's own change reaches it as a second view.
    accounts.apply(std::vector<AccountView>{b, a});
    EXPECT_EQ(cardA->seen, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(cardA->equity(), QStringLiteral("8.00"));

    // Its account leaves: told once, then deleted; the other card hears nothing of it.
    QPointer<RecordingCard> leaving(cardB);
    // b leaves. Its card gets a null view, recorded as gone, reports itself not present, and is
    // deleted once the posted DeferredDelete events run. a hears nothing of this.
    accounts.apply(std::vector<AccountView>{a});
    EXPECT_EQ(cardB->seen.back(), "gone");
    EXPECT_FALSE(cardB->present());
    EXPECT_EQ(cardA->seen.size(), 2u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(leaving.isNull());
}

// The limits typed on one account's card stay on that card, through polls and a reorder, until
// they are applied or discarded; another account's card has none.
TEST(AccountCardModel, DraftsArePerAccountAndSignalOnlyRealChanges) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView a = named(protecting(now), "a");
    AccountView b = named(protecting(now), "b");
    AccountListModel accounts;
    accounts.setListenerFactory(cardsOver(nullptr));
    accounts.apply(std::vector<AccountView>{a, b});
    AccountCardModel& cardA = cardOf(accounts, "a");
    AccountCardModel& cardB = cardOf(accounts, "b");
    // Counts ProtectionEditor::changed on a's card only.
    QSignalSpy changed(cardA.protection(), &ProtectionEditor::changed);

    EXPECT_FALSE(cardA.draft().has_value());
    cardA.protection()->setPositionLimit(QStringLiteral("12000"));
    cardA.protection()->setPositionLimit(QStringLiteral("12000"));  // the same draft again is no change
    // Two identical drafts give one signal.
    ASSERT_EQ(changed.count(), 1);
    ASSERT_TRUE(cardA.draft().has_value());
    EXPECT_EQ(cardA.draft()->maxPositionValue, d("12000"));
    EXPECT_FALSE(cardB.draft().has_value()) << "a draft belongs to one account";

    // A poll of a with a new sync time, a change on b and a reorder, all in one apply, leave a's
    // draft and the signal count as they were.
    a.lastSyncAt = now;
    b.limits.maxEntryValue = d("1");
    accounts.apply(std::vector<AccountView>{b, a});
    ASSERT_TRUE(cardA.draft().has_value()) << "a poll and a reorder keep the typed limits";
    EXPECT_EQ(cardA.draft()->maxPositionValue, d("12000"));
    EXPECT_EQ(changed.count(), 1);

    cardB.protection()->discard();  // nothing to discard there
    EXPECT_EQ(changed.count(), 1);
    // Discarding a real draft signals once and clears it.
    cardA.protection()->discard();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(cardA.draft().has_value());
}

// Every command of the card goes to the registry for the card's own account.
TEST(AccountCardModel, CommandsReachTheRegistryForItsAccount) {
    // Each case gets a fresh fake registry and a fresh list of a and b, then acts on b's card. The
    // fake's recorded calls are compared, in the order they were made, with the expected text.
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    const struct {
        const char* name;
        std::function<void(AccountCardModel&)> act;
        std::string call;
    } cases[] = {
        {"Retry", [](AccountCardModel& c) { c.reconnect(); }, "reconnect b"},
        {"Apply",
         [](AccountCardModel& c) {
             c.protection()->setPositionLimit(QStringLiteral("20000"));
             c.protection()->apply();
         },
         "previewLimits b, updateLimits b"},
        {"test with typed keys",
         [](AccountCardModel& c) { c.keys()->testConnection(QStringLiteral(" k "), QStringLiteral(" s "), true); },
         "saveCredentials b|demo"},
        {"test with the stored keys", [](AccountCardModel& c) { c.keys()->testConnection({}, {}, false); },
         "reconnect b"},
        {"remove keys", [](AccountCardModel& c) { c.keys()->removeKeys(); }, "clearCredentials b"},
        {"another site", [](AccountCardModel& c) { c.keys()->chooseSite(1); }, "changeSite b"},
    };
    for (const auto& c : cases) {
        veltrane::testing::FakeAccountCommands commands;
        AccountListModel accounts;
        accounts.setListenerFactory(cardsOver(&commands));
        accounts.apply(std::vector<AccountView>{named(protecting(now), "a"), named(protecting(now), "b")});
        c.act(cardOf(accounts, "b"));
        // Some commands may reach the registry through queued work. Five rounds of event
        // processing let that work run before the calls are read.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        std::string calls;
        // The calls are joined with a comma and a space, keeping their order.
        for (const std::string& call : commands.calls) calls += (calls.empty() ? "" : ", ") + call;
        EXPECT_EQ(calls, c.call) << c.name;
    }
}

TEST(AccountCardModel, ColumnsFollowTheSectionWidth) {
    // A card with no account; its column sets depend only on the width given.
    AccountCardModel card;
    // At 547 the orders section holds one column and at 644 three. At 624 the positions' first
    // column is Size, 84 wide.
    EXPECT_EQ(card.orderColumns(547).size(), 1);
    EXPECT_EQ(card.orderColumns(644).size(), 3);
    EXPECT_EQ(card.positionColumns(624).front().toMap()["column"].toInt(), TableColumn::Size);
    EXPECT_EQ(card.positionColumns(624).front().toMap()["width"].toInt(), 84);
}
