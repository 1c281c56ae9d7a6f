#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include "ui/screens/card/account_card_model.h"

namespace veltrane {
class AccountCommands;
}

namespace veltrane::ui {

class AccountListModel;

// The two sections of the workspace; exactly one is shown. QML: WorkspaceSection.Settings.
namespace WorkspaceSection {
Q_NAMESPACE
QML_ELEMENT
enum Value { Accounts, Settings };
Q_ENUM_NS(Value)
}  // namespace WorkspaceSection

// Below this width (logical pixels) the workspace is compact; the width itself is not.
inline constexpr int kCompactBelow = 900;
bool isCompactWidth(double width);

// The section that `_toggleSection(requested)` leaves shown: back to the accounts when the
// requested section is already shown, else the requested one.
WorkspaceSection::Value toggledSection(WorkspaceSection::Value shown, WorkspaceSection::Value requested);

// The exchange every new account is made for, and the label it starts from.
inline constexpr const char* kNewAccountExchange = "Bybit";
// The label of a new account: "Bybit" when no account has exactly that label, else "Bybit N" for
// the lowest N from 2 not taken. Labels compare exactly as stored (no trimming, case-sensitive).
std::string nextLabel(const std::vector<std::string>& labels);

// The account shown: the one whose id is `selectedId`, else the first; none without accounts.
std::optional<std::string> resolveSelected(const std::vector<std::string>& ids,
                                           const std::optional<std::string>& selectedId);

// All ids with the one at `from` taken out and put back at `to` (the index after the move);
// the list unchanged when either index is out of range.
std::vector<std::string> reorderedIds(std::vector<std::string> ids, int from, int to);

// What a rename dialog's result changes: the trimmed text, or none when it is blank or equal to
// the current label.
std::optional<std::string> renameResult(const std::string& currentLabel, const QString& typed);
// The rename dialog's Save (and Enter) is available only with something other than blanks.
bool canSaveLabel(const QString& typed);
// The rename field refuses typing beyond this many characters.
inline constexpr int kLabelMaxLength = 40;

// Interface state of the workspace that outlives one screen element: the account selected, its
// card (the list's card of that account, with the limits typed but not applied on it) and the
// section shown. Registry operations go to the account commands; without them (a rig with no
// registry) they do nothing.
class WorkspaceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(veltrane::ui::WorkspaceSection::Value section READ section WRITE setSection NOTIFY sectionChanged)
    // The id of the account shown ("" without accounts), and its card (null without accounts).
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectedChanged)
    Q_PROPERTY(veltrane::ui::AccountCardModel* selectedCard READ selectedCard NOTIFY selectedChanged)
    Q_PROPERTY(int labelMaxLength READ labelMaxLength CONSTANT)

public:
    explicit WorkspaceModel(QObject* parent = nullptr);

    // The account list the selection is resolved against, and the registry's operations (may be
    // null). Called once by the application.
    void attach(AccountListModel* accounts, AccountCommands* commands);

    WorkspaceSection::Value section() const { return _section; }
    void setSection(WorkspaceSection::Value section);
    Q_INVOKABLE void toggleSection(veltrane::ui::WorkspaceSection::Value section);
    Q_INVOKABLE bool compactFor(double width) const { return isCompactWidth(width); }

    QString selectedId() const { return QString::fromStdString(_selected.value_or(std::string())); }
    AccountCardModel* selectedCard() const;
    // The card of a listed account (the account menu acts on it); null for one not listed.
    Q_INVOKABLE veltrane::ui::AccountCardModel* cardOf(const QString& accountId) const;
    int labelMaxLength() const { return kLabelMaxLength; }

    // `_select`: shows the account and returns to the accounts section.
    Q_INVOKABLE void select(const QString& accountId);
    // `_addAccount`: a new account with the next free label, selected once it exists.
    Q_INVOKABLE void addAccount();
    // The rename dialog's result; blanks or an unchanged label make no call.
    Q_INVOKABLE void renameAccount(const QString& accountId, const QString& typed);
    // The remove dialog's explicit confirmation.
    Q_INVOKABLE void removeAccount(const QString& accountId);
    // A row dragged from `from` to `to`: the registry gets the complete new order.
    Q_INVOKABLE void reorder(int from, int to);
    Q_INVOKABLE bool canSaveLabel(const QString& typed) const { return veltrane::ui::canSaveLabel(typed); }
    // An account's label as stored ("" for an unknown id), for the rename and remove dialogs.
    Q_INVOKABLE QString labelOf(const QString& accountId) const;
    // False while the account is restricted: it stays until its restriction ends (the registry
    // refuses the removal as well).
    Q_INVOKABLE bool mayRemove(const QString& accountId) const;

Q_SIGNALS:
    void sectionChanged();
    void selectedChanged();

private:
    std::vector<std::string> _ids() const;
    std::vector<std::string> _labels() const;
    void _refreshSelected();
    QCoro::Task<void> _add(std::string label);
    QCoro::Task<void> _remove(std::string id);

    WorkspaceSection::Value _section = WorkspaceSection::Accounts;
    QPointer<AccountListModel> _accounts;
    AccountCommands* _commands = nullptr;
    std::optional<std::string> _selectedId;  // what the user picked
    std::optional<std::string> _selected;    // what is shown
};

}  // namespace veltrane::ui
