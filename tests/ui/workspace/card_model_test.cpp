// The account card's model over the account list: what a poll changes and what it leaves alone,
// the tables' rows as QML reads them, the events limit and the stale notice's timer.
#include "ui/screens/card/account_card_model.h"

#include <chrono>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "data/bybit/bybit_mappers.h"
#include "ui/app/account_list_model.h"
#include "ui/l10n/texts.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using namespace std::chrono_literals;

namespace {

Decimal d(const char* s) { return Decimal::fromString(s); }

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
    const int r = model.roleNames().key(role, -1);
    EXPECT_NE(r, -1) << "no role " << role;
    return model.data(model.index(row, 0), r);
}
Tone toneAt(const QAbstractItemModel& model, int row, const char* role) { return cell(model, row, role).value<Tone>(); }

// Every signal by which a list model tells its views that rows changed.
struct TableSignals {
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
    void clear() {
        for (QSignalSpy* s : {&reset, &layout, &inserted, &removed, &moved, &changed}) s->clear();
    }
    QSignalSpy reset, layout, inserted, removed, moved, changed;
};

struct CardRig {
    Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountListModel accounts;
    AccountCardModel card;

    explicit CardRig(const AccountView& view) {
        accounts.apply(std::vector<AccountView>{view});
        card.setNow([this] { return now; });
        card.setAccounts(&accounts);
        card.setAccountId(QString::fromStdString(view.id));
    }
};

}  // namespace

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
    EXPECT_EQ(cell(rows, 2, "caption").toString(), QStringLiteral("90.0% of limit 10\u2009000.00 USDT"));
}

TEST(AccountCardModel, WithoutAPositionLimitNoUsageIsShown) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.limits.maxPositionValue.reset();
    v.positions = {position("BTCUSDT", "9000")};
    CardRig rig(v);
    const QAbstractItemModel& rows = *rig.card.positions();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_FALSE(cell(rows, 0, "hasUsage").toBool());
    EXPECT_FALSE(cell(rows, 0, "alarm").toBool());
    EXPECT_EQ(cell(rows, 0, "caption").toString(), QString());
}

TEST(AccountCardModel, OrdersOverTheEntryLimitAndReduceOnly) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    OpenOrder over;
    over.orderId = "over";
    over.symbol = "BTCUSDT";
    over.side = OrderSide::buy;
    over.qty = d("1");
    over.price = d("5000.01");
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
    EXPECT_EQ(cell(rows, 0, "overLimitTooltip").toString(), QStringLiteral("Over the entry limit · of 5\u2009000.00 USDT"));
    EXPECT_FALSE(cell(rows, 1, "overLimit").toBool());
    EXPECT_TRUE(cell(rows, 1, "reduceOnly").toBool());
    EXPECT_EQ(toneAt(rows, 1, "valueTone"), Tone::ink);
    EXPECT_EQ(cell(rows, 2, "price").toString(), QStringLiteral("≈64\u2009000.00"));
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
    for (const auto& c : cases) {
        AccountView v = protecting(now);
        Position longLeg = position("BTCUSDT", "3000");
        longLeg.positionIdx = 1;
        longLeg.markPrice = d("30000");
        Position shortLeg = longLeg;
        shortLeg.positionIdx = 2;
        shortLeg.side = PositionSide::short_;
        shortLeg.markPrice = d("29000");
        v.positions = {longLeg, shortLeg};
        const auto order = BybitMappers::order(nlohmann::json::parse(
            std::string(R"({"orderId":"o1","symbol":"BTCUSDT","orderType":"Market","qty":"0.1","side":")") + c.side +
            "\"}"));
        ASSERT_TRUE(order) << c.side;
        v.openOrders = {*order};
        CardRig rig(v);
        const QAbstractItemModel& rows = *rig.card.orders();
        ASSERT_EQ(rows.rowCount(), 1) << c.side;
        const L& en = lookupL(QStringLiteral("en"));
        EXPECT_EQ(cell(rows, 0, "sideText").toString(), c.buy ? en.sideLong() : en.sideShort()) << c.side;
        EXPECT_EQ(toneAt(rows, 0, "sideTone"), c.buy ? Tone::positive : Tone::negative) << c.side;
        EXPECT_EQ(cell(rows, 0, "value").toString(), c.buy ? QStringLiteral("3\u2009000.00") : QStringLiteral("2\u2009900.00"))
            << c.side;
    }
}

TEST(AccountCardModel, TheHeaderCountsAllEventsThePanelShowsTwenty) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    for (int i = 0; i < 21; ++i) {
        v.events.push_back(EnforcementEvent{now - std::chrono::minutes(i), "a", "BTCUSDT", EnforcementKind::orderShrunk,
                                            "event " + std::to_string(i), true});
    }
    CardRig rig(v);
    EXPECT_EQ(rig.card.eventCount(), 21);
    const QAbstractItemModel& rows = *rig.card.events();
    ASSERT_EQ(rows.rowCount(), 20);
    EXPECT_EQ(cell(rows, 0, "message").toString(), QStringLiteral("event 0"));
    EXPECT_EQ(cell(rows, 19, "message").toString(), QStringLiteral("event 19"));
}

TEST(AccountCardModel, APollOfAnUnchangedAccountChangesNothing) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    AccountView other = protecting(now);
    other.id = "b";
    CardRig rig(v);
    rig.accounts.apply(std::vector<AccountView>{v, other});
    QSignalSpy changed(&rig.card, &AccountCardModel::viewChanged);
    rig.accounts.apply(std::vector<AccountView>{v, other});
    other.equity = d("5");
    rig.accounts.apply(std::vector<AccountView>{v, other});
    EXPECT_EQ(changed.count(), 0) << "neither a repeat nor another account's change touches this card";
    v.equity = d("7");
    rig.accounts.apply(std::vector<AccountView>{v, other});
    EXPECT_EQ(changed.count(), 1);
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
    QAbstractItemModelTester positionsTester(rig.card.positions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ordersTester(rig.card.orders(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester eventsTester(rig.card.events(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TableSignals positions(rig.card.positions()), orders(rig.card.orders()), events(rig.card.events());
    QSignalSpy viewChanged(&rig.card, &AccountCardModel::viewChanged);
    auto poll = [&] {
        v.lastSyncAt = *v.lastSyncAt + std::chrono::seconds(3);
        rig.accounts.apply(std::vector<AccountView>{v});
    };

    poll();
    EXPECT_EQ(positions.total() + orders.total() + events.total(), 0) << "only the sync time moved";
    EXPECT_EQ(viewChanged.count(), 0);

    v.positions[1].unrealisedPnl = d("-12.5");
    poll();
    ASSERT_EQ(positions.changed.count(), 1);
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
        v.lastSyncAt = *v.lastSyncAt + std::chrono::seconds(3);
        rig.accounts.apply(std::vector<AccountView>{v});
        QStringList shown, expected;
        for (int row = 0; row < rig.card.orders()->rowCount(); ++row) {
            shown << cell(*rig.card.orders(), row, "symbol").toString();
        }
        for (const char* id : ids) expected << QStringLiteral("S-") + QString::fromLatin1(id);
        EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(reset.count(), 0);
}

TEST(AccountCardModel, ALanguageSwitchRewritesTheTextsInPlace) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    v.positions = {position("BTCUSDT", "3000")};
    CardRig rig(v);
    TableSignals positions(rig.card.positions());
    const QString english = cell(*rig.card.positions(), 0, "caption").toString();
    rig.card.setLanguage(QStringLiteral("de"));
    EXPECT_EQ(positions.changed.count(), 1);
    EXPECT_EQ(positions.total(), 1) << "the same rows, new words";
    const QString german = cell(*rig.card.positions(), 0, "caption").toString();
    EXPECT_NE(german, english);
    EXPECT_EQ(german, lookupL(QStringLiteral("de")).usageOfLimit(QStringLiteral("30.0%"), QStringLiteral("10\u2009000.00")));
}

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
    v.lastSyncAt = start;
    CardRig rig(v);
    rig.now = start + 14900ms;
    rig.card.refreshStale();
    EXPECT_FALSE(rig.card.staleShown());
    EXPECT_TRUE(rig.card.staleTimerActive()) << "waits for the moment the data turns stale";

    QSignalSpy changed(&rig.card, &AccountCardModel::staleChanged);
    rig.now = start + 15s;
    rig.card.refreshStale();
    EXPECT_TRUE(rig.card.staleShown());
    EXPECT_EQ(rig.card.staleText(), QStringLiteral("Data is stale — no update for 15 s"));
    rig.now = start + 15500ms;
    rig.card.refreshStale();
    EXPECT_EQ(changed.count(), 1) << "re-rendered only when the whole seconds change";
    rig.now = start + 3h;
    rig.card.refreshStale();
    EXPECT_EQ(rig.card.staleText(), QStringLiteral("Data is stale — no update for over an hour"));

    v.lastSyncAt = rig.now;  // a fresh update is taken at once
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_FALSE(rig.card.staleShown());

    v.lastSyncAt.reset();
    rig.accounts.apply(std::vector<AccountView>{v});
    EXPECT_FALSE(rig.card.staleShown());
    EXPECT_FALSE(rig.card.staleTimerActive()) << "never synchronised: no notice, no timer";
}

TEST(AccountCardModel, ColumnsFollowTheSectionWidth) {
    AccountCardModel card;
    EXPECT_EQ(card.orderColumns(547).size(), 1);
    EXPECT_EQ(card.orderColumns(644).size(), 3);
    EXPECT_EQ(card.positionColumns(624).front().toMap()["column"].toInt(), TableColumn::Size);
    EXPECT_EQ(card.positionColumns(624).front().toMap()["width"].toInt(), 84);
}
