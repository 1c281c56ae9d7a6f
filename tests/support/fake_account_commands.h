/*
 * Only addAccount, removeAccount, renameAccount and reorderAccounts change the kept list and
 * publish it. The other commands just record a line, and none of the methods awaits anything
 * before co_return.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app_state/account_view.h"
#include "runtime/account_commands.h"

namespace veltrane::testing {

// A recording stand-in for the accounts registry: every call is written to `calls` as one line
// ("add Bybit|Bybit 2", "rename a|New name", "remove a", "reorder b,c,a", "reconnect a", ...).
// It also keeps a list of accounts and publishes it through `publish` after each change, as the
// registry does, so a screen driven through it sees the result of what it asked.
class FakeAccountCommands : public AccountCommands {
public:
    std::vector<std::string> calls;
    std::vector<AccountView> accounts;
    std::function<void(const std::vector<AccountView>&)> publish;
    // Added accounts get the ids new-1, new-2, and so on in order of adding; no id is reused after
    // a removal.
    int nextId = 1;

    QCoro::Task<std::string> addAccount(std::string exchange, std::string label) override {
        calls.push_back("add " + exchange + "|" + label);
        AccountView v;
        v.id = "new-" + std::to_string(nextId++);
        v.exchange = exchange;
        v.label = label;
        accounts.push_back(v);
        _publish();
        co_return v.id;
    }
    QCoro::Task<void> removeAccount(std::string id) override {
        calls.push_back("remove " + id);
        // Removing an unknown id changes nothing, but the call is still recorded and the list
        // published.
        std::erase_if(accounts, [&](const AccountView& v) { return v.id == id; });
        _publish();
        co_return;
    }
    QCoro::Task<void> renameAccount(std::string id, std::string label) override {
        calls.push_back("rename " + id + "|" + label);
        for (auto& v : accounts) {
            if (v.id == id) v.label = label;
        }
        _publish();
        co_return;
    }
    QCoro::Task<void> reorderAccounts(std::vector<std::string> ids) override {
        std::string joined;
        // Ids are joined with commas and no spaces, e.g. {b, c, a} gives "reorder b,c,a".
        for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
        calls.push_back("reorder " + joined);
        std::vector<AccountView> next;
        for (const auto& id : ids) {
            auto it = std::find_if(accounts.begin(), accounts.end(), [&](const AccountView& v) { return v.id == id; });
            if (it != accounts.end()) next.push_back(*it);
        }
        // The new order replaces the list only when as many accounts matched as there are. An
        // unknown id leaves the old order in place, yet the call is still recorded and the list
        // published.
        if (next.size() == accounts.size()) accounts = std::move(next);
        _publish();
        co_return;
    }
    QCoro::Task<void> saveCredentials(std::string id, std::string, std::string, bool isDemo) override {
        // The key and secret are not recorded, only the id and whether the site is demo or real.
        calls.push_back("saveCredentials " + id + (isDemo ? "|demo" : "|real"));
        co_return;
    }
    QCoro::Task<void> clearCredentials(std::string id) override {
        calls.push_back("clearCredentials " + id);
        co_return;
    }
    QCoro::Task<void> reconnect(std::string id) override {
        calls.push_back("reconnect " + id);
        co_return;
    }
    QCoro::Task<void> updateLimits(std::string id, RiskLimits) override {
        calls.push_back("updateLimits " + id);
        co_return;
    }
    QCoro::Task<LimitsPreview> previewLimits(std::string id, RiskLimits) override {
        calls.push_back("previewLimits " + id);
        // A default preview, whatever limits were given.
        co_return LimitsPreview{};
    }
    QCoro::Task<void> changeSite(std::string id, ExchangeSite) override {
        calls.push_back("changeSite " + id);
        co_return;
    }
    QCoro::Task<void> takeBreak(std::string id, day::BreakLength length) override {
        calls.push_back("takeBreak " + id + " " + std::string(day::breakLengthName(length)));
        co_return;
    }

private:
    // Publishing is skipped when no listener is set, so the fake also works without a screen
    // attached.
    void _publish() {
        if (publish) publish(accounts);
    }
};

}  // namespace veltrane::testing
