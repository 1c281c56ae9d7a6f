#include "ui/screens/statusbar/protection_summary.h"

#include "ui/format/formatters.h"
#include "ui/l10n/app_language.h"
#include "ui/screens/card/day_display.h"

namespace veltrane::ui {

ProtectionSummary protectionSummary(const std::vector<AccountView>& accounts, const ProtectionContext& context,
                                    const L& texts) {
    std::vector<const AccountView*> views;
    views.reserve(accounts.size());
    for (const AccountView& view : accounts) views.push_back(&view);
    return protectionSummary(views, context, texts);
}

namespace {

QString restrictionOf(const std::vector<const AccountView*>& accounts, const ProtectionContext& context, const L& texts) {
    int count = 0;
    QString only;
    for (const AccountView* view : accounts) {
        const auto shown = restrictionShownOf(texts, *view, context.now);
        if (!shown) continue;
        ++count;
        // Overwritten by each restricted account, but used only when exactly one account is
        // restricted; the label prefix appears only when more than one account is listed.
        only = accounts.size() > 1 ? displayLabel(QString::fromStdString(view->label)) + QStringLiteral(": ") + shown->chip
                                   : shown->chip;
    }
    if (count == 0) return {};
    if (count == 1) return only;
    return texts.plural(QT_TRID_N_NOOP("restrictedAccounts"), count);
}

// Declared ahead so that the public overload can be defined between the two anonymous namespaces.
ProtectionSummary summaryOf(const std::vector<const AccountView*>& accounts, const ProtectionContext& context,
                            const L& texts);

}  // namespace

ProtectionSummary protectionSummary(const std::vector<const AccountView*>& accounts, const ProtectionContext& context,
                                    const L& texts) {
    ProtectionSummary summary = summaryOf(accounts, context, texts);
    summary.restriction = restrictionOf(accounts, context, texts);
    return summary;
}

namespace {

ProtectionSummary summaryOf(const std::vector<const AccountView*>& accounts, const ProtectionContext& context,
                            const L& texts) {
    // No accounts: muted, empty shield, not all protected.
    if (accounts.empty()) return {Tone::muted, false, texts.statusNoAccounts(), false};
    int failing = 0;
    int running = 0;  // the limits act: protecting, restricted, or either under an unsafe version
    for (const AccountView* view : accounts) {
        const ProtectionStateOf of = protectionStateOf(*view, context);
        if (of.tone == Tone::negative) ++failing;
        if (limitsAct(of.state)) ++running;
    }
    const int total = static_cast<int>(accounts.size());
    const QString partial = texts.statusProtectionPartial(running, total);
    // Under an unsupported version, running protection is never "on": 2 of 3 running gives the
    // partial text followed by the unreliable text, in negative tone, with an empty shield.
    if (running > 0 && context.versionUnsupported) {
        const QString unreliable = texts.statusProtectionUnreliable();
        return {Tone::negative, false, running < total ? partial + QStringLiteral(" · ") + unreliable : unreliable, false};
    }
    // Only this branch fills the shield and sets allProtected.
    if (running == total) {
        return {Tone::positive, true, texts.statusProtectionOn() + QStringLiteral(" · ") + texts.accountsCount(running),
                true};
    }
    const Tone tone = failing > 0 ? Tone::negative : Tone::warning;
    if (running > 0) return {tone, false, partial, false};
    // With several accounts and none running, the count text is used; only a single account shows
    // its own reason.
    if (total > 1) return {tone, false, texts.statusProtectionNone(total), false};
    // A single failing account gets the generic failure text rather than its error's words.
    if (failing > 0) return {tone, false, texts.statusProtectionFailed(), false};
    return {tone, false, protectionStateInfo(texts, *accounts.front(), context).text, false};
}

}  // namespace

StatusSummary::StatusSummary(QObject* parent) : QObject(parent) { _refresh(); }

void StatusSummary::show(const std::vector<const AccountView*>& accounts, const ProtectionContext& context) {
    _accounts = accounts;
    _context = context;
    _refresh();
}

void StatusSummary::setLanguage(const QString& language) {
    // An unknown language code is ignored, so the previous language stays.
    if (language == _language || !languageByCode(language)) return;
    _language = language;
    _refresh();
}

void StatusSummary::_refresh() {
    int positions = 0;
    // Open positions are summed on every refresh, and a change in that count alone also emits
    // changed.
    for (const AccountView* view : _accounts) positions += static_cast<int>(view->positions.size());
    ProtectionSummary next = protectionSummary(_accounts, _context, lookupL(_language));
    // Nothing is emitted when neither the summary nor the position count changed.
    if (next == _summary && positions == _openPositions) return;
    _summary = std::move(next);
    _openPositions = positions;
    Q_EMIT changed();
}

}  // namespace veltrane::ui
