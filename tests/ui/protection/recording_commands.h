#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "async/deferred.h"
#include "runtime/account_commands.h"

namespace veltrane::testing {

// AccountCommands that only write down what was asked. Operations complete at once, or, while
// `hold` is set, when the test calls release() (to see what the screen does meanwhile).
class RecordingCommands final : public AccountCommands {
public:
    // Arguments land by position: addAccount puts the exchange in `a` and the label in `b` with an
    // empty id, and renameAccount puts the label in `a`. saveCredentials puts the key, secret and
    // demo flag in `a`, `b` and `flag`, and takeBreak puts the length's name in `a`.
    struct Call {
        std::string op;
        std::string id;
        std::string a;
        std::string b;
        bool flag = false;
        RiskLimits limits;
        ExchangeSite site;
    };

    std::vector<Call> calls;
    bool hold = false;

    std::vector<Call> callsOf(const std::string& op) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.op == op) out.push_back(c);
        }
        return out;
    }

    void release() {
        // The held calls are taken out before resolving, so a call recorded while they resume
        // waits for a later release instead of changing the list being walked.
        auto pending = std::move(_pending);
        for (auto& d : pending) d->resolve(true);
    }

    QCoro::Task<std::string> addAccount(std::string exchange, std::string label) override {
        calls.push_back({"addAccount", {}, exchange, label});
        co_return std::string("new");
    }
    QCoro::Task<void> removeAccount(std::string id) override { return _record({"removeAccount", id}); }
    QCoro::Task<void> renameAccount(std::string id, std::string label) override {
        return _record({"renameAccount", id, label});
    }
    QCoro::Task<void> reorderAccounts(std::vector<std::string>) override { return _record({"reorderAccounts"}); }
    QCoro::Task<void> saveCredentials(std::string id, std::string apiKey, std::string apiSecret, bool isDemo) override {
        return _record({"saveCredentials", id, apiKey, apiSecret, isDemo});
    }
    QCoro::Task<void> clearCredentials(std::string id) override { return _record({"clearCredentials", id}); }
    QCoro::Task<void> reconnect(std::string id) override { return _record({"reconnect", id}); }
    QCoro::Task<void> updateLimits(std::string id, RiskLimits limits) override {
        Call c{"updateLimits", id};
        c.limits = limits;
        return _record(std::move(c));
    }
    // What previewLimits answers (what the engine would do), as set by the test.
    LimitsPreview preview;
    QCoro::Task<LimitsPreview> previewLimits(std::string id, RiskLimits limits) override {
        Call c{"previewLimits", id};
        c.limits = limits;
        calls.push_back(std::move(c));
        co_return LimitsPreview(preview);
    }
    QCoro::Task<void> changeSite(std::string id, ExchangeSite site) override {
        Call c{"changeSite", id};
        c.site = site;
        return _record(std::move(c));
    }
    QCoro::Task<void> takeBreak(std::string id, day::BreakLength length) override {
        return _record(Call{"takeBreak", id, std::string(day::breakLengthName(length))});
    }

private:
    QCoro::Task<void> _record(Call call) {
        calls.push_back(std::move(call));
        if (!hold) co_return;
        // Shared so the Deferred stays alive in this coroutine's frame after release() drops its
        // list.
        auto d = std::make_shared<async::Deferred<bool>>();
        _pending.push_back(d);
        co_await d->wait();
    }

    std::vector<std::shared_ptr<async::Deferred<bool>>> _pending;
};

}  // namespace veltrane::testing
