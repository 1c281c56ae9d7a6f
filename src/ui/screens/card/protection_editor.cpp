#include "ui/screens/card/protection_editor.h"

#include "async/async_util.h"
#include "ui/app/account_list_model.h"
#include "ui/app/veltrane_app.h"
#include "ui/format/formatters.h"
#include "ui/screens/workspace/workspace_model.h"

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcProtection, "veltrane.ui.protection")

namespace {

QString decimalText(const std::optional<Decimal>& value) {
    return value ? QString::fromStdString(value->toString()) : QString();
}

}  // namespace

ProtectionEditor::ProtectionEditor(QObject* parent) : AccountFollower(parent) {}

void ProtectionEditor::_reload() {
    const AccountView* current = _listed();
    if (!current) {
        if (!_view) return;
        _view.reset();
        Q_EMIT changed();
        return;
    }
    const QVariantList shown = _valuesAnnouncedBy(QMetaMethod::fromSignal(&ProtectionEditor::changed));
    if (!_view || _view->id != current->id) {
        // A new account on show: its unapplied draft, else what is applied.
        const std::optional<RiskLimits> stored = _app->workspace()->draft(current->id);
        _draft = stored ? *stored : current->limits;
    } else if (!(_view->limits == current->limits)) {
        // The applied limits changed elsewhere (or an apply landed): a clean draft follows them,
        // unapplied edits stay.
        if (!limitsDiffer(_draft, _view->limits)) _draft = current->limits;
    } else if (*_view == *current) {
        return;
    }
    // Taken whatever it changed: a later Apply weighs the positions and orders of now.
    _view = *current;
    // Limits applied elsewhere that equal the draft leave nothing unapplied to keep.
    if (!dirty() && _app->workspace()->draft(_view->id)) _app->workspace()->clearDraft(_view->id);
    if (_valuesAnnouncedBy(QMetaMethod::fromSignal(&ProtectionEditor::changed)) != shown) Q_EMIT changed();
}

QString ProtectionEditor::positionValue() const { return decimalText(_draft.maxPositionValue); }
QString ProtectionEditor::entryValue() const { return decimalText(_draft.maxEntryValue); }

bool ProtectionEditor::positionDiffers() const {
    return _view && !sameLimit(_draft.maxPositionValue, _view->limits.maxPositionValue);
}

bool ProtectionEditor::entryDiffers() const {
    return _view && !sameLimit(_draft.maxEntryValue, _view->limits.maxEntryValue);
}

ProtectionStatus ProtectionEditor::status() const {
    return _view ? protectionStatusOf(*_view).status : ProtectionStatus::idle;
}

Tone ProtectionEditor::statusTone() const {
    return blocked() ? Tone::muted : protectionStatusTone(status());
}

QString ProtectionEditor::statusTextId() const {
    if (!_view) return {};
    if (blocked()) return QStringLiteral("protectionBlockedCredentials");
    return QString::fromLatin1(protectionStatusTextId(protectionStatusOf(*_view).text));
}

QString ProtectionEditor::statusArgument() const {
    if (!_view || blocked() || protectionStatusOf(*_view).text != ProtectionStatusText::errorMessage) return {};
    return QString::fromStdString(*_view->lastError);
}

QString ProtectionEditor::meaningExample() const {
    return formatMoney(limitMeaningOf(_draft).example) + QStringLiteral(" USDT");
}

QString ProtectionEditor::meaningOwn() const { return formatMoney(limitMeaningOf(_draft).own) + QStringLiteral(" USDT"); }

double ProtectionEditor::worstUsage() const {
    if (!_view || dirty()) return -1;
    const std::optional<double> usage = _view->worstPositionUsage();
    return usage ? *usage : -1;
}

QString ProtectionEditor::worstUsageText() const {
    const double usage = worstUsage();
    return usage < 0 ? QString() : formatPercent(usage);
}

QString ProtectionEditor::cutExcess() const { return formatMoney(_cut.excessValue); }

std::optional<Decimal> ProtectionEditor::_parsed(const QString& value) const { return parseLimitInput(value); }

void ProtectionEditor::setPositionLimit(const QString& value) {
    RiskLimits next = _draft;
    next.maxPositionValue = _parsed(value);
    _edit(next);
}

void ProtectionEditor::setEntryLimit(const QString& value) {
    RiskLimits next = _draft;
    next.maxEntryValue = _parsed(value);
    _edit(next);
}

void ProtectionEditor::setProtectionEnabled(bool on) {
    RiskLimits next = _draft;
    next.enabled = on;
    _edit(next);
}

void ProtectionEditor::_edit(const RiskLimits& limits) {
    if (!_view || !_app) return;
    _draft = limits;
    if (dirty()) {
        _app->workspace()->setDraft(_view->id, _draft);
    } else {
        _app->workspace()->clearDraft(_view->id);
    }
    Q_EMIT changed();
}

void ProtectionEditor::apply() {
    if (!canApply()) return;
    _cut = impactOf(*_view, _draft);
    Q_EMIT cutChanged();
    if (_cut.positionsCut > 0) {
        _cutPending = true;
        Q_EMIT cutWarningRequested();
        return;
    }
    _commit();
}

void ProtectionEditor::confirmCut() {
    if (!_cutPending) return;
    _cutPending = false;
    if (canApply()) _commit();
}

void ProtectionEditor::cancelCut() { _cutPending = false; }

void ProtectionEditor::_commit() {
    AccountCommands* commands = _app->accountCommands();
    const std::string id = _view->id;
    if (commands) async::startDetached(lcProtection(), commands->updateLimits(id, _draft), "apply limits");
    _app->workspace()->clearDraft(id);
}

void ProtectionEditor::discard() {
    if (!dirty()) return;
    _draft = _view->limits;
    _app->workspace()->clearDraft(_view->id);
    Q_EMIT changed();
}

}  // namespace veltrane::ui
