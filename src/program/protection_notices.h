#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QString>

#include "app_state/account_view.h"
#include "domain/ports/clock.h"
#include "platform/desktop_notifier.h"

namespace veltrane {

// Desktop notices of what protection did and of protection stopping or returning, read from the
// accounts' journals as they grow: a leg cut, an order shrunk or cancelled (the orders of one
// account within kBurst make one notice), an outcome unknown, the link lost (a refused key named
// as such) and restored, once per outage as the journal has it, the day's loss at 50 % and 80 % of
// its limit, and a restriction to exits begun and ended. Nothing is said while the user
// switched notices off or looks at the window; what happened before an account was first seen
// (the restored history) is never announced. Texts are in the interface language.
class ProtectionNotices {
public:
    struct Hooks {
        std::function<bool()> enabled;        // the user's setting
        std::function<bool()> windowInFront;  // shown and active: the user sees the journal anyway
        std::function<QString()> language;    // the interface language's code
    };
    static constexpr Duration kBurst = std::chrono::seconds(2);

    ProtectionNotices(DesktopNotifier& notifier, Clock& clock, Hooks hooks);
    ~ProtectionNotices();

    // The registry's list as it is now.
    void update(const std::vector<AccountView>& accounts);

private:
    struct Burst {
        int orders = 0;
        QString latest;  // the newest order's sentence
        QString label;
        std::unique_ptr<Timer> timer;
    };
    // What identifies a journal line while an outage's line renews its count in place.
    using EventKey = std::tuple<Timestamp, std::string, std::string, int, bool>;  // at, id, symbol, kind, success
    struct Seen {
        Timestamp since;             // events older than this were history when the account appeared
        std::vector<EventKey> keys;  // the account's events as last seen, newest first
    };

    void _take(const AccountView& account, const EnforcementEvent& event);
    void _say(const QString& title, const QString& body);
    void _flushBurst(const std::string& accountId);
    bool _quiet() const;

    DesktopNotifier& _notifier;
    Clock& _clock;
    Hooks _hooks;
    std::map<std::string, Seen> _seen;
    std::map<std::string, Burst> _bursts;
};

// Whether a link-lost reason is the exchange refusing the key (a nested message included).
bool isKeyRefusal(const Message& reason);

}  // namespace veltrane
