/*
 * Checks AccountListModel::apply, which takes the full list of AccountView each time and updates
 * the Qt model in place. An unchanged list emits nothing, and a changed field gives dataChanged
 * for that row only. Additions, removals and reorders use row insert, remove and move signals,
 * never a reset. listChanged fires once for each apply shown here that changed something, after
 * the rows are final. QAbstractItemModelTester in fatal mode checks every signal against the
 * model's state.
 */
#include "ui/models/account_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace veltrane;
using namespace veltrane::ui;

namespace {

AccountView account(const std::string& id, const std::string& label) {
    AccountView v;
    v.id = id;
    v.label = label;
    return v;
}

QStringList ids(const AccountListModel& m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.data(m.index(r), AccountListModel::IdRole).toString();
    return out;
}

// Spies on every signal the model may use for a change, so a step can assert which kinds fired and
// how often; clear() zeroes the counts between steps.
struct Signals {
    explicit Signals(AccountListModel& m)
        : reset(&m, &QAbstractItemModel::modelReset),
          inserted(&m, &QAbstractItemModel::rowsInserted),
          removed(&m, &QAbstractItemModel::rowsRemoved),
          moved(&m, &QAbstractItemModel::rowsMoved),
          changed(&m, &QAbstractItemModel::dataChanged),
          list(&m, &AccountListModel::listChanged) {}
    void clear() {
        reset.clear();
        inserted.clear();
        removed.clear();
        moved.clear();
        changed.clear();
        list.clear();
    }
    QSignalSpy reset, inserted, removed, moved, changed, list;
};

}  // namespace

TEST(AccountListModel, APollUpdatesOnlyTheRowsThatChanged) {
    AccountListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<AccountView> views = {account("a", "Bybit"), account("b", "Bybit 2"), account("c", "Desk")};
    model.apply(views);
    ASSERT_EQ(ids(model), (QStringList{"a", "b", "c"}));
    Signals s(model);

    // Same list again: nothing at all.
    model.apply(views);
    EXPECT_EQ(s.changed.count() + s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count(), 0);
    EXPECT_EQ(s.list.count(), 0);

    // A new equity on the second account: one dataChanged for row 1, nothing rebuilt.
    views[1].equity = Decimal::fromString("1234.5");
    model.apply(views);
    ASSERT_EQ(s.changed.count(), 1);
    // The first argument of dataChanged is the top-left index, and row 1 is the account whose
    // equity changed.
    EXPECT_EQ(s.changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(s.reset.count() + s.inserted.count() + s.removed.count() + s.moved.count(), 0);
    EXPECT_EQ(s.list.count(), 1);
    // Equity shows two decimals with U+202F, a narrow no-break space, between thousands, so 1234.5
    // reads 1 234.50 and cannot be split by a line wrap.
    EXPECT_EQ(model.data(model.index(1), AccountListModel::EquityRole).toString(), QString::fromUtf8("1\u202F234.50"));
}

TEST(AccountListModel, AddRemoveAndReorderArePlainRowOperations) {
    AccountListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy count(&model, &AccountListModel::countChanged);
    model.apply({account("a", "A"), account("b", "B"), account("c", "C")});
    // countChanged fires once, for the first fill from 0 to 3 rows.
    EXPECT_EQ(count.count(), 1);
    Signals s(model);

    model.apply({account("a", "A"), account("b", "B"), account("c", "C"), account("d", "D")});
    EXPECT_EQ(s.inserted.count(), 1);
    EXPECT_EQ(ids(model), (QStringList{"a", "b", "c", "d"}));

    s.clear();
    model.apply({account("a", "A"), account("c", "C"), account("d", "D")});
    EXPECT_EQ(s.removed.count(), 1);
    EXPECT_EQ(s.inserted.count() + s.changed.count() + s.reset.count(), 0);
    EXPECT_EQ(ids(model), (QStringList{"a", "c", "d"}));

    // The first of three dragged below the last, and renamed: several row signals, but those that
    // follow the whole list hear once, when it is complete.
    s.clear();
    QStringList seenAtListChanged;
    // Records the ids at the moment listChanged is heard, showing that it comes after all moves
    // are applied, not between them.
    QObject::connect(&model, &AccountListModel::listChanged, &model, [&] { seenAtListChanged = ids(model); });
    model.apply({account("c", "C"), account("d", "D"), account("a", "A renamed")});
    EXPECT_EQ(ids(model), (QStringList{"c", "d", "a"}));
    EXPECT_EQ(s.list.count(), 1);
    EXPECT_EQ(seenAtListChanged, (QStringList{"c", "d", "a"}));
    ASSERT_NE(model.viewOf("a"), nullptr);
    EXPECT_EQ(model.viewOf("a")->label, "A renamed");
    EXPECT_EQ(model.viewOf("gone"), nullptr);
    EXPECT_EQ(s.reset.count() + s.inserted.count() + s.removed.count(), 0);
    // Moving a to the end may take one move signal or several, so only a lower bound is checked.
    EXPECT_GE(s.moved.count(), 1);
    EXPECT_EQ(model.data(model.index(2), AccountListModel::LabelRole).toString(), "A renamed");

    s.clear();
    model.apply(std::vector<AccountView>{});
    EXPECT_EQ(model.count(), 0);
    // Emptying the list removes rows rather than resetting the model.
    EXPECT_EQ(s.reset.count(), 0);
}

TEST(AccountListModel, RolesCarryTheDisplayedValues) {
    AccountListModel model;
    AccountView v = account("x", "  Trading \t desk  ");
    v.connection = ConnectionState::error;
    v.lastError = "timeout";
    v.isDemo = false;
    model.apply({v});
    const QModelIndex i = model.index(0);
    // DisplayLabelRole trims the label and collapses inner runs of whitespace to one space, while
    // LabelRole keeps the raw text.
    EXPECT_EQ(model.data(i, AccountListModel::DisplayLabelRole).toString(), "Trading desk");
    EXPECT_EQ(model.data(i, AccountListModel::LabelRole).toString(), "  Trading \t desk  ");
    EXPECT_EQ(model.data(i, AccountListModel::ConnectionRole).toString(), "error");
    EXPECT_EQ(model.data(i, AccountListModel::LastErrorRole).toString(), "timeout");
    EXPECT_FALSE(model.data(i, AccountListModel::IsDemoRole).toBool());
    // An account with no equity shows an empty string, not zero.
    EXPECT_EQ(model.data(i, AccountListModel::EquityRole).toString(), "");
    EXPECT_EQ(model.indexOf("x"), 0);
    // indexOf gives -1 for an id the model does not hold.
    EXPECT_EQ(model.indexOf("nope"), -1);
}
