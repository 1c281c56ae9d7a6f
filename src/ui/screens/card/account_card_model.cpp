#include "ui/screens/card/account_card_model.h"

#include <chrono>

#include "ui/app/account_list_model.h"
#include "ui/format/formatters.h"
#include "ui/format/limit_sentences.h"
#include "ui/l10n/app_language.h"
#include "ui/screens/card/card_rules.h"

namespace veltrane::ui {

namespace {

QVariantList columnsOf(const std::vector<MiniColumn>& columns) {
    QVariantList out;
    for (const auto& c : columns) {
        out.append(QVariantMap{{QStringLiteral("key"), c.key}, {QStringLiteral("width"), c.width}});
    }
    return out;
}

}  // namespace

AccountCardModel::AccountCardModel(QObject* parent)
    : QObject(parent), _now([] { return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now()); }) {
    _staleTimer.setTimerType(Qt::CoarseTimer);
    connect(&_staleTimer, &QTimer::timeout, this, &AccountCardModel::refreshStale);
}

void AccountCardModel::setAccounts(AccountListModel* accounts) {
    if (accounts == _accounts) return;
    for (const auto& c : _listConnections) disconnect(c);
    _listConnections.clear();
    _accounts = accounts;
    if (_accounts) {
        _listConnections << connect(_accounts, &AccountListModel::listChanged, this, &AccountCardModel::_reload);
    }
    Q_EMIT accountsChanged();
    _reload();
}

void AccountCardModel::setAccountId(const QString& id) {
    if (id == _accountId) return;
    _accountId = id;
    Q_EMIT accountIdChanged();
    _reload();
}

void AccountCardModel::setLanguage(const QString& code) {
    if (code == _language || !languageByCode(code)) return;
    _language = code;
    Q_EMIT languageChanged();
    _rebuild();
    Q_EMIT staleChanged();
}

void AccountCardModel::setNow(std::function<Timestamp()> now) {
    _now = std::move(now);
    refreshStale();
}

L AccountCardModel::_texts() const { return lookupL(_language); }

void AccountCardModel::_reload() {
    const AccountView* found = _accounts ? _accounts->viewOf(_accountId) : nullptr;
    std::optional<AccountView> next;
    if (found) next = *found;
    // Another account changed, or a poll brought the same data: nothing on this card moves.
    if (next == _view) return;
    _view = std::move(next);
    _rebuild();
    refreshStale();
}

void AccountCardModel::_rebuild() {
    _positions.clear();
    _orders.clear();
    _events.clear();
    if (_view) {
        const L texts = _texts();
        const AccountView& v = *_view;
        for (const Position& p : v.positions) {
            const bool isLong = p.side == PositionSide::long_;
            const Decimal value = v.valueOf(p);
            const Tone pnlTone = p.unrealisedPnl.isPositive()   ? Tone::positive
                                 : p.unrealisedPnl.isNegative() ? Tone::negative
                                                                : Tone::ink;
            QVariantMap row{
                {QStringLiteral("symbol"), QString::fromStdString(p.symbol)},
                {QStringLiteral("sideTone"), toneName(isLong ? Tone::positive : Tone::negative)},
                {QStringLiteral("sideText"),
                 (isLong ? texts.sideLong() : texts.sideShort()) + QStringLiteral(" ") + formatLeverage(p.leverage)},
                {QStringLiteral("size"), formatQty(p.size)},
                {QStringLiteral("value"), formatMoney(value)},
                {QStringLiteral("pnl"), formatSigned(p.unrealisedPnl)},
                {QStringLiteral("pnlTone"), toneName(pnlTone)},
                {QStringLiteral("hasUsage"), false},
                {QStringLiteral("alarm"), false},
            };
            if (const auto usage = positionUsage(v, p)) {
                row[QStringLiteral("hasUsage")] = true;
                row[QStringLiteral("usageFill")] = usageFill(*usage);
                row[QStringLiteral("barTone")] = toneName(usageTone(*usage, Tone::ink));
                row[QStringLiteral("captionTone")] = toneName(usageTone(*usage, Tone::muted));
                row[QStringLiteral("caption")] = usageCaption(texts, *usage, *v.limits.maxPositionValue);
                row[QStringLiteral("alarm")] = usageTone(*usage, Tone::ink) == Tone::negative;
            }
            _positions.append(row);
        }
        for (const OpenOrder& o : v.openOrders) {
            // Exactly "Buy" here: the badge shows what the exchange said, nothing guessed.
            const bool buy = o.side == "Buy";
            const Decimal value = v.orderValueOf(o);
            const bool over = orderOverEntryLimit(v, o, value);
            _orders.append(QVariantMap{
                {QStringLiteral("symbol"), QString::fromStdString(o.symbol)},
                {QStringLiteral("sideTone"), toneName(buy ? Tone::positive : Tone::negative)},
                {QStringLiteral("sideText"), buy ? texts.sideLong() : texts.sideShort()},
                {QStringLiteral("overLimit"), over},
                {QStringLiteral("overLimitTooltip"), over ? orderOverLimitTooltip(texts, *v.limits.maxEntryValue) : QString()},
                {QStringLiteral("reduceOnly"), o.reduceOnly},
                {QStringLiteral("reduceOnlyTooltip"), texts.reduceOnly() + QStringLiteral(" — ") + texts.reduceOnlyHint()},
                {QStringLiteral("size"), formatQty(o.qty)},
                {QStringLiteral("filledTooltip"),
                 o.filled.isPositive() ? texts.orderFilled() + QStringLiteral(" ") + formatQty(o.filled) : QString()},
                {QStringLiteral("price"), orderPriceLabel(texts, o)},
                {QStringLiteral("value"), orderValueLabel(value)},
                {QStringLiteral("valueTone"), toneName(over ? Tone::warning : Tone::ink)},
            });
        }
        const int shown = std::min<int>(kShownEvents, static_cast<int>(v.events.size()));
        for (int i = 0; i < shown; ++i) {
            const EnforcementEvent& e = v.events[static_cast<std::size_t>(i)];
            const EventLook look = eventLookOf(e);
            _events.append(QVariantMap{
                {QStringLiteral("icon"), look.icon},
                {QStringLiteral("tone"), toneName(look.tone)},
                {QStringLiteral("tooltip"), formatDateTime(e.at)},
                {QStringLiteral("time"), formatTime(e.at)},
                {QStringLiteral("symbol"), QString::fromStdString(e.symbol)},
                {QStringLiteral("message"), eventMessageOf(texts, e)},
            });
        }
    }
    Q_EMIT viewChanged();
}

QString AccountCardModel::equity() const { return _view && _view->equity ? formatMoney(*_view->equity) : QString(); }

bool AccountCardModel::showErrorNote() const {
    return _view && _view->hasCredentials && _view->connection == ConnectionState::error && _view->lastError &&
           !_view->lastError->empty();
}

QString AccountCardModel::lastError() const {
    return _view && _view->lastError ? QString::fromStdString(*_view->lastError) : QString();
}

void AccountCardModel::refreshStale() {
    const Timestamp now = _now();
    const std::optional<Timestamp> lastSync = _view ? _view->lastSyncAt : std::nullopt;
    const auto seconds = staleSeconds(lastSync, now);
    if (seconds) {
        // Re-rendered once a second while the notice shows.
        if (!_staleTimer.isActive() || _staleTimer.interval() != 1000) _staleTimer.start(1000);
    } else if (lastSync) {
        // Fresh data: wake up once, when it turns stale.
        const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(*lastSync + kStaleAfter - now).count();
        _staleTimer.start(static_cast<int>(std::clamp<long long>(due + 1, 1, 24 * 3600 * 1000)));
    } else {
        _staleTimer.stop();
    }
    if (seconds == _staleSeconds) return;
    _staleSeconds = seconds;
    Q_EMIT staleChanged();
}

QString AccountCardModel::staleText() const {
    return _staleSeconds ? _texts().staleFor(ageText(_texts(), *_staleSeconds)) : QString();
}

QString AccountCardModel::staleTooltip() const {
    return _staleSeconds && _view && _view->lastSyncAt ? _texts().staleTooltip(formatDateTime(*_view->lastSyncAt))
                                                       : QString();
}

QVariantList AccountCardModel::positionColumns(double sectionWidth) const {
    return columnsOf(ui::positionColumns(sectionWidth));
}

QVariantList AccountCardModel::orderColumns(double sectionWidth) const { return columnsOf(ui::orderColumns(sectionWidth)); }

}  // namespace veltrane::ui
