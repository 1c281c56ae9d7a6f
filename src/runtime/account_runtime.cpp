#include "runtime/account_runtime.h"

namespace veltrane {

namespace {

AccountView initialView(const AccountRuntime::Meta& meta) {
    AccountView view;
    view.id = meta.id;
    view.exchange = meta.exchange;
    view.label = meta.label;
    view.site = meta.site;
    view.isDemo = meta.isDemo;
    view.hasCredentials = meta.hasCredentials;
    view.limits = meta.limits;
    view.accountIdentity = meta.accountIdentity;
    view.day = meta.day;
    return view;
}

}  // namespace

AccountRuntime::AccountRuntime(Meta meta, Services services, OnChanged onChanged)
    : _id(meta.id),
      _clock(*services.clock),
      _board(initialView(meta), meta.limitsError, *services.config, services.journal, *services.clock,
             std::move(onChanged)),
      _sync(_board, std::move(services.clientFactory), *services.secure, *services.config, *services.clock,
            AccountSync::Hooks{
                // A landed poll is evaluated before the poll ends, pushes after they pause.
                .evaluate = [this] { return _enforcer.evaluate(); },
                .pushed = [this] { _enforcer.evaluateSoon(); },
                .released = [this] { _enforcer.stopWaiting(); },
                .forget = [this] { _enforcer.forget(); },
            }),
      _enforcer(_board, _sync, *services.engine, *services.config, *services.clock) {}

// The enforcement goes first, then the picture, which disposes of the client, then the board.
AccountRuntime::~AccountRuntime() = default;

QCoro::Task<void> AccountRuntime::start() { return _sync.start(); }

QCoro::Task<void> AccountRuntime::restart() { return _sync.restart(); }

QCoro::Task<void> AccountRuntime::dispose() { return _sync.dispose(); }

QCoro::Task<void> AccountRuntime::updateMeta(MetaUpdate u) {
    _board.publish({.label = u.label, .isDemo = u.isDemo, .hasCredentials = u.hasCredentials});
    if (u.hasCredentials && !*u.hasCredentials) {
        co_await _sync.stop(AccountPauseReason::noCredentials);
    } else if (u.restart) {
        co_await _sync.restart();
    } else if (!_sync.client()) {
        _board.setPauseReason(AccountPauseReason::noCredentials);
    }
}

void AccountRuntime::setSite(ExchangeSite site) {
    if (site == _board.view().site) return;
    _board.publish({.site = std::move(site)});
}

bool AccountRuntime::applyLimits(RiskLimits limits) {
    const AccountView& v = _board.view();
    day::LimitsDecision decision = day::decideLimits(v.day, v.limits, limits, _clock.now());
    if (decision.state != v.day) _board.publish({.day = std::move(decision.state)});
    _board.applyLimits(std::move(decision.applied));
    _enforcer.evaluateNow();
    return decision.refusedLoosening;
}

void AccountRuntime::takeBreak(day::BreakLength length) {
    const AccountView& v = _board.view();
    // The legs' sizes are the base only when the picture is the exchange's; otherwise the first
    // picture after the press becomes it.
    std::optional<std::vector<Position>> legs;
    if (_sync.client()) legs = _sync.positions();
    day::StepResult result = day::takeBreak(v.day, length, _clock.now(), legs, v.limits);
    if (result.limits != v.limits) _board.applyLimits(result.limits);
    _board.publish({.day = std::move(result.state)});
    _enforcer.evaluateNow();
}

bool AccountRuntime::isRestricted() const { return day::isRestricted(_board.view().day, _clock.now()); }

void AccountRuntime::restoreEvents(const std::vector<EnforcementEvent>& events) { _board.restoreEvents(events); }

std::optional<EnforcementAlert> AccountRuntime::alert() const { return _enforcer.alert(); }

void AccountRuntime::recordError(Message message, const std::string& symbol) {
    _board.recordError(std::move(message), symbol);
}

void AccountRuntime::recordError(const std::string& message, const std::string& symbol) {
    _board.recordError(plainText(message), symbol);
}

}  // namespace veltrane
