/*
 * Renders a Message as a Russian sentence. renderRussian looks up a lambda for the message's code
 * in a static table and runs it on a Reader. The Reader's accessors check each value's name and
 * type and format it, throwing Missing when a value is absent or of another type. renderRussian
 * turns that into none, and russianText falls back to the code itself. Nested messages go through
 * the same path recursively, so an inner message that cannot render makes the outer one fail too.
 */
#include "domain/messages/russian_text.h"

#include "domain/messages/key_messages.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

#include "domain/engine/engine_format.h"
#include "domain/messages/message_catalogue.h"

namespace veltrane {

namespace {

using engine_format::formatMoney;

// A value the sentence needs is missing: the message cannot be rendered.
struct Missing {};

// Reads the values of one message for a sentence. It holds a reference, so it must not outlive the
// message. Each accessor throws Missing instead of returning an empty text, so a sentence is
// produced whole or not at all.
struct Reader {
    const Message& m;

    // By reference: a sentence reads the symbol and the cause several times.
    const std::string& text(std::string_view name) const {
        const MessageArg* a = m.find(name);
        // A value stored under that name with another type counts as missing: a money amount
        // stored as text, for example, makes the sentence fail.
        if (!a || a->type != ArgType::text) throw Missing{};
        return a->text;
    }
    std::string money(std::string_view name) const {
        const MessageArg* a = m.find(name);
        if (!a || a->type != ArgType::money) throw Missing{};
        return formatMoney(a->number);
    }
    // The quantity (already at its step's precision) and the message's coin.
    std::string qty(std::string_view name) const {
        const MessageArg* a = m.find(name);
        if (!a || a->type != ArgType::quantity) throw Missing{};
        std::string out = engine_format::_trim(a->number.toString());
        out += ' ';
        // The coin is read as a text value of the same message, so a quantity in a message without
        // "coin" makes the whole sentence missing.
        out += text("coin");
        return out;
    }
    std::string percent(std::string_view name) const {
        const MessageArg* a = m.find(name);
        if (!a || a->type != ArgType::percent) throw Missing{};
        return engine_format::percentText(a->number);
    }
    std::string integer(std::string_view name) const {
        const MessageArg* a = m.find(name);
        if (!a || a->type != ArgType::integer) throw Missing{};
        return std::to_string(a->integer);
    }
    std::string seconds(std::string_view name) const {
        const MessageArg* a = m.find(name);
        if (!a || a->type != ArgType::duration) throw Missing{};
        // Seconds from milliseconds through secondsText: 1500 gives "1.5s".
        return secondsText(a->integer);
    }
    std::string nested(std::string_view name) const {
        const Message* inner = m.nested(name);
        if (!inner) throw Missing{};
        // The inner message is rendered by the same entry point, so an inner message with an
        // unknown code or a missing value fails the outer sentence as well.
        auto text = renderRussian(*inner);
        if (!text) throw Missing{};
        return *text;
    }
};

// Removes spaces, tabs, carriage returns and line feeds from both ends. Empty or all-blank input
// gives an empty string, and "  timeout\n" becomes "timeout".
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The spaced dash that joins a sentence's head to what was done.
constexpr const char* kDash = " — ";

std::string orderHead(const Reader& r) {
    // The cause chooses which money values the head reads, and only those are read, so the others
    // may be absent. Four causes are accepted, raisesCutPosition among them. Any other cause
    // throws Missing, and the message is not rendered.
    const std::string& cause = r.text("cause");
    std::string head = "Ордер " + r.text("symbol") + " на " + r.money("value");
    if (cause == "entry") {
        head += " больше лимита входа " + r.money("entryLimit");
    } else if (cause == "raisesPosition") {
        head += " поднимет позицию до " + r.money("resulting") + " при лимите объёма " + r.money("positionLimit");
    } else if (cause == "raisesCutPosition") {
        head += " поднимет позицию после сокращения до " + r.money("resulting") + " при лимите объёма " +
                r.money("positionLimit");
    } else if (cause == "opensPosition") {
        head += " откроет позицию сверх лимита объёма " + r.money("positionLimit");
    } else {
        throw Missing{};
    }
    // The head ends with the dash so that each renderer can append its action directly.
    return head + kDash;
}

// The other limit is named only when the leg is over both.
std::string positionHead(const Reader& r) {
    // Cause "position" reads value and positionLimit, and cause "entry" reads entryValue and
    // entryLimit. Any other cause throws Missing.
    const std::string& cause = r.text("cause");
    if (cause == "position") {
        std::string h = "Позиция " + r.text("symbol") + " " + r.money("value") + " больше лимита объёма " +
                        r.money("positionLimit");
        // Presence alone decides whether the parenthesis is added. An entryLimit that is present
        // but not stored as money still throws Missing from money and fails the sentence.
        if (r.m.has("entryLimit")) h += " (вход тоже больше лимита входа " + r.money("entryLimit") + ")";
        return h + kDash;
    }
    if (cause == "entry") {
        std::string h = "Вход по " + r.text("symbol") + " " + r.money("entryValue") + " больше лимита входа " +
                        r.money("entryLimit");
        if (r.m.has("positionLimit")) h += " (позиция тоже больше лимита объёма " + r.money("positionLimit") + ")";
        // The entry form ends with a clause saying the market order could not be caught in time,
        // followed by a comma instead of the dash, so the action continues the same sentence.
        return h + " — рыночный ордер перехватить не успели, ";
    }
    throw Missing{};
}

// The exchange's words come first, then the code: text "invalid key" with retCode 10003 gives
// "invalid key (retCode 10003)".
std::string retCodeText(const Reader& r) { return r.text("text") + " (retCode " + r.integer("retCode") + ")"; }
// Appended to the refusals that point at the key or its rights.
const char* const kCheckKey = " — проверьте API-ключ и его права";

// The status is required and the body text is optional: 502 with no text gives "HTTP 502", and
// with text "bad gateway" it gives "HTTP 502: bad gateway".
std::string httpText(const Reader& r) {
    std::string text = "HTTP " + r.integer("httpStatus");
    if (r.m.has("text")) text += ": " + r.text("text");
    return text;
}

std::string limitName(const std::string& key) {
    // Any key other than the daily loss key and the entry key is named as the position limit,
    // including keys it does not recognise.
    if (key == "maxDailyLoss") return "дневной лимит убытка";
    return key == "maxEntryValue" ? "лимит входа" : "лимит объёма";
}

// An instant given as milliseconds since the epoch, in UTC to the minute: "2026-03-05 00:00 UTC".
std::string utcMinuteText(const Reader& r, std::string_view name) {
    // For example, 90061000 ms is one day plus 3661 s, so the day is 1970-01-02 and the time of
    // day floors to 61 minutes, printing "1970-01-02 01:01 UTC". Seconds are dropped.
    const MessageArg* a = r.m.find(name);
    if (!a || a->type != ArgType::integer) throw Missing{};
    using namespace std::chrono;
    const sys_time<milliseconds> t{milliseconds{a->integer}};
    // floor is used rather than a truncating cast, so an instant before the epoch lands on the
    // start of its own day and the time of day stays non-negative.
    const auto dayStart = floor<days>(t);
    const year_month_day ymd{dayStart};
    const hh_mm_ss<minutes> hm{floor<minutes>(t - dayStart)};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d UTC", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hm.hours().count()),
                  static_cast<int>(hm.minutes().count()));
    return buf;
}

bool lossReason(const Reader& r) {
    // Only "dailyLoss" and "break" are accepted, and anything else throws Missing. True means the
    // loss form, so callers read today and limit only in that case.
    const std::string& reason = r.text("reason");
    if (reason != "dailyLoss" && reason != "break") throw Missing{};
    return reason == "dailyLoss";
}

// How long, in whole seconds below a minute, in whole minutes below an hour, else hours and
// minutes: "40 с", "5 мин", "2 ч 5 мин".
std::string spanText(const Reader& r, std::string_view name) {
    const MessageArg* a = r.m.find(name);
    if (!a || a->type != ArgType::duration) throw Missing{};
    // Each unit is whole, by integer division that drops the remainder: 125000 ms is 125 s, which
    // is 2 minutes and prints "2 мин". 7500000 ms is 125 minutes and prints "2 ч 5 мин".
    const long long seconds = a->integer / 1000;
    if (seconds < 60) return std::to_string(seconds) + " с";
    const long long minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " мин";
    std::string text = std::to_string(minutes / 60) + " ч";
    // Whole hours print without minutes: 7200000 ms gives "2 ч".
    if (minutes % 60 != 0) text += " " + std::to_string(minutes % 60) + " мин";
    return text;
}

// "×12 за 5 мин" once an outage counted more than its first failure.
std::string repeatsText(const Reader& r) {
    // Returns nothing when the outage was not counted. Once "repeats" is present, "over" must be a
    // duration too, or the sentence fails.
    if (!r.m.has("repeats")) return {};
    return "×" + r.integer("repeats") + " за " + spanText(r, "over");
}

using Render = std::function<std::string(const Reader&)>;

// Built once on first use. Each key is a msg constant, and each lambda builds the whole sentence
// from a Reader. A code missing from this table renders as none.
const std::map<std::string_view, Render>& renderers() {
    static const std::map<std::string_view, Render> table = {
        {msg::orderShrunk,
         [](const Reader& r) {
             // Each quantity also reads "coin", so an order message without it fails as a whole.
             return orderHead(r) + "уменьшаю ордер до " + r.money("newValue") + " (" + r.qty("newQty") + " вместо " +
                    r.qty("oldQty") + ")";
         }},
        {msg::orderCancelled, [](const Reader& r) { return orderHead(r) + "снимаю ордер (" + r.qty("rest") + ")"; }},
        {msg::orderCancelledBelowMinLot,
         [](const Reader& r) {
             return orderHead(r) + "разрешённый размер меньше минимального лота " + r.qty("minLot") +
                    ", снимаю ордер (" + r.qty("rest") + ")";
         }},
        {msg::orderCancelledAlreadyFilled,
         [](const Reader& r) {
             return orderHead(r) + "уже исполнено " + r.qty("filled") +
                    ", уменьшить нельзя, снимаю неисполненный остаток (" + r.qty("rest") + ")";
         }},
        {msg::positionReduced,
         [](const Reader& r) {
             return positionHead(r) + "сокращаю на " + r.money("cutValue") + " (" + r.qty("cut") + ")";
         }},
        {msg::positionReducedAtMinLot,
         [](const Reader& r) {
             return positionHead(r) + "сокращаю на " + r.money("cutValue") + " (" + r.qty("cut") +
                    ", минимальный лот)";
         }},
        {msg::positionClosedWhole,
         [](const Reader& r) {
             return positionHead(r) + "остаток был бы меньше минимального лота " + r.qty("minLot") +
                    ", закрываю позицию целиком на " + r.money("cutValue") + " (" + r.qty("cut") + ")";
         }},

        {msg::skipPositionNoValue,
         [](const Reader& r) { return "Позиция " + r.text("symbol") + ": нет ни notional, ни цены — пропускаю"; }},
        {msg::skipPositionWithinTolerance,
         [](const Reader& r) {
             return "Позиция " + r.text("symbol") + " " + r.money("value") + " в пределах допуска " +
                    r.percent("tolerance") + " от лимита " + r.money("positionLimit") + " — не трогаю";
         }},
        {msg::skipEntryWithinTolerance,
         [](const Reader& r) {
             return "Вход по " + r.text("symbol") + " " + r.money("entryValue") + " в пределах допуска " +
                    r.percent("tolerance") + " от лимита входа " + r.money("entryLimit") + " — не трогаю";
         }},
        {msg::skipPositionNoRules,
         [](const Reader& r) {
             return "Нет торговых правил по " + r.text("symbol") +
                    " (qtyStep/minOrderQty) — сокращение пропущено, чтобы не отправить ордер, который биржа "
                    "отклонит";
         }},
        {msg::skipOrderReduces,
         [](const Reader& r) {
             return "Ордер " + r.text("orderId") + " по " + r.text("symbol") + " уменьшает позицию — не трогаю";
         }},
        {msg::skipOrderNoPrice,
         [](const Reader& r) {
             return "Ордер " + r.text("orderId") + " по " + r.text("symbol") +
                    ": не знаю цену (рыночный ордер без позиции и без последней цены) — пропускаю";
         }},
        {msg::skipOrderWithinTolerance,
         [](const Reader& r) {
             // Unlike the position form, this sentence names no limit, so only value and tolerance
             // are read.
             return "Ордер " + r.text("orderId") + " по " + r.text("symbol") + " " + r.money("value") +
                    " в пределах допуска " + r.percent("tolerance") + " от лимита — не трогаю";
         }},
        {msg::skipOrderNoRules,
         [](const Reader& r) {
             return "Нет торговых правил по " + r.text("symbol") + " (qtyStep/minOrderQty) — ордер " +
                    r.text("orderId") + " пропущен";
         }},

        {msg::actionFailed,
         [](const Reader& r) { return r.nested("action") + " — не удалось: " + trimmed(r.nested("reason")); }},
        {msg::actionOutcomeUnknown,
         [](const Reader& r) {
             // Only the reason is trimmed; the action is used as rendered.
             return r.nested("action") + " — связь потеряна, результат неизвестен, проверяю: " +
                    trimmed(r.nested("reason"));
         }},
        {msg::actionFilledFirst,
         [](const Reader& r) { return r.nested("action") + " — ордер уже исполнился, дальше работает лимит позиции"; }},
        {msg::actionThrew, [](const Reader& r) { return r.text("symbol") + ": " + r.nested("failure"); }},
        {msg::engineFailed, [](const Reader& r) { return "Движок лимитов: " + r.nested("failure"); }},
        {msg::connectFailed, [](const Reader& r) { return "Подключение не удалось: " + r.nested("failure"); }},
        {msg::pollFailed, [](const Reader& r) { return "Опрос биржи: " + r.nested("failure"); }},
        {msg::positionStreamFailed, [](const Reader& r) { return "Поток позиций: " + r.nested("failure"); }},
        {msg::orderStreamFailed, [](const Reader& r) { return "Поток ордеров: " + r.nested("failure"); }},
        {msg::statusStreamFailed, [](const Reader& r) { return "Поток статуса: " + r.nested("failure"); }},
        // Stored in English since the first version; kept as it is stored.
        {msg::accountChanged,
         [](const Reader&) {
             return std::string(
                 "API keys now point to a different account — previous history, P&L and snapshots were cleared");
         }},
        {msg::limitsUnreadable,
         [](const Reader& r) {
             // Every text value is listed in stored order, whatever its name, and values of other
             // types are skipped. With no text value at all, the sentence has nothing to name and
             // fails.
             std::string named;
             for (const MessageArg& a : r.m.args) {
                 if (a.type != ArgType::text) continue;
                 if (!named.empty()) named += "; ";
                 // Each part pairs limitName's words with the stored key and the stored text, and
                 // parts are separated by "; ".
                 named += limitName(a.name) + " (" + a.name + ") = " + a.text;
             }
             if (named.empty()) throw Missing{};
             return "Сохранённый лимит не читается как число: " + named +
                    " — лимит не действует, задайте лимиты заново";
         }},
        {msg::keysNotSaved, [](const Reader& r) { return "Не удалось сохранить ключи: " + r.nested("failure"); }},
        {msg::keysReadOnly,
         [](const Reader&) {
             return std::string("API-ключ только для чтения — защита не сможет отменять ордера и сокращать позиции; "
                                "создайте ключ с правом записи (Orders и Positions для контрактов)");
         }},
        {msg::keysPermissionsMissing,
         [](const Reader& r) {
             return "у API-ключа нет прав для контрактов: " + r.text("permission") +
                    " — включите их в настройках ключа на бирже";
         }},
        {msg::keysAccountGuarded,
         [](const Reader& r) {
             return "этот биржевой аккаунт уже защищает карточка «" + r.text("label") +
                    "» — одному аккаунту биржи одна карточка";
         }},
        {msg::exchangeRefused, [](const Reader&) { return std::string("отказ биржи"); }},
        {msg::linkLost,
         [](const Reader& r) {
             // The failure is required and trimmed. The count is added in parentheses only when
             // repeatsText returns one.
             std::string text = "Нет связи с биржей, защита не работает: " + trimmed(r.nested("failure"));
             if (const std::string repeats = repeatsText(r); !repeats.empty()) text += " (" + repeats + ")";
             return text;
         }},
        {msg::linkRestored,
         [](const Reader& r) {
             // downFor is required, so a restored line without it fails even when it carries a
             // count.
             std::string text = "Связь с биржей восстановлена, защита снова работает; перерыв " + spanText(r, "downFor");
             if (const std::string repeats = repeatsText(r); !repeats.empty()) text += " (сбоев " + repeats + ")";
             return text;
         }},

        {msg::restrictionStarted,
         [](const Reader& r) {
             // For a break, today and limit are never read, so a break message needs only reason
             // and until.
             if (lossReason(r)) {
                 return "Сегодня " + r.money("today") + ": дневной лимит убытка " + r.money("limit") +
                        " достигнут — ограничение до " + utcMinuteText(r, "until") +
                        ": только закрытие, новые входы снимаются";
             }
             return "Перерыв — ограничение до " + utcMinuteText(r, "until") + ": только закрытие, новые входы снимаются";
         }},
        {msg::restrictionExtended,
         [](const Reader& r) {
             if (lossReason(r)) {
                 return "Сегодня " + r.money("today") + ": дневной лимит убытка " + r.money("limit") +
                        " достигнут — ограничение теперь до " + utcMinuteText(r, "until");
             }
             return "Перерыв продлён — ограничение до " + utcMinuteText(r, "until");
         }},
        {msg::restrictionEnded,
         [](const Reader& r) {
             // Only the reason is read, and it still has to be one of the two accepted values.
             return std::string(lossReason(r) ? "Новый день — ограничение по дневному убытку снято, входы снова разрешены"
                                              : "Перерыв закончился — входы снова разрешены");
         }},
        {msg::restrictionLeftRunning,
         [](const Reader& r) {
             // Called only to check the reason. The result is discarded, but an unknown reason
             // still throws Missing and fails the line.
             lossReason(r);
             return "Программа закрыта при ограничении до " + utcMinuteText(r, "until") +
                    " — при следующем запуске оно продолжится";
         }},
        {msg::restrictionOrderCancelled,
         [](const Reader& r) {
             return "Ограничение до смены дня — снимаю ордер на вход " + r.text("orderId") + " по " + r.text("symbol") +
                    " (" + r.qty("rest") + ")";
         }},
        {msg::restrictionLegCut,
         [](const Reader& r) {
             // All three quantities share the message's coin.
             return "Ограничение до смены дня — позиция " + r.text("symbol") + " выросла до " + r.qty("size") + " (было " +
                    r.qty("base") + "), сокращаю на " + r.qty("cut");
         }},
        {msg::dailyLossWarning,
         [](const Reader& r) {
             // percent is an integer value, not a percent-typed one, so it prints as plain digits
             // followed by the sign.
             return "Сегодня " + r.money("today") + ": " + r.integer("percent") + "% дневного лимита убытка " +
                    r.money("limit");
         }},
        {msg::limitsPendingApplied,
         [](const Reader&) { return std::string("Новый день — отложенное ослабление лимитов применено"); }},

        {msg::text, [](const Reader& r) { return r.text("text"); }},
        {msg::failureUnknown, [](const Reader&) { return std::string("неизвестная ошибка"); }},
        {msg::failureExchange,
         [](const Reader& r) { return "BybitException: " + r.nested("error") + " [" + r.text("path") + "]"; }},
        {msg::failureSecretStore,
         [](const Reader& r) { return "Системное хранилище ключей недоступно: " + r.text("detail"); }},

        {msg::exchangeKeyNotFound, [](const Reader& r) { return retCodeText(r) + kCheckKey; }},
        {msg::exchangeSecretMismatch, [](const Reader& r) { return retCodeText(r) + kCheckKey; }},
        {msg::exchangePermissionMissing, [](const Reader& r) { return retCodeText(r) + kCheckKey; }},
        {msg::exchangeIpNotAllowed, [](const Reader& r) { return retCodeText(r) + kCheckKey; }},
        {msg::exchangeKeyExpired, [](const Reader& r) { return retCodeText(r) + kCheckKey; }},
        {msg::exchangeClockOutOfSync, [](const Reader& r) { return retCodeText(r); }},
        {msg::exchangeRateLimited,
         [](const Reader& r) { return r.m.has("retCode") ? retCodeText(r) : httpText(r); }},
        {msg::exchangeRefusal, [](const Reader& r) { return retCodeText(r); }},
        // The exchange answers 403 to addresses of countries it does not serve from the host asked,
        // whatever the keys.
        {msg::exchangeSiteRefusesAddress,
         [](const Reader&) {
             // A fixed sentence: the httpStatus and text the catalogue declares are not read.
             return std::string(
                 "биржа отказала в доступе (HTTP 403): этот сайт биржи не обслуживает адрес, с которого идёт "
                 "подключение. Выберите в разделе API-ключей сайт, на котором создан аккаунт");
         }},
        {msg::exchangeHttpError, [](const Reader& r) { return httpText(r); }},
        {msg::exchangeRedirect,
         [](const Reader& r) { return "the exchange answered with a redirect to " + r.text("target") + " — refused"; }},
        {msg::exchangeAuthFailure, [](const Reader& r) { return r.nested("error") + kCheckKey; }},
        {msg::exchangeNoKey, [](const Reader&) { return std::string("API-ключ не задан"); }},
        {msg::exchangeClientClosed, [](const Reader&) { return std::string("клиент закрыт"); }},
        {msg::exchangeTimeout, [](const Reader& r) { return "таймаут " + r.seconds("timeout"); }},
        {msg::exchangeAnswerTooLarge,
         [](const Reader& r) { return "ответ биржи больше " + r.integer("mebibytes") + " МиБ"; }},
        {msg::exchangeAnswerTooDeep,
         [](const Reader& r) { return "битый ответ биржи: вложенность JSON глубже " + r.integer("depth"); }},
        {msg::exchangeBadAnswer, [](const Reader&) { return std::string("битый ответ биржи"); }},
        {msg::exchangeTooManyPages,
         [](const Reader& r) {
             return "список не поместился в " + r.integer("pages") + " страниц — снимок мог оказаться неполным";
         }},
        {msg::exchangeKeyCheckFailed, [](const Reader&) { return std::string("проверка ключей не прошла"); }},
        {msg::exchangeAmendNotSmaller,
         [](const Reader&) { return std::string("amend отклонён: новый размер не меньше текущего"); }},
        {msg::streamLoginRefused, [](const Reader& r) { return "WS: " + r.text("text"); }},
        {msg::streamSubscribeRefused,
         [](const Reader& r) { return "WS: подписка отклонена (" + r.text("text") + ")"; }},
        {msg::streamFailed, [](const Reader& r) { return "WS: " + r.nested("failure"); }},
        {msg::streamConnectTimeout,
         [](const Reader& r) {
             // The value is read directly instead of through seconds, because the unit has to be
             // dropped before the Russian one is added.
             const MessageArg* a = r.m.find("timeout");
             if (!a || a->type != ArgType::duration) throw Missing{};
             // Whole seconds, as "за 15 с" has always read.
             std::string s = secondsText(a->integer);
             // Removes the trailing "s" that secondsText appends: 15000 ms gives "15s", then "15",
             // then "за 15 с". A fraction survives, so 1500 ms reads "1.5 с".
             s.pop_back();
             return "не удалось подключиться за " + s + " с";
         }},
        {msg::streamClosedByExchange, [](const Reader&) { return std::string("соединение закрыто биржей"); }},
        {msg::streamLoginUnanswered, [](const Reader&) { return std::string("вход в поток без ответа"); }},
        {msg::streamSilent, [](const Reader&) { return std::string("биржа не отвечает"); }},
    };
    return table;
}

}  // namespace

// An unknown code gives none before any value is read. Only Missing is caught, so any other
// exception from a renderer passes to the caller.
std::optional<std::string> renderRussian(const Message& message) {
    const auto& table = renderers();
    const auto it = table.find(message.code);
    if (it == table.end()) return std::nullopt;
    try {
        return it->second(Reader{message});
    } catch (const Missing&) {
        return std::nullopt;
    }
}

// Falls back to the id itself, so an unknown or incomplete message still shows something, for
// example "order.shrunk" when its coin is missing.
std::string russianText(const Message& message) { return renderRussian(message).value_or(message.code); }

// Prints whole seconds, then the milliseconds as a fraction with trailing zeros removed, then "s":
// 2000 gives "2s", 1500 gives "1.5s", and 1050 gives "1.05s".
std::string secondsText(long long milliseconds) {
    std::string text = std::to_string(milliseconds / 1000);
    if (const auto rest = milliseconds % 1000; rest != 0) {
        // Adding 1000 keeps the leading zeros before substr drops the 1: a remainder of 50 becomes
        // "1050", then "050", then "05" once the trailing zero is stripped.
        std::string fraction = std::to_string(1000 + rest).substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return text + "s";
}

}  // namespace veltrane
