// The account card's model over the account list: what a poll changes and what it leaves alone,
// the tables' rows, the events limit and the stale notice's timer.
#include "ui/screens/card/account_card_model.h"

#include <chrono>

#include <QSignalSpy>
#include <gtest/gtest.h>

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
    const QVariantList rows = rig.card.positions();
    ASSERT_EQ(rows.size(), 4);
    struct Expect {
        const char* bar;
        const char* caption;
        bool alarm;
        double fill;
    };
    const Expect expected[] = {
        {"ink", "muted", false, 0.69}, {"warning", "warning", false, 0.7}, {"negative", "negative", true, 0.9},
        {"negative", "negative", true, 1.0}};
    for (int i = 0; i < 4; ++i) {
        const QVariantMap row = rows[i].toMap();
        EXPECT_EQ(row["barTone"].toString(), QString::fromLatin1(expected[i].bar)) << i;
        EXPECT_EQ(row["captionTone"].toString(), QString::fromLatin1(expected[i].caption)) << i;
        EXPECT_EQ(row["alarm"].toBool(), expected[i].alarm) << i;
        EXPECT_DOUBLE_EQ(row["usageFill"].toDouble(), expected[i].fill) << i;
    }
    EXPECT_EQ(rows[2].toMap()["caption"].toString(), QStringLiteral("90.0% of limit 10\u2009000.00 USDT"));
}

TEST(AccountCardModel, OrdersOverTheEntryLimitAndReduceOnly) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    AccountView v = protecting(now);
    OpenOrder over;
    over.symbol = "BTCUSDT";
    over.side = "Buy";
    over.qty = d("1");
    over.price = d("5000.01");
    OpenOrder reduce = over;
    reduce.reduceOnly = true;
    OpenOrder trigger;
    trigger.symbol = "BTCUSDT";
    trigger.side = "buy";  // not exactly "Buy": shown as a sell side
    trigger.qty = d("0.01");
    trigger.triggerPrice = d("64000");
    v.openOrders = {over, reduce, trigger};
    CardRig rig(v);
    const QVariantList rows = rig.card.orders();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toMap()["overLimit"].toBool());
    EXPECT_EQ(rows[0].toMap()["valueTone"].toString(), QStringLiteral("warning"));
    EXPECT_EQ(rows[0].toMap()["overLimitTooltip"].toString(),
              QStringLiteral("Over the entry limit · of 5\u2009000.00 USDT"));
    EXPECT_FALSE(rows[1].toMap()["overLimit"].toBool());
    EXPECT_TRUE(rows[1].toMap()["reduceOnly"].toBool());
    EXPECT_EQ(rows[1].toMap()["valueTone"].toString(), QStringLiteral("ink"));
    EXPECT_EQ(rows[2].toMap()["price"].toString(), QStringLiteral("≈64\u2009000.00"));
    EXPECT_EQ(rows[2].toMap()["value"].toString(), QStringLiteral("640.00"));
    EXPECT_EQ(rows[2].toMap()["sideTone"].toString(), QStringLiteral("negative"));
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
    ASSERT_EQ(rig.card.events().size(), 20);
    EXPECT_EQ(rig.card.events().front().toMap()["message"].toString(), QStringLiteral("event 0"));
    EXPECT_EQ(rig.card.events().back().toMap()["message"].toString(), QStringLiteral("event 19"));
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
    EXPECT_EQ(card.positionColumns(624).front().toMap()["key"].toString(), QStringLiteral("size"));
}
