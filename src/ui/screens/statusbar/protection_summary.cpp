#include "ui/screens/statusbar/protection_summary.h"

#include "ui/l10n/app_language.h"

namespace veltrane::ui {

ProtectionSummary protectionSummary(const std::vector<AccountView>& accounts, const L& texts) {
    std::vector<const AccountView*> views;
    views.reserve(accounts.size());
    for (const AccountView& view : accounts) views.push_back(&view);
    return protectionSummary(views, texts);
}

ProtectionSummary protectionSummary(const std::vector<const AccountView*>& accounts, const L& texts) {
    if (accounts.empty()) return {Tone::muted, false, texts.statusNoAccounts()};
    int errors = 0;
    int protecting = 0;
    for (const AccountView* view : accounts) {
        const ProtectionStatus status = protectionStatusOf(*view).status;
        if (status == ProtectionStatus::error) ++errors;
        if (status == ProtectionStatus::protecting) ++protecting;
    }
    const int total = static_cast<int>(accounts.size());
    if (errors > 0) {
        return {Tone::negative, false,
                protecting == 0 ? texts.statusProtectionFailed() : texts.statusProtectionPartial(protecting, total)};
    }
    if (protecting == 0) return {Tone::warning, false, protectionStatusOf(texts, *accounts.front()).text};
    return {Tone::positive, true,
            texts.statusProtectionOn() + QStringLiteral(" · ") + texts.accountsCount(protecting)};
}

StatusSummary::StatusSummary(QObject* parent) : QObject(parent) { _refresh(); }

void StatusSummary::show(const std::vector<const AccountView*>& accounts) {
    _accounts = accounts;
    _refresh();
}

void StatusSummary::setLanguage(const QString& language) {
    if (language == _language || !languageByCode(language)) return;
    _language = language;
    _refresh();
}

void StatusSummary::_refresh() {
    int positions = 0;
    for (const AccountView* view : _accounts) positions += static_cast<int>(view->positions.size());
    ProtectionSummary next = protectionSummary(_accounts, lookupL(_language));
    if (next == _summary && positions == _openPositions) return;
    _summary = std::move(next);
    _openPositions = positions;
    Q_EMIT changed();
}

}  // namespace veltrane::ui
