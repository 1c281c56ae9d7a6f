/*
 * Turns a structured message, a code plus named and typed values, into a sentence from the chosen
 * catalogue. render looks the code up in a table of per-code lambdas. Each lambda pulls its values
 * through Reader, formats them and fills the catalogue pattern; nested messages are rendered the
 * same way, recursively. Any absent or wrongly typed value, unknown code or unrecognised cause
 * throws Missing, which abandons the whole sentence, including an outer sentence around a failing
 * nested one. Only messageText catches it, falling back to the caller's stored text, else the
 * Russian sentence built from the message.
 */
#include "ui/format/message_text.h"

#include "domain/messages/key_messages.h"

#include <functional>
#include <map>
#include <string_view>

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"
#include "ui/format/formatters.h"

namespace veltrane::ui {

namespace {

// Joins a number to its unit (USDT, the coin, UTC) and replaces the plain spaces of the seconds
// and minutes patterns, so a wrapped line keeps amount and unit together.
constexpr char16_t kNoBreakSpace = u'\u00A0';

// A value the sentence needs is missing or of another type: the sentence cannot be made.
struct Missing {};

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Typed access to one message's values for one catalogue. It holds only references, so it is built
// as a temporary inside render and must not outlive the message or the catalogue. Every accessor
// throws Missing instead of returning a default, so a renderer either gets all its values or makes
// no sentence at all.
struct Reader {
    const Message& m;
    const L& t;

    // A value counts only when both its name and its type match; an amount stored as text is
    // treated exactly like an absent one.
    const MessageArg& arg(std::string_view name, ArgType type) const {
        const MessageArg* a = m.find(name);
        if (!a || a->type != type) throw Missing{};
        return *a;
    }
    QString text(std::string_view name) const { return fromStd(arg(name, ArgType::text).text); }
    QString money(std::string_view name) const { return messageMoney(arg(name, ArgType::money).number); }
    // Every quantity also needs a text value named coin: without it, text throws Missing, while an
    // empty coin text gives the bare number.
    QString qty(std::string_view name) const {
        return messageQuantity(arg(name, ArgType::quantity).number, text("coin"));
    }
    // A fraction as a percentage, exact: 0.005 -> "0.5%".
    QString percent(std::string_view name) const {
        // The sign is appended directly, with no space, in every language.
        return formatQty(arg(name, ArgType::percent).number * Decimal(100)) + u'%';
    }
    // Plain decimal digits with no grouping, unlike money and quantities.
    QString integer(std::string_view name) const { return QString::number(arg(name, ArgType::integer).integer); }
    // Milliseconds as the language writes seconds: 10000 -> "10 s", 1500 -> "1.5 s".
    QString seconds(std::string_view name) const {
        const long long ms = arg(name, ArgType::duration).integer;
        // Milliseconds become a decimal by shifting the exponent in the number text, so no
        // division is done: 1500 gives the text 1500e-3, read as 1.5.
        const QString count = formatQty(Decimal::fromString(std::to_string(ms) + "e-3"));
        QString out = t.text(QT_TRID_NOOP("secondsShort")).arg(count);
        // Every space the pattern holds becomes a no-break space, so the count and its unit never
        // wrap apart.
        out.replace(u' ', kNoBreakSpace);
        return out;
    }
    // A span as the language writes it: whole seconds below a minute, else whole minutes.
    QString span(std::string_view name) const {
        // Integer division truncates at both steps: 59999 ms gives 59 s, and 119999 ms gives 119
        // s, which shows as 1 min, not 2.
        const long long seconds = arg(name, ArgType::duration).integer / 1000;
        QString out = seconds < 60 ? t.text(QT_TRID_NOOP("secondsShort")).arg(seconds)
                                   : t.text(QT_TRID_NOOP("minutesShort")).arg(seconds / 60);
        out.replace(u' ', kNoBreakSpace);
        return out;
    }
    // " (×12 in 5 min)" once an outage counted more than its first failure.
    QString repeats() const {
        // No repeats value means a single failure and no suffix. Once repeats is present, a
        // missing or mistyped over duration throws Missing and the whole sentence falls back.
        if (!m.has("repeats")) return {};
        return QStringLiteral(" (") + t.text(QT_TRID_NOOP("msgFailuresRepeated")).arg(integer("repeats"), span("over")) +
               u')';
    }
    QString nested(std::string_view name) const;
    // An instant (milliseconds since the epoch) in UTC to the minute: "2026-03-05 00:00 UTC".
    QString utcMinute(std::string_view name) const {
        // Reads an integer value, not a duration. The format drops seconds and milliseconds, so
        // 00:00:59 UTC still shows as 00:00.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(arg(name, ArgType::integer).integer, QTimeZone::utc());
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("\u00A0UTC");
    }
    bool lossReason() const {
        // An absent reason becomes an empty text, which matches neither accepted value and so
        // throws Missing; dailyLoss gives true and break gives false.
        const std::string reason = m.text("reason").value_or("");
        if (reason != "dailyLoss" && reason != "break") throw Missing{};
        return reason == "dailyLoss";
    }
};

// Declared ahead because Reader::nested calls it, which makes rendering recursive through nested
// messages.
QString render(const Message& message, const L& texts);

QString Reader::nested(std::string_view name) const {
    // If the inner message is absent or cannot itself be rendered, Missing rises through the outer
    // renderer, so the outer sentence falls back too. Trimming drops any whitespace the inner
    // pattern leaves at its ends.
    const Message* inner = m.nested(name);
    if (!inner) throw Missing{};
    return render(*inner, t).trimmed();
}

// The clause saying why an order was touched.
QString orderHead(const Reader& r) {
    // Each cause picks a pattern and its value list; a cause text that is absent or unknown throws
    // Missing instead of choosing a default clause.
    const std::string cause = r.m.text("cause").value_or("");
    if (cause == "entry") {
        return r.t.text(QT_TRID_NOOP("msgOrderOverEntry")).arg(r.text("symbol"), r.money("value"), r.money("entryLimit"));
    }
    if (cause == "raisesPosition") {
        return r.t.text(QT_TRID_NOOP("msgOrderRaisesPosition"))
            .arg(r.text("symbol"), r.money("value"), r.money("resulting"), r.money("positionLimit"));
    }
    // Reads the same four values as raisesPosition and differs only in its pattern.
    if (cause == "raisesCutPosition") {
        return r.t.text(QT_TRID_NOOP("msgOrderRaisesCutPosition"))
            .arg(r.text("symbol"), r.money("value"), r.money("resulting"), r.money("positionLimit"));
    }
    // Opening a position has no earlier size, so no resulting value is read.
    if (cause == "opensPosition") {
        return r.t.text(QT_TRID_NOOP("msgOrderOpensPosition"))
            .arg(r.text("symbol"), r.money("value"), r.money("positionLimit"));
    }
    throw Missing{};
}

// The clause saying why a leg was cut; the other limit is named only when the leg is over both.
QString positionHead(const Reader& r) {
    const std::string cause = r.m.text("cause").value_or("");
    if (cause == "position") {
        // Only the presence of entryLimit decides the both-limits wording. Once that wording is
        // chosen, all four values must be valid, and the cause's own limit is passed before the
        // other one.
        if (r.m.has("entryLimit")) {
            return r.t.text(QT_TRID_NOOP("msgPositionOverBoth"))
                .arg(r.text("symbol"), r.money("value"), r.money("positionLimit"), r.money("entryLimit"));
        }
        return r.t.text(QT_TRID_NOOP("msgPositionOverLimit"))
            .arg(r.text("symbol"), r.money("value"), r.money("positionLimit"));
    }
    if (cause == "entry") {
        // Mirrors the position case: entryValue is read instead of value, and the entry limit
        // comes before the position limit.
        if (r.m.has("positionLimit")) {
            return r.t.text(QT_TRID_NOOP("msgEntryOverBoth"))
                .arg(r.text("symbol"), r.money("entryValue"), r.money("entryLimit"), r.money("positionLimit"));
        }
        return r.t.text(QT_TRID_NOOP("msgEntryOverLimit"))
            .arg(r.text("symbol"), r.money("entryValue"), r.money("entryLimit"));
    }
    throw Missing{};
}

// Why and what, as two clauses: each language words both, the dash keeps them apart.
QString joined(const QString& why, const QString& what) { return why + QStringLiteral(" — ") + what; }

// Known limit keys get their catalogue label; any other key is shown as its raw name instead of
// throwing Missing.
QString limitLabel(const L& t, const std::string& key) {
    if (key == "maxEntryValue") return t.text(QT_TRID_NOOP("maxEntryValue"));
    if (key == "maxPositionValue") return t.text(QT_TRID_NOOP("maxPositionValue"));
    if (key == "maxDailyLoss") return t.text(QT_TRID_NOOP("maxDailyLoss"));
    return fromStd(key);
}

using Render = std::function<QString(const Reader&)>;

// A fixed catalogue sentence with no values. The id pointer itself is captured, so it must stay
// valid as long as the table does, which string literals do.
Render plain(const char* id) {
    return [id](const Reader& r) { return r.t.text(id); };
}
// A pattern whose only value is a rendered nested message, named failure unless another name is
// given; exchangeAuthFailure passes error.
Render withFailure(const char* id, const char* name = "failure") {
    return [id, name](const Reader& r) { return r.t.text(id).arg(r.nested(name)); };
}

// Built once on first use as a function-local static, which later lookups share; each entry maps a
// message code to the lambda that makes its sentence.
const std::map<std::string_view, Render>& renderers() {
    static const std::map<std::string_view, Render> table = {
        {msg::orderShrunk,
         [](const Reader& r) {
             // The why clause comes from orderHead and the what clause from this pattern; a
             // failure in either throws Missing for the whole sentence.
             return joined(orderHead(r), r.t.text(QT_TRID_NOOP("msgOrderShrunk"))
                                             .arg(r.money("newValue"), r.qty("newQty"), r.qty("oldQty")));
         }},
        {msg::orderCancelled,
         [](const Reader& r) {
             return joined(orderHead(r), r.t.text(QT_TRID_NOOP("msgOrderCancelled")).arg(r.qty("rest")));
         }},
        {msg::orderCancelledBelowMinLot,
         [](const Reader& r) {
             return joined(orderHead(r),
                           r.t.text(QT_TRID_NOOP("msgOrderCancelledBelowMinLot")).arg(r.qty("minLot"), r.qty("rest")));
         }},
        {msg::orderCancelledAlreadyFilled,
         [](const Reader& r) {
             return joined(orderHead(r), r.t.text(QT_TRID_NOOP("msgOrderCancelledAlreadyFilled"))
                                             .arg(r.qty("filled"), r.qty("rest")));
         }},
        {msg::positionReduced,
         [](const Reader& r) {
             // positionHead supplies the why clause; the cut comes both as money and as a quantity
             // of the coin.
             return joined(positionHead(r),
                           r.t.text(QT_TRID_NOOP("msgPositionReduced")).arg(r.money("cutValue"), r.qty("cut")));
         }},
        {msg::positionReducedAtMinLot,
         [](const Reader& r) {
             return joined(positionHead(r), r.t.text(QT_TRID_NOOP("msgPositionReducedAtMinLot"))
                                                .arg(r.money("cutValue"), r.qty("cut")));
         }},
        {msg::positionClosedWhole,
         [](const Reader& r) {
             // Here the minimum lot comes first, then the cut value and the cut quantity.
             return joined(positionHead(r), r.t.text(QT_TRID_NOOP("msgPositionClosedWhole"))
                                                .arg(r.qty("minLot"), r.money("cutValue"), r.qty("cut")));
         }},

        {msg::skipPositionNoValue,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgSkipPositionNoValue")).arg(r.text("symbol")); }},
        {msg::skipPositionWithinTolerance,
         [](const Reader& r) {
             // tolerance is a fraction that Reader::percent scales, so 0.02 becomes 2%.
             return r.t.text(QT_TRID_NOOP("msgSkipPositionWithinTolerance"))
                 .arg(r.text("symbol"), r.money("value"), r.percent("tolerance"), r.money("positionLimit"));
         }},
        {msg::skipEntryWithinTolerance,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgSkipEntryWithinTolerance"))
                 .arg(r.text("symbol"), r.money("entryValue"), r.percent("tolerance"), r.money("entryLimit"));
         }},
        {msg::skipPositionNoRules,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgSkipPositionNoRules")).arg(r.text("symbol")); }},
        {msg::skipOrderReduces,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgSkipOrderReduces")).arg(r.text("orderId"), r.text("symbol"));
         }},
        {msg::skipOrderNoPrice,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgSkipOrderNoPrice")).arg(r.text("orderId"), r.text("symbol"));
         }},
        {msg::skipOrderWithinTolerance,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgSkipOrderWithinTolerance"))
                 .arg(r.text("orderId"), r.text("symbol"), r.money("value"), r.percent("tolerance"));
         }},
        {msg::skipOrderNoRules,
         [](const Reader& r) {
             // Unlike the other order skips, the symbol is passed before the order id, so this
             // pattern's first value is the symbol.
             return r.t.text(QT_TRID_NOOP("msgSkipOrderNoRules")).arg(r.text("symbol"), r.text("orderId"));
         }},

        {msg::actionFailed,
         [](const Reader& r) {
             // Both the action and its reason are nested messages, each rendered recursively and
             // trimmed.
             return r.t.text(QT_TRID_NOOP("msgActionFailed")).arg(r.nested("action"), r.nested("reason"));
         }},
        {msg::actionOutcomeUnknown,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgActionOutcomeUnknown")).arg(r.nested("action"), r.nested("reason"));
         }},
        {msg::actionFilledFirst,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgActionFilledFirst")).arg(r.nested("action")); }},
        // A symbol and what went wrong with it: no words of its own to translate.
        {msg::actionThrew, [](const Reader& r) { return r.text("symbol") + QStringLiteral(": ") + r.nested("failure"); }},
        {msg::engineFailed, withFailure(QT_TRID_NOOP("msgEngineFailed"))},
        {msg::connectFailed, withFailure(QT_TRID_NOOP("msgConnectFailed"))},
        {msg::linkLost,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgLinkLost")).arg(r.nested("failure")) + r.repeats(); }},
        {msg::linkRestored,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgLinkRestored")).arg(r.span("downFor")) + r.repeats(); }},
        {msg::pollFailed, withFailure(QT_TRID_NOOP("msgPollFailed"))},
        {msg::positionStreamFailed, withFailure(QT_TRID_NOOP("msgPositionStreamFailed"))},
        {msg::orderStreamFailed, withFailure(QT_TRID_NOOP("msgOrderStreamFailed"))},
        {msg::statusStreamFailed, withFailure(QT_TRID_NOOP("msgStatusStreamFailed"))},
        {msg::accountChanged, plain(QT_TRID_NOOP("eventAccountChanged"))},
        {msg::limitsUnreadable,
         [](const Reader& r) {
             QStringList named;
             // Each text-typed value, in the message's own order, is one unreadable limit: its
             // name is the limit key and its text is the raw value.
             for (const MessageArg& a : r.m.args) {
                 if (a.type != ArgType::text) continue;
                 // A value named maxDailyLoss with text abc becomes the maxDailyLoss label
                 // followed by " = abc"; the entries are then joined with "; ".
                 named << limitLabel(r.t, a.name) + QStringLiteral(" = ") + fromStd(a.text);
             }
             // A message with no text values has nothing to list, so it counts as one that cannot
             // be rendered.
             if (named.isEmpty()) throw Missing{};
             return r.t.text(QT_TRID_NOOP("msgLimitsUnreadable")).arg(named.join(QStringLiteral("; ")));
         }},
        {msg::keysNotSaved, withFailure(QT_TRID_NOOP("msgKeysNotSaved"))},
        {msg::keysReadOnly, plain(QT_TRID_NOOP("msgKeyReadOnly"))},
        {msg::keysPermissionsMissing,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgKeyPermissionsMissing")).arg(r.text("permission")); }},
        {msg::keysAccountGuarded,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgAccountGuarded")).arg(r.text("label")); }},
        {msg::restrictionStarted,
         [](const Reader& r) {
             // lossReason both checks the reason and picks the wording; only the loss wording also
             // needs today's loss and the limit.
             if (r.lossReason()) {
                 return r.t.text(QT_TRID_NOOP("msgRestrictionStartedLoss"))
                     .arg(r.money("today"), r.money("limit"), r.utcMinute("until"));
             }
             return r.t.text(QT_TRID_NOOP("msgRestrictionStartedBreak")).arg(r.utcMinute("until"));
         }},
        {msg::restrictionExtended,
         [](const Reader& r) {
             if (r.lossReason()) {
                 return r.t.text(QT_TRID_NOOP("msgRestrictionExtendedLoss"))
                     .arg(r.money("today"), r.money("limit"), r.utcMinute("until"));
             }
             return r.t.text(QT_TRID_NOOP("msgRestrictionExtendedBreak")).arg(r.utcMinute("until"));
         }},
        {msg::restrictionEnded,
         [](const Reader& r) {
             return r.lossReason() ? r.t.text(QT_TRID_NOOP("msgRestrictionEndedLoss"))
                                   : r.t.text(QT_TRID_NOOP("msgRestrictionEndedBreak"));
         }},
        {msg::restrictionLeftRunning,
         [](const Reader& r) {
             // The result is discarded. The call only makes sure the reason is dailyLoss or break,
             // throwing Missing otherwise, because one pattern serves both.
             r.lossReason();
             return r.t.text(QT_TRID_NOOP("msgRestrictionLeftRunning")).arg(r.utcMinute("until"));
         }},
        {msg::restrictionOrderCancelled,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgRestrictionOrderCancelled")).arg(r.text("orderId"), r.text("symbol"), r.qty("rest"));
         }},
        {msg::restrictionLegCut,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgRestrictionLegCut"))
                 .arg(r.text("symbol"), r.qty("size"), r.qty("base"), r.qty("cut"));
         }},
        {msg::dailyLossWarning,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgDailyLossWarning"))
                 .arg(r.money("today"), r.integer("percent") + u'%', r.money("limit"));
         }},
        {msg::limitsPendingApplied, plain(QT_TRID_NOOP("msgLimitsPendingApplied"))},
        {msg::exchangeRefused, plain(QT_TRID_NOOP("msgExchangeRefused"))},

        {msg::failureUnknown, plain(QT_TRID_NOOP("msgFailureUnknown"))},
        // The request path is for the diagnostic log; the user reads what the exchange said.
        {msg::failureExchange, [](const Reader& r) { return r.nested("error"); }},
        {msg::failureSecretStore,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgFailureSecretStore")).arg(r.text("detail")); }},

        // Refusals the user can act on are advice: what is wrong and what to do next.
        {msg::exchangeKeyNotFound, plain(QT_TRID_NOOP("msgKeyNotFound"))},
        {msg::exchangeSecretMismatch, plain(QT_TRID_NOOP("msgSecretMismatch"))},
        {msg::exchangePermissionMissing, plain(QT_TRID_NOOP("msgPermissionMissing"))},
        {msg::exchangeIpNotAllowed, plain(QT_TRID_NOOP("msgIpNotAllowed"))},
        {msg::exchangeKeyExpired, plain(QT_TRID_NOOP("msgKeyExpired"))},
        {msg::exchangeClockOutOfSync, plain(QT_TRID_NOOP("msgClockOutOfSync"))},
        {msg::exchangeRateLimited, plain(QT_TRID_NOOP("msgRateLimited"))},
        {msg::exchangeRefusal,
         [](const Reader& r) {
             // The exchange's own text is trimmed; the return code is printed as a plain integer.
             return r.t.text(QT_TRID_NOOP("msgRefusal")).arg(r.text("text").trimmed(), r.integer("retCode"));
         }},
        {msg::exchangeSiteRefusesAddress, plain(QT_TRID_NOOP("msgSiteRefusesAddress"))},
        {msg::exchangeHttpError,
         [](const Reader& r) {
             // The body is read directly, not through Reader, so an absent or blank body falls
             // back to the status-only pattern instead of throwing Missing.
             if (const auto body = r.m.text("text"); body && !QString::fromStdString(*body).trimmed().isEmpty()) {
                 return r.t.text(QT_TRID_NOOP("msgHttpErrorText"))
                     .arg(r.integer("httpStatus"), fromStd(*body).trimmed());
             }
             return r.t.text(QT_TRID_NOOP("msgHttpError")).arg(r.integer("httpStatus"));
         }},
        {msg::exchangeRedirect,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgRedirect")).arg(r.text("target")); }},
        {msg::exchangeAuthFailure, withFailure(QT_TRID_NOOP("msgAuthFailure"), "error")},
        {msg::exchangeNoKey, plain(QT_TRID_NOOP("msgNoKey"))},
        {msg::exchangeClientClosed, plain(QT_TRID_NOOP("msgClientClosed"))},
        {msg::exchangeTimeout,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgTimeout")).arg(r.seconds("timeout")); }},
        {msg::exchangeAnswerTooLarge,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgAnswerTooLarge")).arg(r.integer("mebibytes")); }},
        {msg::exchangeAnswerTooDeep,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgAnswerTooDeep")).arg(r.integer("depth")); }},
        {msg::exchangeBadAnswer, plain(QT_TRID_NOOP("msgBadAnswer"))},
        {msg::exchangeTooManyPages,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgTooManyPages")).arg(r.integer("pages")); }},
        {msg::exchangeKeyCheckFailed, plain(QT_TRID_NOOP("msgKeyCheckFailed"))},
        {msg::exchangeAmendNotSmaller, plain(QT_TRID_NOOP("msgAmendNotSmaller"))},
        {msg::streamLoginRefused,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgStreamLoginRefused")).arg(r.text("text").trimmed()); }},
        {msg::streamSubscribeRefused,
         [](const Reader& r) {
             return r.t.text(QT_TRID_NOOP("msgStreamSubscribeRefused")).arg(r.text("text").trimmed());
         }},
        {msg::streamFailed, withFailure(QT_TRID_NOOP("msgStreamFailed"))},
        {msg::streamConnectTimeout,
         [](const Reader& r) { return r.t.text(QT_TRID_NOOP("msgStreamConnectTimeout")).arg(r.seconds("timeout")); }},
        {msg::streamClosedByExchange, plain(QT_TRID_NOOP("msgStreamClosedByExchange"))},
        {msg::streamLoginUnanswered, plain(QT_TRID_NOOP("msgStreamLoginUnanswered"))},
        {msg::streamSilent, plain(QT_TRID_NOOP("msgStreamSilent"))},
    };
    return table;
}

// Throws Missing when the message cannot be made in the language.
QString render(const Message& message, const L& texts) {
    // Words held as they are (a foreign failure's own text) read the same in every language.
    if (message.code == msg::text) return Reader{message, texts}.text("text");
    const auto& table = renderers();
    const auto it = table.find(message.code);
    // A code with no renderer throws Missing, which messageText turns into the stored fallback.
    if (it == table.end()) throw Missing{};
    return it->second(Reader{message, texts});
}

}  // namespace

QString messageMoney(const Decimal& amount) {
    // The unit is always USDT, joined by a no-break space; grouping inside the amount is left to
    // formatMoney.
    return formatMoney(amount) + kNoBreakSpace + QStringLiteral("USDT");
}

QString messageQuantity(const Decimal& amount, const QString& coin) {
    // An empty coin leaves just the number, with no trailing space.
    if (coin.isEmpty()) return formatQty(amount);
    return formatQty(amount) + kNoBreakSpace + coin;
}

QString messageText(const Message& message, const L& texts, const QString& storedText) {
    // Only Missing is caught; any other exception from rendering or formatting reaches the caller.
    try {
        return render(message, texts);
    } catch (const Missing&) {
        // The caller's stored text wins over the Russian sentence made from the message; an empty
        // stored text counts as not given.
        if (!storedText.isEmpty()) return storedText;
        return QString::fromStdString(russianText(message));
    }
}

QString messageText(const Message& message, const QString& languageCode, const QString& storedText) {
    // The catalogue is looked up before the other overload's try block runs, so an exception from
    // lookupL reaches the caller instead of becoming a fallback.
    return messageText(message, lookupL(languageCode), storedText);
}

}  // namespace veltrane::ui
