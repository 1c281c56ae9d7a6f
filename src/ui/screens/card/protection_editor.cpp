/*
 * Backs the protection section of an account card. takeView moves the editor to a new AccountView
 * and carries the draft over; the getters derive what the section shows from the view, the draft,
 * the language and a ProtectionContext; the setters change the draft through _edit. Every visible
 * change goes out through one `changed` signal, and _announced keeps the values last announced, so
 * a language or context change emits only when something shown moved. Apply runs detached: a
 * preview, perhaps a cut warning answered by confirmCut or cancelCut, then _commit hands the draft
 * to AccountCommands::updateLimits.
 */
#include "ui/screens/card/protection_editor.h"

#include <chrono>

#include <QLoggingCategory>
#include <QStringList>
#include <QVariantMap>

#include "async/async_util.h"
#include "runtime/account_commands.h"
#include "ui/format/formatters.h"
#include "ui/l10n/app_language.h"
#include "ui/screens/card/day_display.h"
#include "ui/screens/card/announced_values.h"

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcProtection, "veltrane.ui.protection")

namespace {

QString decimalText(const std::optional<Decimal>& value) {
    return value ? QString::fromStdString(value->toString()) : QString();
}

}  // namespace

ProtectionEditor::ProtectionEditor(AccountCommands* commands, QObject* parent) : QObject(parent), _commands(commands) {}

// The flag is shared with running preview coroutines; one that resumes after the editor is gone
// reads false and stops before touching members.
ProtectionEditor::~ProtectionEditor() { *_alive = false; }

void ProtectionEditor::takeView(const AccountView* view, const AccountView* before) {
    // What the section showed: the same properties read over the view it had.
    const QMetaMethod announcing = QMetaMethod::fromSignal(&ProtectionEditor::changed);
    // Comparing this list with the one read after the switch emits changed only when a shown value
    // differs, not merely because the view pointer changed.
    _view = before;
    const QVariantList shown = valuesAnnouncedBy(*this, announcing);
    if (view && !before) {
        // The account's first view: nothing typed yet, the draft is what was asked for (applied,
        // or waiting for the reset).
        _draft = view->day.pendingLimits ? *view->day.pendingLimits : view->limits;
    } else if (view) {
        // The limits asked for changed elsewhere (or an apply landed, or a queued loosening came
        // into force): a clean draft follows them, unapplied edits stay.
        const RiskLimits& wasWished = before->day.pendingLimits ? *before->day.pendingLimits : before->limits;
        const RiskLimits& wished = view->day.pendingLimits ? *view->day.pendingLimits : view->limits;
        // Example: the draft equals the old wished limit of 100 and elsewhere it becomes 200, so
        // the draft follows to 200. Had the user typed 150, the draft differs from 100 and stays
        // 150.
        if (!(wasWished == wished) && !limitsDiffer(_draft, wasWished)) _draft = wished;
    }
    // Taken whatever it changed: a later Apply weighs the positions and orders of now.
    _view = view;
    // Refreshed here so a later contextMoved compares against the values of the new view.
    _announced = valuesAnnouncedBy(*this, announcing);
    if (_announced != shown) Q_EMIT changed();
}

QString ProtectionEditor::positionValue() const { return decimalText(_draft.maxPositionValue); }
QString ProtectionEditor::entryValue() const { return decimalText(_draft.maxEntryValue); }

bool ProtectionEditor::positionDiffers() const {
    // _wished dereferences _view, so the view check must come first; without one nothing differs.
    return _view && !sameLimit(_draft.maxPositionValue, _wished().maxPositionValue);
}

bool ProtectionEditor::entryDiffers() const {
    return _view && !sameLimit(_draft.maxEntryValue, _wished().maxEntryValue);
}

QString ProtectionEditor::dailyLossValue() const { return decimalText(_draft.maxDailyLoss); }

bool ProtectionEditor::dailyLossDiffers() const {
    return _view && !sameLimit(_draft.maxDailyLoss, _wished().maxDailyLoss);
}

QString ProtectionEditor::dailyLossDoubt() const {
    // Only the floor matters here: a small daily loss limit is strict, not a mistake.
    const LimitDoubt doubt = limitDoubtOf(_draft.maxDailyLoss);
    // belowSmallest is also what makes canApply false for this limit.
    return doubt == LimitDoubt::belowSmallest ? QString::fromLatin1(limitDoubtTextId(doubt)) : QString();
}

QString ProtectionEditor::_pending(const std::optional<Decimal> RiskLimits::*field) const {
    if (!_view) return {};
    // The note is written in the card's language; no note becomes "".
    return pendingLimitText(lookupL(_language), *_view, field).value_or(QString());
}

QString ProtectionEditor::positionPending() const { return _pending(&RiskLimits::maxPositionValue); }
QString ProtectionEditor::entryPending() const { return _pending(&RiskLimits::maxEntryValue); }
QString ProtectionEditor::dailyLossPending() const { return _pending(&RiskLimits::maxDailyLoss); }

bool ProtectionEditor::gaugeShown() const { return _view && dayGaugeOf(lookupL(_language), *_view).has_value(); }

QString ProtectionEditor::gaugeText() const {
    if (!_view) return {};
    const auto gauge = dayGaugeOf(lookupL(_language), *_view);
    return gauge ? gauge->text : QString();
}

double ProtectionEditor::gaugeShare() const {
    // -1 means no gauge.
    if (!_view) return -1;
    const auto gauge = dayGaugeOf(lookupL(_language), *_view);
    return gauge ? gauge->share : -1;
}

Tone ProtectionEditor::gaugeTone() const {
    if (!_view) return Tone::muted;
    const auto gauge = dayGaugeOf(lookupL(_language), *_view);
    return gauge ? gauge->tone : Tone::muted;
}

bool ProtectionEditor::restricted() const { return _view && day::isRestricted(_view->day, _contextNow().now); }

QString ProtectionEditor::restrictionChip() const {
    if (!_view) return {};
    const auto shown = restrictionShownOf(lookupL(_language), *_view, _contextNow().now);
    return shown ? shown->chip : QString();
}

QString ProtectionEditor::restrictionReason() const {
    if (!_view) return {};
    const auto shown = restrictionShownOf(lookupL(_language), *_view, _contextNow().now);
    return shown ? shown->reason : QString();
}

bool ProtectionEditor::loosensWhileRestricted() const {
    if (!_view || !dirty()) return false;
    // Weighs the draft against the applied limits, not the wished ones, at the context's time; a
    // clean draft answers false without asking.
    return day::decideLimits(_view->day, _view->limits, _draft, _contextNow().now).refusedLoosening;
}

QString ProtectionEditor::breakUntilReset() const { return breakEndText(lookupL(_language), _contextNow().now); }

ProtectionContext ProtectionEditor::_contextNow() const {
    // A context from setContext wins; without one, only the system clock's time is filled in.
    if (_context) return _context();
    return {std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now())};
}

void ProtectionEditor::setLanguage(const QString& code) {
    // The same code again recomputes nothing.
    if (code == _language) return;
    _language = code;
    contextMoved();
}

void ProtectionEditor::setContext(std::function<ProtectionContext()> context) {
    _context = std::move(context);
    contextMoved();
}

void ProtectionEditor::contextMoved() {
    // Emits only when the values behind changed differ from the last announced, so a context
    // change that moves nothing shown stays silent.
    if (valuesAnnouncedBy(*this, QMetaMethod::fromSignal(&ProtectionEditor::changed)) == _announced) return;
    _announceChanged();
}

void ProtectionEditor::_announceChanged() {
    _announced = valuesAnnouncedBy(*this, QMetaMethod::fromSignal(&ProtectionEditor::changed));
    Q_EMIT changed();
}

ProtectionState ProtectionEditor::status() const {
    return _view ? protectionStateOf(*_view, _contextNow()).state : ProtectionState::connecting;
}

Tone ProtectionEditor::statusTone() const {
    // Blocked wins over any state: muted here, and protectionBlockedCredentials in statusTextId.
    if (!_view || blocked()) return Tone::muted;
    return protectionStateOf(*_view, _contextNow()).tone;
}

QString ProtectionEditor::statusTextId() const {
    if (!_view) return {};
    if (blocked()) return QStringLiteral("protectionBlockedCredentials");
    return QString::fromLatin1(protectionTextId(protectionStateOf(*_view, _contextNow()).text));
}

QString ProtectionEditor::statusArgument() const {
    // Only the errorMessage text takes an argument; for any other state, and while blocked, %1
    // stays empty.
    if (!_view || blocked() || protectionStateOf(*_view, _contextNow()).text != ProtectionText::errorMessage) return {};
    return lastErrorText(lookupL(_language), *_view);
}

QString ProtectionEditor::limitStop() const {
    if (!_view) return {};
    return limitStopText(lookupL(_language), *_view, _contextNow()).value_or(QString());
}

// A no-break space: an amount and its unit never part at a line's end.
QString ProtectionEditor::meaningExample() const {
    return formatMoney(limitMeaningOf(_draft).example) + QChar(0x00A0) + QStringLiteral("USDT");
}

QString ProtectionEditor::meaningOwn() const {
    return formatMoney(limitMeaningOf(_draft).own) + QChar(0x00A0) + QStringLiteral("USDT");
}

double ProtectionEditor::worstUsage() const {
    // -1 both while the draft differs from the wished limits and when the view knows no usage.
    if (!_view || dirty()) return -1;
    const std::optional<double> usage = _view->worstPositionUsage();
    return usage ? *usage : -1;
}

QString ProtectionEditor::worstUsageText() const {
    const double usage = worstUsage();
    // A negative value means hidden, so the text is empty rather than a negative percent.
    return usage < 0 ? QString() : formatPercent(usage);
}

QString ProtectionEditor::cutExcess() const { return formatMoney(_cut.valueCut); }

QVariantList ProtectionEditor::cutLines() const {
    auto amount = [](const Decimal& qty, const std::string& coin) {
        QString text = formatQty(qty);
        // A no-break space: the quantity and its coin never part at a line's end.
        if (!coin.empty()) text += QChar(0x00A0) + QString::fromStdString(coin);
        return text;
    };
    QVariantList lines;
    for (const CutLine& line : _cut.lines) {
        QStringList args;
        // Arguments fill the text chosen by cutLineTextId: a cut leg gives its value then
        // quantity, a cancelled order its quantity, a shrunk order its old then new quantity.
        switch (line.kind) {
            case CutLine::Kind::legCut: args << formatMoney(line.value) << amount(line.qty, line.coin); break;
            case CutLine::Kind::orderCancelled: args << amount(line.qty, line.coin); break;
            case CutLine::Kind::orderShrunk:
                args << amount(line.qty, line.coin) << amount(line.newQty, line.coin);
                break;
        }
        lines << QVariantMap{{QStringLiteral("symbol"), QString::fromStdString(line.symbol)},
                             {QStringLiteral("textId"), QString::fromLatin1(cutLineTextId(line))},
                             {QStringLiteral("args"), args}};
    }
    return lines;
}

std::optional<Decimal> ProtectionEditor::_parsed(const QString& value) const { return parseLimitInput(value); }

void ProtectionEditor::setPositionLimit(const QString& value) {
    // Each setter copies the draft, changes one field and goes through _edit, so the no-view and
    // no-change checks apply alike.
    RiskLimits next = _draft;
    next.maxPositionValue = _parsed(value);
    _edit(next);
}

void ProtectionEditor::setEntryLimit(const QString& value) {
    RiskLimits next = _draft;
    next.maxEntryValue = _parsed(value);
    _edit(next);
}

void ProtectionEditor::setDailyLossLimit(const QString& value) {
    RiskLimits next = _draft;
    next.maxDailyLoss = _parsed(value);
    _edit(next);
}

void ProtectionEditor::takeBreak(const QString& length) {
    const std::optional<day::BreakLength> chosen = day::breakLengthFromName(length.toStdString());
    // Ignored for an unknown length name, a blocked or unknown account, or no commands; the
    // request is started detached, not awaited.
    if (!chosen || !canTakeBreak() || !_commands) return;
    async::startDetached(lcProtection(), _commands->takeBreak(_view->id, *chosen), "take a break");
}

void ProtectionEditor::setProtectionEnabled(bool on) {
    RiskLimits next = _draft;
    next.enabled = on;
    _edit(next);
}

void ProtectionEditor::_edit(const RiskLimits& limits) {
    // The same draft again changes nothing shown.
    if (!_view || limits == _draft) return;
    _draft = limits;
    // An edit makes the draft the user's again, so unapplied reports it until the next Apply.
    _handedOver = false;
    _announceChanged();
}

void ProtectionEditor::apply() {
    // A second Apply while a preview runs is ignored.
    if (!canApply() || _previewing) return;
    if (!_commands) {
        // With no commands, the draft is only marked handed over; nothing is sent.
        _commit();
        return;
    }
    // Raised before the task starts; the task lowers it once the preview answers or fails.
    _previewing = true;
    Q_EMIT previewingChanged();
    async::startDetached(lcProtection(), _previewThenApply(_view->id, _draft), "preview limits");
}

QCoro::Task<void> ProtectionEditor::_previewThenApply(std::string id, RiskLimits asked) {
    // Copied before the first co_await; members are touched only after checking it.
    auto alive = _alive;
    LimitsPreview preview;
    bool answered = true;
    try {
        auto previewing = _commands->previewLimits(id, asked);
        preview = co_await std::move(previewing);
    } catch (const std::exception& e) {
        qCWarning(lcProtection) << "preview failed:" << e.what();
        // A failed preview leaves an empty cut plan, but the low-limit checks still run on what
        // was asked.
        answered = false;
    }
    if (!*alive) co_return;
    _previewing = false;
    Q_EMIT previewingChanged();
    // Edited meanwhile (or the account went): the answer is about another draft; Apply again.
    if (!_view || _view->id != id || !(_draft == asked) || !canApply()) co_return;
    // cutPlanOf turns the engine's actions into cut legs and changed orders against the current
    // view.
    _cut = answered ? cutPlanOf(preview.actions, *_view) : CutPlan{};
    // A limit no order fits under is asked about once more, whatever it does at once.
    _cutLowLimit = asked.enabled && (limitDoubtOf(asked.maxPositionValue) == LimitDoubt::belowAnyOrder ||
                                     limitDoubtOf(asked.maxEntryValue) == LimitDoubt::belowAnyOrder);
    _smallestOrder.reset();
    if (asked.enabled && !_cutLowLimit && preview.smallestOrderValue) {
        for (const std::optional<Decimal>& limit : {asked.maxPositionValue, asked.maxEntryValue}) {
            // Example: a limit of 5 with smallestOrderValue 10 records 10, which then raises
            // _cutLowLimit; only positive limits count.
            if (limit && limit->isPositive() && *limit < *preview.smallestOrderValue) _smallestOrder = preview.smallestOrderValue;
        }
    }
    _cutLowLimit = _cutLowLimit || _smallestOrder.has_value();
    Q_EMIT cutChanged();
    // Anything to cut, or a low limit, waits for the user; _cutPending is what lets confirmCut
    // commit.
    if (!_cut.empty() || _cutLowLimit) {
        _cutPending = true;
        Q_EMIT cutWarningRequested();
        co_return;
    }
    _commit();
}

void ProtectionEditor::confirmCut() {
    if (!_cutPending) return;
    _cutPending = false;
    // Checked again because the draft or view may have moved while the warning was up.
    if (canApply()) _commit();
}

// Cancel keeps the draft and the plan; only confirmCut is disarmed.
void ProtectionEditor::cancelCut() { _cutPending = false; }

void ProtectionEditor::_commit() {
    _handedOver = true;
    // _handedOver makes unapplied return none, while dirty stays true until the registry publishes
    // the new limits.
    if (_commands) async::startDetached(lcProtection(), _commands->updateLimits(_view->id, _draft), "apply limits");
}

void ProtectionEditor::discard() {
    if (!dirty()) return;
    // Back to the wished limits, which include a loosening queued for the reset.
    _draft = _wished();
    _handedOver = false;
    _announceChanged();
}

}  // namespace veltrane::ui
