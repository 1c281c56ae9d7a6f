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
                .evaluate =
                    [this] {
                        _day.polled();
                        return _enforcer.evaluate();
                    },
                .pushed =
                    [this] {
                        _enforcer.evaluateSoon();
                        _day.pushed();
                    },
                .released =
                    [this] {
                        _enforcer.stopWaiting();
                        _day.released();
                    },
                .forget = [this] { _enforcer.forget(); },
                .guardedElsewhere = services.guardedElsewhere,
            }),
      _enforcer(_board, _sync, *services.engine, *services.config, *services.clock),
      _day(_board, _sync, *services.config, *services.clock, [this] { _enforcer.evaluateNow(); }) {
    _enforcer.setDayClock([this] { return _day.now(); });
}

// The enforcement goes first, then the picture, which disposes of the client, then the board.
AccountRuntime::~AccountRuntime() = default;

QCoro::Task<void> AccountRuntime::start() {
    // A stored restriction holds from the first moment; one that ended while the program was
    // closed ends now.
    _day.look();
    return _sync.start();
}

QCoro::Task<void> AccountRuntime::restart() { return _sync.restart(); }

QCoro::Task<void> AccountRuntime::dispose() {
    _day.closing();
    return _sync.dispose();
}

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

QCoro::Task<LimitsPreview> AccountRuntime::previewLimits(RiskLimits limits) {
    // What Apply would really put in force: while restricted, a loosening waits.
    const AccountView& v = _board.view();
    day::LimitsDecision decision = day::decideLimits(v.day, v.limits, limits, _clock.now());
    return _enforcer.preview(std::move(decision.applied));
}

bool AccountRuntime::applyLimits(RiskLimits limits) {
    const AccountView& v = _board.view();
    day::LimitsDecision decision = day::decideLimits(v.day, v.limits, limits, _day.now());
    if (decision.state != v.day) _board.publish({.day = std::move(decision.state)});
    _board.applyLimits(std::move(decision.applied));
    // A new daily loss limit may already be crossed.
    _day.look();
    _enforcer.evaluateNow();
    return decision.refusedLoosening;
}

void AccountRuntime::takeBreak(day::BreakLength length) {
    const AccountView& v = _board.view();
    // The legs' sizes are the base only when the picture is the exchange's; otherwise the first
    // picture after the press becomes it.
    std::optional<std::vector<Position>> legs;
    if (_sync.client()) legs = _sync.positions();
    day::StepResult result = day::takeBreak(v.day, length, _day.now(), legs, v.limits);
    if (result.limits != v.limits) _board.applyLimits(result.limits);
    _board.publish({.day = std::move(result.state)});
    for (const auto& e : result.events) _day.journal(e, _board.view().limits);
    _day.look();
    _enforcer.evaluateNow();
}

bool AccountRuntime::isRestricted() const { return _day.restricted(); }

void AccountRuntime::restoreEvents(const std::vector<EnforcementEvent>& events) { _board.restoreEvents(events); }

std::optional<EnforcementAlert> AccountRuntime::alert() const { return _enforcer.alert(); }

void AccountRuntime::recordError(Message message, const std::string& symbol) {
    _board.recordError(std::move(message), symbol);
}

void AccountRuntime::recordError(const std::string& message, const std::string& symbol) {
    _board.recordError(plainText(message), symbol);
}

}  // namespace veltrane
