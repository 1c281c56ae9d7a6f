/*
 * Checks the workspace's section toggling and compact-width rule, the label, initials, tooltip and
 * rename helpers, the selection and reorder helpers, and the registry calls the workspace makes.
 * The command tests run through Rig, where FakeAccountCommands logs each call as a string and
 * publishes changed accounts back into the AccountListModel the workspace is attached to.
 * Selection therefore follows the data as it does in the application. Commands run as tasks, so
 * each test pumps events with settleTasks before reading the log or the selection.
 */
#include "ui/screens/workspace/workspace_model.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/fake_account_commands.h"
#include "ui/models/account_list_model.h"
#include "ui/l10n/texts.h"
#include "ui/screens/workspace/account_rows_model.h"
#include "ui/theme/tone.h"
#include "../qstring_printer.h"

using namespace veltrane::ui;

TEST(WorkspaceModel, ToggleReturnsToAccountsWhenTheSectionIsAlreadyShown) {
    WorkspaceModel model;
    EXPECT_EQ(model.section(), WorkspaceSection::Accounts);
    model.toggleSection(WorkspaceSection::Settings);
    EXPECT_EQ(model.section(), WorkspaceSection::Settings);
    model.toggleSection(WorkspaceSection::Settings);
    EXPECT_EQ(model.section(), WorkspaceSection::Accounts) << "pressing settings twice returns to the accounts";
    model.toggleSection(WorkspaceSection::Accounts);
    EXPECT_EQ(model.section(), WorkspaceSection::Accounts);
}

// Compact means strictly below 900; 899.5 is still compact, so fractional widths are compared as
// they are.
TEST(WorkspaceModel, CompactBelow900) {
    EXPECT_TRUE(isCompactWidth(899));
    EXPECT_TRUE(isCompactWidth(899.5));
    EXPECT_FALSE(isCompactWidth(900));
    EXPECT_FALSE(isCompactWidth(1400));
}

// ---------------------------------------------------------------------------------------------
// Labels, selection, reordering and the registry calls of the workspace.

namespace {

using veltrane::AccountView;
using veltrane::testing::FakeAccountCommands;

// Lets tasks started by the workspace resume and finish before a test looks at their effects.
void settleTasks() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

AccountView account(const char* id, const char* label) {
    AccountView v;
    v.id = id;
    v.label = label;
    return v;
}

// A workspace over a list model fed by the fake registry, as the application wires it.
struct Rig {
    FakeAccountCommands commands;
    AccountListModel accounts;
    WorkspaceModel workspace;

    // The list gets the initial accounts before attach, so the workspace can pick its first
    // selection from them.
    explicit Rig(std::vector<AccountView> initial) {
        commands.accounts = std::move(initial);
        commands.publish = [this](const std::vector<AccountView>& views) { accounts.apply(views); };
        accounts.apply(commands.accounts);
        workspace.attach(&accounts, &commands);
    }
};

}  // namespace

// Numbering starts at 2 and takes the first gap: with Bybit and Bybit 3 taken the answer is Bybit
// 2, and once 2 is filled as well it is Bybit 4.
TEST(WorkspaceLabels, NextLabelTakesTheFirstFreeNumber) {
    EXPECT_EQ(nextLabel({}), "Bybit");
    EXPECT_EQ(nextLabel({"Bybit", "Bybit 3"}), "Bybit 2");
    EXPECT_EQ(nextLabel({"Bybit", "Bybit 3", "Bybit 2"}), "Bybit 4");
    EXPECT_EQ(nextLabel({" Bybit", "bybit"}), "Bybit") << "labels compare exactly as stored";
}

TEST(WorkspaceLabels, Initials) {
    // Runs of whitespace split words. Two or more words give the capitals of the first two; one
    // word gives its first letter upper-case and its second lower-case, whatever its case; a blank
    // label gives a question mark.
    EXPECT_EQ(initialsOf(QStringLiteral("trading  desk one")), QStringLiteral("TD"));
    EXPECT_EQ(initialsOf(QStringLiteral("btc")), QStringLiteral("Bt"));
    EXPECT_EQ(initialsOf(QStringLiteral("BTC")), QStringLiteral("Bt"));
    EXPECT_EQ(initialsOf(QStringLiteral("x")), QStringLiteral("X"));
    EXPECT_EQ(initialsOf(QStringLiteral("  \t ")), QStringLiteral("?"));
}

TEST(WorkspaceLabels, CompactTooltipAddsTheEquityWhenKnown) {
    const auto& en = lookupL(QStringLiteral("en"));
    AccountView v = account("a", "  Main\tdesk ");
    // The label is trimmed and its inner whitespace collapsed; a known equity adds a second line,
    // grouped here with a narrow no-break space and shown to two decimals.
    EXPECT_EQ(compactTooltipOf(en, v), QStringLiteral("Main desk"));
    v.equity = veltrane::Decimal::fromString("15234.5");
    EXPECT_EQ(compactTooltipOf(en, v), QStringLiteral("Main desk\nEquity: 15\u202F234.50 USDT"));
}

TEST(WorkspaceLabels, RenameResultAndSave) {
    // The new label is trimmed first; an empty result or one equal to the current label gives no
    // value, so no rename is sent.
    EXPECT_EQ(renameResult("Main", QStringLiteral("  Desk  ")), std::optional<std::string>("Desk"));
    EXPECT_FALSE(renameResult("Main", QStringLiteral(" Main ")).has_value()) << "unchanged: no call";
    EXPECT_FALSE(renameResult("Main", QStringLiteral("   ")).has_value());
    EXPECT_FALSE(canSaveLabel(QStringLiteral(" \t ")));
    EXPECT_TRUE(canSaveLabel(QStringLiteral(" a")));
}

TEST(WorkspaceSelection, FallsBackToTheFirstAccount) {
    // No ids gives nothing; a selection still present stays, and a missing or vanished one falls
    // back to the first id.
    EXPECT_FALSE(resolveSelected({}, std::string("a")).has_value());
    EXPECT_EQ(resolveSelected({"a", "b"}, std::nullopt), std::optional<std::string>("a"));
    EXPECT_EQ(resolveSelected({"a", "b"}, std::string("b")), std::optional<std::string>("b"));
    EXPECT_EQ(resolveSelected({"a", "b"}, std::string("gone")), std::optional<std::string>("a"));
}

TEST(WorkspaceSelection, ReorderedIdsMoveOneId) {
    // The id at the first index moves to the second; equal indexes or an index past the end leave
    // the order as it is.
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 0, 2), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 2, 0), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 1, 1), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 0, 3), (std::vector<std::string>{"a", "b", "c"})) << "out of range";
}

TEST(WorkspaceCommands, AddingSelectsTheNewAccountAndLeavesTheSettings) {
    Rig rig({account("a", "Bybit"), account("b", "Bybit 3")});
    EXPECT_EQ(rig.workspace.selectedId(), QStringLiteral("a"));
    rig.workspace.setSection(WorkspaceSection::Settings);
    // With Bybit and Bybit 3 present, the add asks for Bybit 2, which the fake logs as
    // exchange|label and answers with new-1; the next add sees 2 and 3 taken and asks for Bybit 4.
    rig.workspace.addAccount();
    settleTasks();
    ASSERT_EQ(rig.commands.calls, (std::vector<std::string>{"add Bybit|Bybit 2"}));
    EXPECT_EQ(rig.workspace.selectedId(), QStringLiteral("new-1"));
    EXPECT_EQ(rig.workspace.section(), WorkspaceSection::Accounts);
    rig.workspace.addAccount();
    settleTasks();
    EXPECT_EQ(rig.commands.calls.back(), "add Bybit|Bybit 4");
}

TEST(WorkspaceCommands, RemovingTheSelectedSelectsTheFirstRemovingAnotherKeepsIt) {
    Rig rig({account("a", "A"), account("b", "B"), account("c", "C")});
    rig.workspace.select(QStringLiteral("b"));
    // Removing another account keeps the selection; removing the selected one falls back to the
    // first remaining, a.
    rig.workspace.removeAccount(QStringLiteral("c"));
    settleTasks();
    EXPECT_EQ(rig.workspace.selectedId(), QStringLiteral("b"));
    rig.workspace.removeAccount(QStringLiteral("b"));
    settleTasks();
    EXPECT_EQ(rig.workspace.selectedId(), QStringLiteral("a"));
    EXPECT_EQ(rig.commands.calls, (std::vector<std::string>{"remove c", "remove b"}));
}

TEST(WorkspaceCommands, RenameTrimsAndSkipsNoChange) {
    Rig rig({account("a", "Main")});
    // The blank and the unchanged rename send nothing; only the trimmed Desk 2 reaches the
    // registry.
    rig.workspace.renameAccount(QStringLiteral("a"), QStringLiteral("  "));
    rig.workspace.renameAccount(QStringLiteral("a"), QStringLiteral(" Main "));
    rig.workspace.renameAccount(QStringLiteral("a"), QStringLiteral(" Desk 2 "));
    settleTasks();
    EXPECT_EQ(rig.commands.calls, (std::vector<std::string>{"rename a|Desk 2"}));
}

TEST(WorkspaceCommands, ReorderHandsTheCompleteList) {
    Rig rig({account("a", "A"), account("b", "B"), account("c", "C")});
    // Moving index 0 to 2 sends the whole new order b,c,a rather than a single move.
    rig.workspace.reorder(0, 2);
    rig.workspace.reorder(1, 1);  // dropped in place: nothing to do
    settleTasks();
    EXPECT_EQ(rig.commands.calls, (std::vector<std::string>{"reorder b,c,a"}));
    EXPECT_EQ(rig.workspace.selectedId(), QStringLiteral("b")) << "the first of the new order shows";
}

TEST(WorkspaceCommands, WithoutARegistryNothingHappens) {
    AccountListModel accounts;
    accounts.apply(std::vector<AccountView>{account("a", "A")});
    WorkspaceModel workspace;
    // With a null registry every command is dropped and the selection stays on a.
    workspace.attach(&accounts, nullptr);
    workspace.addAccount();
    workspace.removeAccount(QStringLiteral("a"));
    workspace.reorder(0, 0);
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a"));
}

TEST(AccountRows, DotStreakAndLanguage) {
    AccountListModel accounts;
    AccountView v = account("a", "Main");
    v.hasCredentials = true;
    v.connection = veltrane::ConnectionState::connected;
    v.limits.maxPositionValue = veltrane::Decimal::fromString("100");
    v.lastError = "Request timed out";
    v.streak = veltrane::StreakBanner{veltrane::StreakTone::steady, 12, 30, "stdHolding"};
    accounts.apply(std::vector<AccountView>{v});
    AccountRowsModel rows;
    rows.setAccounts(&accounts);
    const QModelIndex at = rows.index(0, 0);
    const auto& en = lookupL(QStringLiteral("en"));
    // Being connected with a last error counts as a failure in the row's dot and status text.
    EXPECT_EQ(rows.data(at, AccountRowsModel::StatusToneRole).value<Tone>(), Tone::negative)
        << "a last error while connected: red dot";
    EXPECT_EQ(rows.data(at, AccountRowsModel::StatusTextRole).toString(),
              en.errorPrefix(QStringLiteral("Request timed out")));
    EXPECT_EQ(rows.data(at, AccountRowsModel::StreakDaysRole).toString(), en.streakDaysShort(12));
    EXPECT_EQ(rows.data(at, AccountRowsModel::StreakToneRole).value<Tone>(), Tone::positive);
    EXPECT_EQ(rows.data(at, AccountRowsModel::InitialsRole).toString(), QStringLiteral("Ma"));
    EXPECT_EQ(rows.data(at, AccountListModel::DisplayLabelRole).toString(), QStringLiteral("Main"))
        << "the list's own roles pass through";

    // Only the streak tone changes: a broken streak shows muted where the steady one showed
    // positive.
    v.streak->tone = veltrane::StreakTone::broken;
    accounts.apply(std::vector<AccountView>{v});
    EXPECT_EQ(rows.data(at, AccountRowsModel::StreakToneRole).value<Tone>(), Tone::muted);

    QSignalSpy refreshed(&rows, &AccountRowsModel::dataChanged);
    // A language switch emits one dataChanged, and the streak text is then rebuilt from the German
    // catalogue.
    rows.setLanguage(QStringLiteral("de"));
    EXPECT_EQ(refreshed.count(), 1) << "a language switch refreshes the rows' texts";
    EXPECT_EQ(rows.data(at, AccountRowsModel::StreakDaysRole).toString(),
              lookupL(QStringLiteral("de")).streakDaysShort(12));
}
