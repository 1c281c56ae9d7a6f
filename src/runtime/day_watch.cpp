/*
 * Keeps one account's trading day from a clock offset, two fetches and the pure rules of
 * day::step. Three timers drive measure() (periodic, debounce after pushes, and a boundary that
 * first calls look()); measure publishes today's figure and calls look(), which applies the rules,
 * publishes limits and day state, journals the events and schedules the next boundary. A shared
 * `_alive` flag lets suspended measurements notice the watch was destroyed, and a client
 * comparison drops results fetched for a client that was replaced meanwhile.
 */
#include "runtime/day_watch.h"

#include <algorithm>

#include "domain/messages/message_catalogue.h"

namespace veltrane {

namespace {

long long epochMs(Timestamp t) { return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(); }

}  // namespace

DayWatch::DayWatch(AccountBoard& board, AccountSync& sync, const RuntimeConfig& config, Clock& clock,
                   std::function<void()> enforce)
    : _board(board), _sync(sync), _config(config), _clock(clock), _enforce(std::move(enforce)) {
    _periodic = _clock.createTimer();
    _periodic->setCallback([this] { _board.detach(measure(), "day measurement"); });
    _debounce = _clock.createTimer();
    _debounce->setCallback([this] { _board.detach(measure(), "day measurement"); });
    _boundary = _clock.createTimer();
    _boundary->setCallback([this] {
        look();
        // A new day's figure starts from its own log.
        if (_sync.client()) _board.detach(measure(), "day measurement");
    });
}

// Measurements still suspended hold their own copy of this flag and return without touching
// members once they resume.
DayWatch::~DayWatch() { *_alive = false; }

Timestamp DayWatch::now() const { return _clock.now() + _offset.value_or(Duration{0}); }

bool DayWatch::restricted() const { return day::isRestricted(_board.view().day, now()); }

void DayWatch::polled() {
    // An active periodic timer means this connection already measured, so only the first poll
    // starts it and measures at once.
    if (_periodic->isActive()) return;
    _periodic->startPeriodic(_config.dayMeasureInterval);
    _board.detach(measure(), "day measurement");
}

void DayWatch::pushed() {
    // Each push restarts the debounce, so a burst of rows leads to one measurement after it
    // pauses.
    if (_sync.client()) _debounce->start(_config.dayMeasureDebounce);
}

void DayWatch::released() {
    _periodic->stop();
    _debounce->stop();
    // Publishes the unknown figure only if one was known, so a release without a figure changes
    // nothing.
    if (_today) _publishFigure(std::nullopt, now());
    _today.reset();
    _todayDay.reset();
}

void DayWatch::closing() {
    const auto& st = _board.view().day;
    if (!day::isRestricted(st, now())) return;
    _board.record(EnforcementKind::error,
                  Message(std::string(msg::restrictionLeftRunning))
                      .withText("reason", std::string(day::reasonName(st.restriction->reason)))
                      .withInteger("until", epochMs(st.restriction->end)),
                  true, "");
}

QCoro::Task<void> DayWatch::measure() {
    // Measurements never overlap: a call during one only marks it pending, and any number of such
    // calls lead to a single rerun at the end.
    if (_measuring) {
        _measurePending = true;
        co_return;
    }
    auto client = _sync.client();
    if (!client) co_return;
    _measuring = true;
    auto alive = _alive;
    std::optional<Decimal> today;
    std::optional<Timestamp> dayStart;
    try {
        const Timestamp asked = _clock.now();
        auto timing = client->fetchExchangeTime();
        const std::optional<Timestamp> exchangeNow = co_await std::move(timing);
        if (!*alive) co_return;
        // The exchange is assumed to read its clock halfway through the round trip: asked at 1000
        // ms, answered at 1200 ms with 1500 ms gives an offset of 1500 − 1100 = +400 ms.
        if (exchangeNow) _offset = *exchangeNow - (asked + (_clock.now() - asked) / 2);
        // Without the exchange's clock the day has no boundary to count from.
        if (_offset && _sync.client() == client) {
            dayStart = day::dayStart(now());
            auto reading = client->fetchRealisedSince(*dayStart);
            const std::optional<Decimal> realised = co_await std::move(reading);
            if (!*alive) co_return;
            if (_sync.client() == client) today = day::todayFigure(realised, day::unrealisedOf(_sync.positions()));
        }
    } catch (...) {
        // Any failure, including one during the second fetch, leaves the figure unknown rather
        // than partial.
        today.reset();
    }
    _measuring = false;
    if (_sync.client() == client) {
        _today = today;
        // The day start is kept only with a known figure; look() uses it to discard a figure
        // measured before midnight.
        _todayDay = today ? dayStart : std::nullopt;
        _publishFigure(today, now());
        look();
    }
    if (_measurePending) {
        _measurePending = false;
        _board.detach(measure(), "day measurement");
    }
}

void DayWatch::_publishFigure(std::optional<Decimal> today, Timestamp at) {
    const std::optional<DayFigure>& before = _board.view().dayFigure;
    DayFigure figure;
    figure.today = today;
    if (today) {
        figure.asOf = at;
    } else {
        // The last known value's time stays, and the first failure dates the unknown.
        figure.asOf = before ? before->asOf : Timestamp{};
        figure.unknownSince = before && before->unknownSince ? *before->unknownSince : at;
    }
    // An unchanged figure is not republished, so repeated failures cause no signal.
    if (before == figure) return;
    _board.publish({.dayFigure = std::move(figure)});
}

void DayWatch::look() {
    const Timestamp t = now();
    const AccountView& v = _board.view();
    // Yesterday's figure says nothing about today.
    const std::optional<Decimal> today = _todayDay && *_todayDay == day::dayStart(t) ? _today : std::nullopt;
    std::optional<std::vector<Position>> legs;
    // With no client the positions are unknown, which is passed on as an empty optional instead of
    // an empty list.
    if (_sync.client()) legs = _sync.positions();
    const RiskLimits before = v.limits;
    day::StepResult result = day::step(v.day, {.now = t, .limits = v.limits, .today = today, .positions = legs});
    // Limits changed by the rules, such as a loosening that waited, go through applyLimits before
    // the day state is published.
    if (result.limits != before) _board.applyLimits(result.limits);
    if (result.state != _board.view().day) _board.publish({.day = result.state});
    for (const auto& e : result.events) journal(e, result.limits);
    _scheduleNextLook(t);
    if (day::isRestricted(result.state, t) || !result.events.empty()) {
        if (_enforce) _enforce();
    }
}

void DayWatch::_scheduleNextLook(Timestamp t) {
    // Only what is due at an instant needs a timer: a restriction's end, a loosening's reset.
    // A connected account's new day is measured within the minute anyway.
    const auto& st = _board.view().day;
    std::optional<Timestamp> next;
    if (st.restriction && st.restriction->end > t) next = st.restriction->end;
    if (st.pendingLimits) {
        // A waiting loosening is due at its not-before time when that is still ahead, otherwise at
        // the next reset.
        const Timestamp due = st.pendingNotBefore && *st.pendingNotBefore > t ? *st.pendingNotBefore : day::nextReset(t);
        next = next ? std::min(*next, due) : due;
    }
    if (next) {
        // A single timer serves both: it is restarted for the earlier instant on every look.
        _boundary->start(*next - t);
    } else {
        _boundary->stop();
    }
}

void DayWatch::journal(const day::DayEvent& e, const RiskLimits& limits) {
    const std::string reason(day::reasonName(e.reason));
    switch (e.kind) {
        case day::DayEvent::Kind::restricted:
        case day::DayEvent::Kind::extended: {
            Message m(std::string(e.kind == day::DayEvent::Kind::restricted ? msg::restrictionStarted : msg::restrictionExtended));
            m.withText("reason", reason).withInteger("until", epochMs(e.until));
            // The money fields are added only when both today's figure and a daily loss limit
            // exist.
            if (e.today && limits.maxDailyLoss) m.withMoney("today", *e.today).withMoney("limit", *limits.maxDailyLoss);
            // A day lost to the limit counts against the discipline streak; a break taken does not.
            const EnforcementKind kind = e.reason == day::Reason::dailyLoss ? EnforcementKind::limitHitNoAction
                                                                           : EnforcementKind::error;
            _board.record(kind, std::move(m), true, "");
            break;
        }
        case day::DayEvent::Kind::ended:
            _board.record(EnforcementKind::error, Message(std::string(msg::restrictionEnded)).withText("reason", reason), true, "");
            break;
        case day::DayEvent::Kind::warning: {
            Message m(std::string(msg::dailyLossWarning));
            m.withInteger("percent", e.percent);
            if (e.today && limits.maxDailyLoss) m.withMoney("today", *e.today).withMoney("limit", *limits.maxDailyLoss);
            _board.record(EnforcementKind::error, std::move(m), true, "");
            break;
        }
        case day::DayEvent::Kind::pendingApplied:
            _board.record(EnforcementKind::error, Message(std::string(msg::limitsPendingApplied)), true, "");
            break;
    }
}

}  // namespace veltrane
