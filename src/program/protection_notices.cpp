#include "program/protection_notices.h"

#include <algorithm>

#include "domain/messages/message_catalogue.h"
#include "ui/format/message_text.h"
#include "ui/l10n/phrase_breaks.h"
#include "ui/l10n/texts.h"

namespace veltrane {

using ProtectionNoticesKey = std::tuple<Timestamp, std::string, std::string, int, bool>;

bool isKeyRefusal(const Message& reason) {
    static const std::set<std::string_view> refusals = {
        msg::exchangeKeyNotFound, msg::exchangeSecretMismatch, msg::exchangePermissionMissing,
        msg::exchangeIpNotAllowed, msg::exchangeKeyExpired,    msg::exchangeAuthFailure,
        msg::exchangeNoKey,
    };
    if (refusals.count(reason.code)) return true;
    for (const MessageArg& a : reason.args) {
        if (a.nested && isKeyRefusal(*a.nested)) return true;
    }
    return false;
}

ProtectionNotices::ProtectionNotices(DesktopNotifier& notifier, Clock& clock, Hooks hooks)
    : _notifier(notifier), _clock(clock), _hooks(std::move(hooks)) {}

ProtectionNotices::~ProtectionNotices() = default;

bool ProtectionNotices::_quiet() const {
    if (_hooks.enabled && !_hooks.enabled()) return true;
    return _hooks.windowInFront && _hooks.windowInFront();
}

namespace {

bool alignedAt(const std::vector<ProtectionNoticesKey>& now, const std::vector<ProtectionNoticesKey>& before,
               std::size_t n) {
    constexpr std::size_t kCompared = 8;
    const std::size_t compared = std::min({kCompared, before.size(), now.size() - n});
    return std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(compared),
                      now.begin() + static_cast<std::ptrdiff_t>(n));
}

std::size_t countSince(const std::vector<ProtectionNoticesKey>& keys, Timestamp since) {
    return static_cast<std::size_t>(
        std::count_if(keys.begin(), keys.end(), [&](const ProtectionNoticesKey& k) { return std::get<0>(k) >= since; }));
}

// How many events at the front of `now` are new: the journal puts new events first and restored
// history (all of it older than `since`) last, so the list seen before starts again after them.
// Equal lines of one instant (two like orders shrunk at once) are told apart by how many lines
// since `since` there are; the first place where the old list starts again covers the rest (a list
// cut at its length limit).
std::size_t freshCount(const std::vector<ProtectionNoticesKey>& now, const std::vector<ProtectionNoticesKey>& before,
                       Timestamp since) {
    if (before.empty()) return now.size();
    const std::size_t added = countSince(now, since);
    const std::size_t had = countSince(before, since);
    if (added > had && added - had <= now.size() && alignedAt(now, before, added - had)) return added - had;
    for (std::size_t n = 0; n < now.size(); ++n) {
        if (alignedAt(now, before, n)) return n;
    }
    return now.size();
}

}  // namespace

void ProtectionNotices::update(const std::vector<AccountView>& accounts) {
    const Timestamp now = _clock.now();
    for (const AccountView& account : accounts) {
        auto [it, first] = _seen.try_emplace(account.id);
        Seen& seen = it->second;
        if (first) seen.since = now;
        std::vector<EventKey> keys;
        keys.reserve(account.events.size());
        for (const EnforcementEvent& e : account.events) {
            keys.emplace_back(e.at, e.messageData.code, e.symbol, static_cast<int>(e.kind), e.success);
        }
        const std::size_t fresh = freshCount(keys, seen.keys, seen.since);
        seen.keys = std::move(keys);
        // Oldest first, so that notices come in the order things happened.
        for (std::size_t i = fresh; i-- > 0;) {
            const EnforcementEvent& e = account.events[i];
            if (e.at >= seen.since) _take(account, e);
        }
    }
    // Accounts no longer listed: their pending burst goes with them.
    for (auto it = _seen.begin(); it != _seen.end();) {
        const bool listed = std::any_of(accounts.begin(), accounts.end(), [&](const AccountView& a) { return a.id == it->first; });
        if (listed) {
            ++it;
        } else {
            _bursts.erase(it->first);
            it = _seen.erase(it);
        }
    }
}

void ProtectionNotices::_take(const AccountView& account, const EnforcementEvent& event) {
    const QString language = _hooks.language ? _hooks.language() : QStringLiteral("en");
    const ui::L& texts = ui::lookupL(language);
    const QString label = QString::fromStdString(account.label);
    const QString sentence = ui::messageText(event.messageData, texts, QString::fromStdString(event.message));
    const std::string& code = event.messageData.code;

    if (code == msg::linkLost) {
        const Message* reason = event.messageData.nested("failure");
        const bool key = reason && isKeyRefusal(*reason);
        _say(texts.text(key ? QT_TRID_NOOP("noticeKeyRefused") : QT_TRID_NOOP("noticeProtectionLost")).arg(label), sentence);
        return;
    }
    if (code == msg::linkRestored) {
        _say(texts.text(QT_TRID_NOOP("noticeProtectionRestored")).arg(label), sentence);
        return;
    }
    // The day's loss nearing its limit (at 50 % and 80 %, once each a day), and the account held
    // to exits and let go again.
    if (code == msg::dailyLossWarning) {
        _say(texts.text(QT_TRID_NOOP("noticeDailyLoss")).arg(label), sentence);
        return;
    }
    if (code == msg::restrictionStarted) {
        _say(texts.text(QT_TRID_NOOP("noticeRestricted")).arg(label), sentence);
        return;
    }
    if (code == msg::restrictionEnded) {
        _say(texts.text(QT_TRID_NOOP("noticeRestrictionEnded")).arg(label), sentence);
        return;
    }
    switch (event.kind) {
        case EnforcementKind::positionReduced:
            if (event.success) _say(texts.text(QT_TRID_NOOP("noticeCut")).arg(label), sentence);
            return;
        case EnforcementKind::outcomeUnknown:
            _say(texts.text(QT_TRID_NOOP("noticeOutcomeUnknown")).arg(label), sentence);
            return;
        case EnforcementKind::orderShrunk:
        case EnforcementKind::orderCancelled: {
            if (!event.success) return;
            Burst& burst = _bursts[account.id];
            ++burst.orders;
            burst.latest = sentence;
            burst.label = label;
            if (!burst.timer) {
                burst.timer = _clock.createTimer();
                const std::string id = account.id;
                burst.timer->setCallback([this, id] { _flushBurst(id); });
                burst.timer->start(kBurst);
            }
            return;
        }
        default:
            return;
    }
}

void ProtectionNotices::_flushBurst(const std::string& accountId) {
    const auto it = _bursts.find(accountId);
    if (it == _bursts.end()) return;
    const int orders = it->second.orders;
    const QString latest = it->second.latest;
    const QString label = it->second.label;
    // The timer is the one calling; a timer's callback may destroy it (Clock's rule).
    _bursts.erase(it);
    const QString language = _hooks.language ? _hooks.language() : QStringLiteral("en");
    const ui::L& texts = ui::lookupL(language);
    const QString title = orders == 1
                              ? texts.text(QT_TRID_NOOP("noticeOrderChanged")).arg(label)
                              : texts.text(QT_TRID_NOOP("noticeOrdersChanged")).arg(QString::number(orders), label);
    _say(title, latest);
}

void ProtectionNotices::_say(const QString& title, const QString& body) {
    if (_quiet()) return;
    // The desktop's notification server lays the text out by its own rules.
    _notifier.notify(ui::withoutBreakMarks(title), ui::withoutBreakMarks(body));
}

}  // namespace veltrane
