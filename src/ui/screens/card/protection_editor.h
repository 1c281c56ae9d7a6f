#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>
#include <QVariantList>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "domain/models/risk_limits.h"
#include "ui/screens/card/protection_rules.h"
#include "ui/screens/card/protection_state.h"

namespace veltrane {
class AccountCommands;
}

namespace veltrane::ui {

// The protection section of one account, part of its card: the draft of its limits against the
// applied ones, the header's status, the example under the fields and the cut warning. The draft
// starts from the applied limits and lives as long as the card, so an edit left unapplied while
// another account is shown is still there when this one comes back. Limits are applied through
// AccountCommands::updateLimits without waiting: the section stays dirty until the registry
// publishes a view whose limits equal the draft.
class ProtectionEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card")
    // Everything below follows the account and the draft.
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    // A note under each field for a limit a person would hardly mean: a text id, "" for none;
    // `...Blocks` when the value cannot be applied at all.
    Q_PROPERTY(QString positionDoubt READ positionDoubt NOTIFY changed)
    Q_PROPERTY(QString entryDoubt READ entryDoubt NOTIFY changed)
    Q_PROPERTY(bool positionDoubtBlocks READ positionDoubtBlocks NOTIFY changed)
    Q_PROPERTY(bool entryDoubtBlocks READ entryDoubtBlocks NOTIFY changed)
    // The switch: the draft's flag, off while blocked.
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY changed)
    // The draft's limits as exact decimal text, "" for none (LimitField's value).
    Q_PROPERTY(QString positionValue READ positionValue NOTIFY changed)
    Q_PROPERTY(QString entryValue READ entryValue NOTIFY changed)
    Q_PROPERTY(bool positionDiffers READ positionDiffers NOTIFY changed)
    Q_PROPERTY(bool entryDiffers READ entryDiffers NOTIFY changed)
    // The account's protection state (connecting while unknown); `protecting` also needs keys.
    Q_PROPERTY(veltrane::ui::ProtectionKinds::ProtectionState status READ status NOTIFY changed)
    Q_PROPERTY(bool protecting READ protecting NOTIFY changed)
    // The colour of the status line and the shield: the status's, muted while blocked.
    Q_PROPERTY(veltrane::ui::ToneKind::Tone statusTone READ statusTone NOTIFY changed)
    // The text id of the status line, and the message its %1 takes ("" when it takes none).
    Q_PROPERTY(QString statusTextId READ statusTextId NOTIFY changed)
    Q_PROPERTY(QString statusArgument READ statusArgument NOTIFY changed)
    // The line under a limit that is set, when the limit does not act now ("Not enforced — why"),
    // in the card's language; "" while protecting. LimitFieldState::lineOf decides when it shows.
    Q_PROPERTY(QString limitStop READ limitStop NOTIFY changed)
    // The example amounts of the limit meaning, formatted with " USDT".
    Q_PROPERTY(QString meaningExample READ meaningExample NOTIFY changed)
    Q_PROPERTY(QString meaningOwn READ meaningOwn NOTIFY changed)
    // The worst position usage (ratio), shown only when clean and known; -1 otherwise.
    Q_PROPERTY(double worstUsage READ worstUsage NOTIFY changed)
    Q_PROPERTY(QString worstUsageText READ worstUsageText NOTIFY changed)
    // The cut warning being asked about: what the engine would do at once under the draft.
    Q_PROPERTY(int cutPositions READ cutPositions NOTIFY cutChanged)
    Q_PROPERTY(QString cutExcess READ cutExcess NOTIFY cutChanged)
    Q_PROPERTY(int cutOrders READ cutOrders NOTIFY cutChanged)
    // The draft holds a limit below any order (limitDoubtOf): the warning asks about it too.
    Q_PROPERTY(bool cutLowLimit READ cutLowLimit NOTIFY cutChanged)
    // The smallest order the account's instruments allow, formatted, when a draft limit is below
    // it (though not below 1 USDT); "" otherwise.
    Q_PROPERTY(QString cutSmallestOrder READ cutSmallestOrder NOTIFY cutChanged)
    // One entry per action, in the engine's order: {symbol, textId, args (QStringList)}.
    Q_PROPERTY(QVariantList cutLines READ cutLines NOTIFY cutChanged)
    // Apply is asking the guard what the draft would do.
    Q_PROPERTY(bool previewing READ previewing NOTIFY previewingChanged)
    // The daily loss limit, like the two above; it blocks only below the smallest limit.
    Q_PROPERTY(QString dailyLossValue READ dailyLossValue NOTIFY changed)
    Q_PROPERTY(bool dailyLossDiffers READ dailyLossDiffers NOTIFY changed)
    Q_PROPERTY(QString dailyLossDoubt READ dailyLossDoubt NOTIFY changed)
    // A limit whose looser value waits for the reset after the restriction: the note under its
    // field (what acts until then), "" for none.
    Q_PROPERTY(QString positionPending READ positionPending NOTIFY changed)
    Q_PROPERTY(QString entryPending READ entryPending NOTIFY changed)
    Q_PROPERTY(QString dailyLossPending READ dailyLossPending NOTIFY changed)
    // The day's gauge under the daily loss limit (dayGaugeOf): shown only with a limit applied.
    Q_PROPERTY(bool gaugeShown READ gaugeShown NOTIFY changed)
    Q_PROPERTY(QString gaugeText READ gaugeText NOTIFY changed)
    Q_PROPERTY(double gaugeShare READ gaugeShare NOTIFY changed)
    Q_PROPERTY(veltrane::ui::ToneKind::Tone gaugeTone READ gaugeTone NOTIFY changed)
    // The running restriction: its chip ("Restricted until … · 5 h 12 min") and why.
    Q_PROPERTY(bool restricted READ restricted NOTIFY changed)
    Q_PROPERTY(QString restrictionChip READ restrictionChip NOTIFY changed)
    Q_PROPERTY(QString restrictionReason READ restrictionReason NOTIFY changed)
    // The draft loosens a limit while the account is restricted: Apply queues it for the reset.
    Q_PROPERTY(bool loosensWhileRestricted READ loosensWhileRestricted NOTIFY changed)
    // "Take a break" can be asked (an account with keys), and its last choice's end.
    Q_PROPERTY(bool canTakeBreak READ canTakeBreak NOTIFY changed)
    Q_PROPERTY(QString breakUntilReset READ breakUntilReset NOTIFY changed)

public:
    // Without `commands` (a rig with no registry) Apply changes nothing but the draft.
    explicit ProtectionEditor(AccountCommands* commands = nullptr, QObject* parent = nullptr);
    ~ProtectionEditor() override;

    // The account's view from its card (AccountListener::takeView): the list's row, or null once
    // the account is gone; `before` is the view shown until now.
    void takeView(const AccountView* view, const AccountView* before);

    bool known() const { return _view != nullptr; }
    bool blocked() const { return _view && !_view->hasCredentials; }
    // Against the limits as the user last asked for them: a loosening queued for the reset is
    // asked for, though not yet in force.
    bool dirty() const { return _view && limitsDiffer(_draft, _wished()); }
    bool canApply() const {
        return dirty() && !blocked() && limitDoubtOf(_draft.maxPositionValue) != LimitDoubt::belowSmallest &&
               limitDoubtOf(_draft.maxEntryValue) != LimitDoubt::belowSmallest &&
               limitDoubtOf(_draft.maxDailyLoss) != LimitDoubt::belowSmallest;
    }
    QString positionDoubt() const { return QString::fromLatin1(limitDoubtTextId(limitDoubtOf(_draft.maxPositionValue))); }
    QString entryDoubt() const { return QString::fromLatin1(limitDoubtTextId(limitDoubtOf(_draft.maxEntryValue))); }
    bool positionDoubtBlocks() const { return limitDoubtOf(_draft.maxPositionValue) == LimitDoubt::belowSmallest; }
    bool entryDoubtBlocks() const { return limitDoubtOf(_draft.maxEntryValue) == LimitDoubt::belowSmallest; }
    bool cutLowLimit() const { return _cutLowLimit; }
    QString cutSmallestOrder() const { return _smallestOrder ? formatMoney(*_smallestOrder) : QString(); }
    bool switchOn() const { return !blocked() && _draft.enabled; }
    QString positionValue() const;
    QString entryValue() const;
    bool positionDiffers() const;
    bool entryDiffers() const;
    ProtectionState status() const;
    bool protecting() const {
        return !blocked() && (status() == ProtectionState::protecting || status() == ProtectionState::restricted);
    }
    Tone statusTone() const;
    QString statusTextId() const;
    QString statusArgument() const;
    QString limitStop() const;

    // The card's language and what the state is decided against (AccountCardModel hands both).
    void setLanguage(const QString& code);
    void setContext(std::function<ProtectionContext()> context);
    // The context changed with no new view: announces what that changed.
    void contextMoved();
    QString meaningExample() const;
    QString meaningOwn() const;
    double worstUsage() const;
    QString worstUsageText() const;
    int cutPositions() const { return _cut.legsCut; }
    QString cutExcess() const;
    int cutOrders() const { return _cut.ordersChanged; }
    QVariantList cutLines() const;
    bool previewing() const { return _previewing; }
    const CutPlan& cutPlan() const { return _cut; }
    QString dailyLossValue() const;
    bool dailyLossDiffers() const;
    QString dailyLossDoubt() const;
    QString positionPending() const;
    QString entryPending() const;
    QString dailyLossPending() const;
    bool gaugeShown() const;
    QString gaugeText() const;
    double gaugeShare() const;
    Tone gaugeTone() const;
    bool restricted() const;
    QString restrictionChip() const;
    QString restrictionReason() const;
    bool loosensWhileRestricted() const;
    bool canTakeBreak() const { return _view && !blocked(); }
    QString breakUntilReset() const;

    const RiskLimits& draft() const { return _draft; }
    // The limits typed and not yet handed to the registry; none while the draft equals the applied
    // limits, and none after Apply (the section stays dirty until the registry publishes them).
    std::optional<RiskLimits> unapplied() const {
        return dirty() && !_handedOver ? std::optional<RiskLimits>(_draft) : std::nullopt;
    }

    // Acts through `commands` from now on (the screen rig, whose registry has none).
    void setCommands(AccountCommands* commands) { _commands = commands; }

    // The field's value as decimal text; "" (or text that is no positive amount) clears the limit.
    Q_INVOKABLE void setPositionLimit(const QString& value);
    Q_INVOKABLE void setEntryLimit(const QString& value);
    Q_INVOKABLE void setDailyLossLimit(const QString& value);
    Q_INVOKABLE void setProtectionEnabled(bool on);
    // "Take a break" for "1h", "4h" or "untilReset" (day::breakLengthName), once the user
    // confirmed it cannot be undone.
    Q_INVOKABLE void takeBreak(const QString& length);
    // Applies the draft. First asks the guard what the draft would make it do at once; when that
    // cuts a leg or shrinks or cancels an order, asks the user through cutWarningRequested and
    // applies only on confirmCut.
    Q_INVOKABLE void apply();
    Q_INVOKABLE void confirmCut();
    Q_INVOKABLE void cancelCut();
    // Back to the applied limits (only when dirty).
    Q_INVOKABLE void discard();

Q_SIGNALS:
    void changed();
    void cutChanged();
    void cutWarningRequested();
    void previewingChanged();

private:
    void _edit(const RiskLimits& limits);
    void _commit();
    QCoro::Task<void> _previewThenApply(std::string id, RiskLimits asked);
    std::optional<Decimal> _parsed(const QString& value) const;

    ProtectionContext _contextNow() const;
    const RiskLimits& _wished() const { return _view->day.pendingLimits ? *_view->day.pendingLimits : _view->limits; }
    QString _pending(const std::optional<Decimal> RiskLimits::*field) const;
    // Emits changed, remembering what it announced.
    void _announceChanged();

    AccountCommands* _commands;
    const AccountView* _view = nullptr;
    QString _language = QStringLiteral("en");
    std::function<ProtectionContext()> _context;
    // What was announced last (the values behind `changed`), for contextMoved and setLanguage.
    QVariantList _announced;
    RiskLimits _draft;
    // Apply sent the draft; the next edit or Discard makes it the user's again.
    bool _handedOver = false;
    CutPlan _cut;
    bool _cutLowLimit = false;
    // The smallest order the listed instruments allow, when a limit of the draft is below it.
    std::optional<Decimal> _smallestOrder;
    bool _cutPending = false;
    bool _previewing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane::ui
