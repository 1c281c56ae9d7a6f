/*
 * Pins the Russian sentence for every message code. Each case builds a Message from a code and
 * typed arguments (text, money, quantity, percent, integer, duration or a nested message), and
 * renderRussian must return the stored text. The same cases are round-tripped through flattenArgs
 * and unflattenArgs, the form a journal keeps, and must render the same. Their codes, nested ones
 * included, must cover knownMessageCodes. Further tests check that unknown codes and missing or
 * mistyped values render nothing, that stored values which do not parse give no message, and that
 * engine actions and skips carry typed data rendering to their own text.
 */
#include <gtest/gtest.h>

#include <set>

#include "../engine/engine_test_util.h"
#include "domain/engine/limit_engine.h"
#include "domain/messages/key_messages.h"
#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

using namespace veltrane;
using namespace veltrane::testutil;

namespace {

// Short builders: m wraps a code in a Message with no arguments, and d parses a decimal string.
Message m(std::string_view code) { return Message(std::string(code)); }
Decimal d(const char* text) { return Decimal::fromString(text); }

// Order head values as the engine adds them.
Message orderEntry(std::string_view code, const char* value, const char* entryLimit) {
    // Head for an entry-limit breach. Cause "entry" needs entryLimit, since the renderer declines
    // a cause whose limit is absent, as the orderCancelled check further down shows.
    return m(code).withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "entry").withMoney("value", d(value)).withMoney("entryLimit", d(entryLimit));
}
// Head for an order that raises an existing position: value is the order and resulting the
// position after it, both measured against positionLimit.
Message orderRaises(std::string_view code, const char* value, const char* resulting, const char* positionLimit) {
    return m(code)
        .withText("symbol", "BTCUSDT")
        .withText("coin", "BTC")
        .withText("cause", "raisesPosition")
        .withMoney("value", d(value))
        .withMoney("resulting", d(resulting))
        .withMoney("positionLimit", d(positionLimit));
}
// Head for an order that would open a position over positionLimit; unlike the raise head, it
// carries no resulting value.
Message orderOpens(std::string_view code, const char* value, const char* positionLimit) {
    return m(code).withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "opensPosition").withMoney("value", d(value)).withMoney("positionLimit", d(positionLimit));
}
// Head for a leg breaching P. symbol and coin are parameters because the minimum-lot case uses
// ETH.
Message legOverP(std::string_view code, const char* symbol, const char* coin, const char* value, const char* limit) {
    return m(code).withText("symbol", symbol).withText("coin", coin).withText("cause", "position").withMoney("value", d(value)).withMoney("positionLimit", d(limit));
}
// Head for a filled entry breaching E. The amount is named entryValue here, not value as in the
// order heads.
Message entryOverE(std::string_view code, const char* value, const char* limit) {
    return m(code).withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "entry").withMoney("entryValue", d(value)).withMoney("entryLimit", d(limit));
}
// An exchange refusal: the integer retCode and the exchange's own text, which the sentence quotes
// verbatim.
Message refusal(std::string_view code, long long retCode, const char* text) {
    return m(code).withInteger("retCode", retCode).withText("text", text);
}
// Nests another message under "failure"; the outer code supplies the prefix and the inner one
// renders after it.
Message failure(std::string_view code, Message inner) { return m(code).withMessage("failure", std::move(inner)); }

// name labels the SCOPED_TRACE, and russian is the exact expected output, spacing and dashes
// included.
struct Case {
    const char* name;
    Message message;
    std::string russian;
};

// Every sentence the program writes, from the stored texts the engine, runtime and adapter tests
// (and the worked examples) assert.
std::vector<Case> cases() {
    std::vector<Case> c;
    // Orders.
    c.push_back({"worked example: entry shrunk",
                 orderEntry(msg::orderShrunk, "1500", "1000").withMoney("newValue", d("990")).withQuantity("newQty", d("0.033")).withQuantity("oldQty", d("0.05")),
                 "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 990.00 $ (0.033 BTC "
                 "вместо 0.05 BTC)"});
    // The cancel sentence needs only the rest quantity; no new value or quantity is given.
    c.push_back({"entry cancelled under the cancel policy", orderEntry(msg::orderCancelled, "1500", "1000").withQuantity("rest", d("0.05")),
                 "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — снимаю ордер (0.05 BTC)"});
    c.push_back({"open over the limit, shrunk",
                 orderOpens(msg::orderShrunk, "1500", "1000").withMoney("newValue", d("990")).withQuantity("newQty", d("0.033")).withQuantity("oldQty", d("0.05")),
                 "Ордер BTCUSDT на 1 500.00 $ откроет позицию сверх лимита объёма 1 000.00 $ — уменьшаю ордер до "
                 "990.00 $ (0.033 BTC вместо 0.05 BTC)"});
    // The order price is 1500 / 0.05 = 30000, so newValue 390 matches the new 0.013 BTC.
    c.push_back({"raise over the limit, shrunk",
                 orderRaises(msg::orderShrunk, "1500", "2100", "1000").withMoney("newValue", d("390")).withQuantity("newQty", d("0.013")).withQuantity("oldQty", d("0.05")),
                 "Ордер BTCUSDT на 1 500.00 $ поднимет позицию до 2 100.00 $ при лимите объёма 1 000.00 $ — уменьшаю "
                 "ордер до 390.00 $ (0.013 BTC вместо 0.05 BTC)"});
    // minLot and rest are both quantities and print with the coin.
    c.push_back({"raise with no room: below the minimum lot",
                 orderRaises(msg::orderCancelledBelowMinLot, "300", "1500", "1000").withQuantity("minLot", d("0.001")).withQuantity("rest", d("0.01")),
                 "Ордер BTCUSDT на 300.00 $ поднимет позицию до 1 500.00 $ при лимите объёма 1 000.00 $ — разрешённый "
                 "размер меньше минимального лота 0.001 BTC, снимаю ордер (0.01 BTC)"});
    // filled 0.04 plus rest 0.01 make up the 0.05 order, and only the rest is cancelled.
    c.push_back({"allowed total at or below the filled part",
                 orderEntry(msg::orderCancelledAlreadyFilled, "1500", "1000").withQuantity("filled", d("0.04")).withQuantity("rest", d("0.01")),
                 "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уже исполнено 0.04 BTC, уменьшить "
                 "нельзя, снимаю неисполненный остаток (0.01 BTC)"});
    // Money is rounded for display, so 999.99999999999999999 prints as 1 000.00. The quantity is
    // given already cut to 8 places and prints as is.
    c.push_back({"step 0: the quotient at 8 places, money exact",
                 orderEntry(msg::orderShrunk, "1500", "1000").withMoney("newValue", d("999.99999999999999999")).withQuantity("newQty", d("0.03333333")).withQuantity("oldQty", d("0.05")),
                 "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 1 000.00 $ "
                 "(0.03333333 BTC вместо 0.05 BTC)"});
    {
        Message sol = m(msg::orderShrunk).withText("symbol", "SOLUSDT").withText("coin", "SOL").withText("cause", "entry");
        // These unassigned with-calls change sol itself; the expected sentence depends on the
        // values and quantities they add.
        sol.withMoney("value", d("100")).withMoney("entryLimit", d("50")).withMoney("newValue", d("0"));
        sol.withQuantity("newQty", d("2")).withQuantity("oldQty", d("3"));
        // A newValue of 0 still prints as 0.00 $, and whole quantities print without decimals, as
        // in 2 SOL.
        c.push_back({"closing part kept: 0.00 $", sol,
                     "Ордер SOLUSDT на 100.00 $ больше лимита входа 50.00 $ — уменьшаю ордер до 0.00 $ (2 SOL вместо 3 SOL)"});
    }
    // Position legs.
    c.push_back({"worked example: leg over P",
                 legOverP(msg::positionReduced, "BTCUSDT", "BTC", "12000", "10000").withMoney("cutValue", d("2010")).withQuantity("cut", d("0.067")),
                 "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)"});
    // Same figures as the engine's worked entry example: 500 over at 30000 rounds to 0.017, worth
    // 510.
    c.push_back({"worked example: filled entry over E",
                 entryOverE(msg::positionReduced, "1500", "1000").withMoney("cutValue", d("510")).withQuantity("cut", d("0.017")),
                 "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
                 "сокращаю на 510.00 $ (0.017 BTC)"});
    // positionReducedAtMinLot adds the lot note inside the quantity's parenthesis.
    c.push_back({"cut raised to the minimum lot",
                 legOverP(msg::positionReducedAtMinLot, "ETHUSDT", "ETH", "10100", "10000").withMoney("cutValue", d("505")).withQuantity("cut", d("0.05")),
                 "Позиция ETHUSDT 10 100.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 505.00 $ (0.05 ETH, "
                 "минимальный лот)"});
    // cutValue equals the full leg value because the whole 0.4 is closed, and minLot is named in
    // the sentence.
    c.push_back({"rest below the minimum lot closes the leg",
                 legOverP(msg::positionClosedWhole, "BTCUSDT", "BTC", "12000", "10000").withQuantity("minLot", d("0.35")).withMoney("cutValue", d("12000")).withQuantity("cut", d("0.4")),
                 "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — остаток был бы меньше минимального "
                 "лота 0.35 BTC, закрываю позицию целиком на 12 000.00 $ (0.4 BTC)"});
    // Adding entryLimit to a position head makes the renderer insert the parenthesised entry note,
    // while cause stays "position".
    c.push_back({"position head naming the entry limit too",
                 legOverP(msg::positionReduced, "BTCUSDT", "BTC", "12000", "10000").withMoney("entryLimit", d("1000")).withMoney("cutValue", d("2010")).withQuantity("cut", d("0.067")),
                 "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ (вход тоже больше лимита входа "
                 "1 000.00 $) — сокращаю на 2 010.00 $ (0.067 BTC)"});
    // The mirror of the previous case: positionLimit on an entry head adds the position note
    // before the dash.
    c.push_back({"entry head naming the position limit too",
                 entryOverE(msg::positionReduced, "6000", "1000").withMoney("positionLimit", d("10000")).withMoney("cutValue", d("4258.5")).withQuantity("cut", d("0.167")),
                 "Вход по BTCUSDT 6 000.00 $ больше лимита входа 1 000.00 $ (позиция тоже больше лимита объёма "
                 "10 000.00 $) — рыночный ордер перехватить не успели, сокращаю на 4 258.50 $ (0.167 BTC)"});
    // Skips.
    c.push_back({"skip: leg without value", m(msg::skipPositionNoValue).withText("symbol", "BTCUSDT"),
                 "Позиция BTCUSDT: нет ни notional, ни цены — пропускаю"});
    // Percent arguments are fractions, so 0.005 prints as 0.5%.
    c.push_back({"skip: leg within tolerance",
                 m(msg::skipPositionWithinTolerance).withText("symbol", "BTCUSDT").withMoney("value", d("10050")).withPercent("tolerance", d("0.005")).withMoney("positionLimit", d("10000")),
                 "Позиция BTCUSDT 10 050.00 $ в пределах допуска 0.5% от лимита 10 000.00 $ — не трогаю"});
    c.push_back({"skip: entry within tolerance",
                 m(msg::skipEntryWithinTolerance).withText("symbol", "BTCUSDT").withMoney("entryValue", d("1005")).withPercent("tolerance", d("0.005")).withMoney("entryLimit", d("1000")),
                 "Вход по BTCUSDT 1 005.00 $ в пределах допуска 0.5% от лимита входа 1 000.00 $ — не трогаю"});
    c.push_back({"skip: leg without rules", m(msg::skipPositionNoRules).withText("symbol", "BTCUSDT"),
                 "Нет торговых правил по BTCUSDT (qtyStep/minOrderQty) — сокращение пропущено, чтобы не отправить "
                 "ордер, который биржа отклонит"});
    // Order skips carry the orderId as text alongside the symbol.
    c.push_back({"skip: order only closes", m(msg::skipOrderReduces).withText("orderId", "o1").withText("symbol", "SOLUSDT"),
                 "Ордер o1 по SOLUSDT уменьшает позицию — не трогаю"});
    c.push_back({"skip: order without price", m(msg::skipOrderNoPrice).withText("orderId", "o1").withText("symbol", "BTCUSDT"),
                 "Ордер o1 по BTCUSDT: не знаю цену (рыночный ордер без позиции и без последней цены) — пропускаю"});
    c.push_back({"skip: order within tolerance",
                 m(msg::skipOrderWithinTolerance).withText("orderId", "o1").withText("symbol", "BTCUSDT").withMoney("value", d("1005")).withPercent("tolerance", d("0.005")),
                 "Ордер o1 по BTCUSDT 1 005.00 $ в пределах допуска 0.5% от лимита — не трогаю"});
    c.push_back({"skip: order without rules", m(msg::skipOrderNoRules).withText("symbol", "BTCUSDT").withText("orderId", "o1"),
                 "Нет торговых правил по BTCUSDT (qtyStep/minOrderQty) — ордер o1 пропущен"});
    // Runtime: outcomes, failures, account events.
    const Message reduce = plainText("Позиция BTCUSDT — сокращаю");
    c.push_back({"action refused with the exchange's words",
                 m(msg::actionFailed).withMessage("action", reduce).withMessage("reason", plainText("Insufficient balance")),
                 "Позиция BTCUSDT — сокращаю — не удалось: Insufficient balance"});
    // Spaces around the reason and its trailing newline are trimmed before it is quoted.
    c.push_back({"action refused: the reason is trimmed",
                 m(msg::actionFailed).withMessage("action", reduce).withMessage("reason", plainText("  Insufficient balance\n")),
                 "Позиция BTCUSDT — сокращаю — не удалось: Insufficient balance"});
    // The nested exchangeRefused reason renders as its own sentence in place of a plain text.
    c.push_back({"action outcome unknown without a reason",
                 m(msg::actionOutcomeUnknown).withMessage("action", plainText("Ордер BTCUSDT — уменьшаю")).withMessage("reason", m(msg::exchangeRefused)),
                 "Ордер BTCUSDT — уменьшаю — связь потеряна, результат неизвестен, проверяю: отказ биржи"});
    c.push_back({"order filled first", m(msg::actionFilledFirst).withMessage("action", plainText("Ордер BTCUSDT — снимаю ордер")),
                 "Ордер BTCUSDT — снимаю ордер — ордер уже исполнился, дальше работает лимит позиции"});
    // actionThrew renders just the symbol and the failure text after it.
    c.push_back({"action threw", m(msg::actionThrew).withText("symbol", "BTCUSDT").withMessage("failure", plainText("boom")),
                 "BTCUSDT: boom"});
    // failure() nests failureUnknown, and the outer engineFailed code supplies the prefix.
    c.push_back({"engine failed", failure(msg::engineFailed, m(msg::failureUnknown)), "Движок лимитов: неизвестная ошибка"});
    c.push_back({"connect failed with the client's text", failure(msg::connectFailed, plainText("invalid api key")),
                 "Подключение не удалось: invalid api key"});
    c.push_back({"poll failed", failure(msg::pollFailed, plainText("socket closed")), "Опрос биржи: socket closed"});
    c.push_back({"position stream failed", failure(msg::positionStreamFailed, plainText("x")), "Поток позиций: x"});
    c.push_back({"order stream failed", failure(msg::orderStreamFailed, plainText("x")), "Поток ордеров: x"});
    c.push_back({"status stream failed", failure(msg::statusStreamFailed, plainText("x")), "Поток статуса: x"});
    c.push_back({"account changed", m(msg::accountChanged),
                 "API keys now point to a different account — previous history, P&L and snapshots were cleared"});
    // The raw value that failed to read is quoted exactly as stored, quotes included.
    c.push_back({"unreadable position limit", m(msg::limitsUnreadable).withText("maxPositionValue", "\"ten thousand\""),
                 "Сохранённый лимит не читается как число: лимит объёма (maxPositionValue) = \"ten thousand\" — лимит "
                 "не действует, задайте лимиты заново"});
    // Two unreadable limits are joined with "; " in the order they were added.
    c.push_back({"both limits unreadable, in stored order",
                 m(msg::limitsUnreadable).withText("maxPositionValue", "1e400").withText("maxEntryValue", "true"),
                 "Сохранённый лимит не читается как число: лимит объёма (maxPositionValue) = 1e400; лимит входа "
                 "(maxEntryValue) = true — лимит не действует, задайте лимиты заново"});
    // Durations are milliseconds: a timeout of 10000 prints as 10s.
    c.push_back({"link lost, its first failure", m(msg::linkLost).withMessage("failure", m(msg::exchangeTimeout).withDuration("timeout", 10000)),
                 "Нет связи с биржей, защита не работает: таймаут 10s"});
    // With repeats and over, the count and span follow in parentheses: 12 failures over 300000 ms,
    // shown as five minutes.
    c.push_back({"link lost, failures counted",
                 m(msg::linkLost).withMessage("failure", failure(msg::streamFailed, m(msg::streamSilent))).withInteger("repeats", 12).withDuration("over", 300000),
                 "Нет связи с биржей, защита не работает: WS: биржа не отвечает (×12 за 5 мин)"});
    // 40500 ms prints as 40 с, dropping the half second.
    c.push_back({"link restored after seconds", m(msg::linkRestored).withDuration("downFor", 40500),
                 "Связь с биржей восстановлена, защита снова работает; перерыв 40 с"});
    // 7500000 ms is 125 minutes, printed as 2 ч 5 мин, while the failure span of 59000 stays in
    // seconds.
    c.push_back({"link restored after hours, failures counted",
                 m(msg::linkRestored).withDuration("downFor", 7500000).withInteger("repeats", 3).withDuration("over", 59000),
                 "Связь с биржей восстановлена, защита снова работает; перерыв 2 ч 5 мин (сбоев ×3 за 59 с)"});
    // Restricted until the day resets; instants in UTC to the minute.
    c.push_back({"restricted by the day's loss",
                 m(msg::restrictionStarted).withText("reason", "dailyLoss").withInteger("until", 1772668800000).withMoney("today", d("-550")).withMoney("limit", d("500")),
                 "Сегодня -550.00 $: дневной лимит убытка 500.00 $ достигнут — ограничение до 2026-03-05 00:00 UTC: только "
                 "закрытие, новые входы снимаются"});
    // A break carries no today or limit amounts, so its head is just the reason word followed by
    // the until instant.
    c.push_back({"restricted by a break", m(msg::restrictionStarted).withText("reason", "break").withInteger("until", 1772622000000),
                 "Перерыв — ограничение до 2026-03-04 11:00 UTC: только закрытие, новые входы снимаются"});
    // The extension keeps the daily-loss head but drops the tail about what is still allowed.
    c.push_back({"a break overtaken by the day's loss",
                 m(msg::restrictionExtended).withText("reason", "dailyLoss").withInteger("until", 1772668800000).withMoney("today", d("-512.3")).withMoney("limit", d("500")),
                 "Сегодня -512.30 $: дневной лимит убытка 500.00 $ достигнут — ограничение теперь до 2026-03-05 00:00 UTC"});
    c.push_back({"a break lengthened", m(msg::restrictionExtended).withText("reason", "break").withInteger("until", 1772622000000),
                 "Перерыв продлён — ограничение до 2026-03-04 11:00 UTC"});
    // restrictionEnded needs only the reason, and each reason has its own sentence.
    c.push_back({"the day reset", m(msg::restrictionEnded).withText("reason", "dailyLoss"),
                 "Новый день — ограничение по дневному убытку снято, входы снова разрешены"});
    c.push_back({"the break over", m(msg::restrictionEnded).withText("reason", "break"), "Перерыв закончился — входы снова разрешены"});
    c.push_back({"closed while restricted", m(msg::restrictionLeftRunning).withText("reason", "break").withInteger("until", 1772622000000),
                 "Программа закрыта при ограничении до 2026-03-04 11:00 UTC — при следующем запуске оно продолжится"});
    c.push_back({"an entry cancelled while restricted",
                 m(msg::restrictionOrderCancelled).withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("orderId", "e-1").withQuantity("rest", d("0.05")),
                 "Ограничение до смены дня — снимаю ордер на вход e-1 по BTCUSDT (0.05 BTC)"});
    // size, base and cut are quantities: 0.13 − 0.1 = 0.03.
    c.push_back({"a grown leg cut back",
                 m(msg::restrictionLegCut).withText("symbol", "BTCUSDT").withText("coin", "BTC").withQuantity("size", d("0.13")).withQuantity("base", d("0.1")).withQuantity("cut", d("0.03")),
                 "Ограничение до смены дня — позиция BTCUSDT выросла до 0.13 BTC (было 0.1 BTC), сокращаю на 0.03 BTC"});
    // percent here is an integer printed with a % sign, unlike the fraction-valued percent type.
    c.push_back({"80 per cent of the daily loss limit",
                 m(msg::dailyLossWarning).withInteger("percent", 80).withMoney("today", d("-400")).withMoney("limit", d("500")),
                 "Сегодня -400.00 $: 80% дневного лимита убытка 500.00 $"});
    c.push_back({"a pending loosening applied", m(msg::limitsPendingApplied), "Новый день — отложенное ослабление лимитов применено"});
    c.push_back({"an unreadable daily loss limit", m(msg::limitsUnreadable).withText("maxDailyLoss", "\"five\""),
                 "Сохранённый лимит не читается как число: дневной лимит убытка (maxDailyLoss) = \"five\" — лимит не действует, задайте лимиты заново"});
    // Two levels of nesting: keysNotSaved wraps failureSecretStore, whose detail text ends the
    // sentence.
    c.push_back({"keys not saved", failure(msg::keysNotSaved, m(msg::failureSecretStore).withText("detail", "locked")),
                 "Не удалось сохранить ключи: Системное хранилище ключей недоступно: locked"});
    c.push_back({"read-only key", failure(msg::connectFailed, m(msg::keysReadOnly)),
                 "Подключение не удалось: API-ключ только для чтения — защита не сможет отменять ордера и "
                 "сокращать позиции; создайте ключ с правом записи (Orders и Positions для контрактов)"});
    c.push_back({"key without a contract permission",
                 failure(msg::connectFailed, m(msg::keysPermissionsMissing).withText("permission", "Positions")),
                 "Подключение не удалось: у API-ключа нет прав для контрактов: Positions — включите их в "
                 "настройках ключа на бирже"});
    c.push_back({"exchange account guarded by another card", m(msg::keysAccountGuarded).withText("label", "Main"),
                 "этот биржевой аккаунт уже защищает карточка «Main» — одному аккаунту биржи одна карточка"});
    // failureExchange puts the path in square brackets after its nested error.
    c.push_back({"an exchange failure caught whole",
                 m(msg::failureExchange).withMessage("error", m(msg::exchangeTimeout).withDuration("timeout", 10000)).withText("path", "/v5/position/list"),
                 "BybitException: таймаут 10s [/v5/position/list]"});
    // Adapter: refusals with a retCode, in the exchange's own words.
    c.push_back({"10003", refusal(msg::exchangeKeyNotFound, 10003, "API key is invalid."),
                 "API key is invalid. (retCode 10003) — проверьте API-ключ и его права"});
    // Refusals about the key itself (not found, secret mismatch, missing permission, IP, expired)
    // add the key-check advice after the retCode. The clock, rate-limit and generic refusals below
    // do not.
    c.push_back({"10004", refusal(msg::exchangeSecretMismatch, 10004, "error sign! origin_string[...]"),
                 "error sign! origin_string[...] (retCode 10004) — проверьте API-ключ и его права"});
    // The permission argument is accepted but does not appear in the sentence.
    c.push_back({"10005 naming the permission",
                 refusal(msg::exchangePermissionMissing, 10005, "Permission denied, please check your API key permissions.").withText("permission", "Orders"),
                 "Permission denied, please check your API key permissions. (retCode 10005) — проверьте API-ключ и его права"});
    c.push_back({"10010", refusal(msg::exchangeIpNotAllowed, 10010, "Unmatched IP, please check your API key's bound IP addresses."),
                 "Unmatched IP, please check your API key's bound IP addresses. (retCode 10010) — проверьте API-ключ и его права"});
    c.push_back({"33004", refusal(msg::exchangeKeyExpired, 33004, "(Derivatives) Your api key has expired"),
                 "(Derivatives) Your api key has expired (retCode 33004) — проверьте API-ключ и его права"});
    c.push_back({"10002", refusal(msg::exchangeClockOutOfSync, 10002, "invalid request, please check your server timestamp or recv_window param."),
                 "invalid request, please check your server timestamp or recv_window param. (retCode 10002)"});
    c.push_back({"10006", refusal(msg::exchangeRateLimited, 10006, "Too many visits"), "Too many visits (retCode 10006)"});
    // A rate limit with an httpStatus and a text takes the HTTP form instead of a retCode.
    c.push_back({"HTTP 429", m(msg::exchangeRateLimited).withInteger("httpStatus", 429).withText("text", "slow down"),
                 "HTTP 429: slow down"});
    // A retCode of -1 renders like any other code.
    c.push_back({"any other code", refusal(msg::exchangeRefusal, -1, "Bybit error"), "Bybit error (retCode -1)"});
    c.push_back({"HTTP 403", m(msg::exchangeSiteRefusesAddress).withInteger("httpStatus", 403),
                 "биржа отказала в доступе (HTTP 403): этот сайт биржи не обслуживает адрес, с которого идёт "
                 "подключение. Выберите в разделе API-ключей сайт, на котором создан аккаунт"});
    c.push_back({"HTTP error without a body", m(msg::exchangeHttpError).withInteger("httpStatus", 502), "HTTP 502"});
    c.push_back({"redirect", m(msg::exchangeRedirect).withText("target", "https://example.test/"),
                 "the exchange answered with a redirect to https://example.test/ — refused"});
    // exchangeAuthFailure adds the key advice after its nested error.
    c.push_back({"no key", m(msg::exchangeAuthFailure).withMessage("error", m(msg::exchangeNoKey)),
                 "API-ключ не задан — проверьте API-ключ и его права"});
    c.push_back({"client closed", m(msg::exchangeClientClosed), "клиент закрыт"});
    // 2500 ms prints as 2.5s, keeping the fraction, unlike the seconds in linkRestored.
    c.push_back({"timeout", m(msg::exchangeTimeout).withDuration("timeout", 2500), "таймаут 2.5s"});
    c.push_back({"answer too large", m(msg::exchangeAnswerTooLarge).withInteger("mebibytes", 8), "ответ биржи больше 8 МиБ"});
    c.push_back({"answer too deep", m(msg::exchangeAnswerTooDeep).withInteger("depth", 64),
                 "битый ответ биржи: вложенность JSON глубже 64"});
    c.push_back({"bad answer", m(msg::exchangeBadAnswer), "битый ответ биржи"});
    c.push_back({"too many pages", m(msg::exchangeTooManyPages).withInteger("pages", 10),
                 "список не поместился в 10 страниц — снимок мог оказаться неполным"});
    c.push_back({"key check failed", m(msg::exchangeKeyCheckFailed), "проверка ключей не прошла"});
    c.push_back({"amend not smaller", m(msg::exchangeAmendNotSmaller), "amend отклонён: новый размер не меньше текущего"});
    // Stream errors get a WS prefix, and a refused stream login also gets the key advice through
    // exchangeAuthFailure.
    c.push_back({"stream login refused", m(msg::exchangeAuthFailure).withMessage("error", m(msg::streamLoginRefused).withText("text", "Params Error")),
                 "WS: Params Error — проверьте API-ключ и его права"});
    c.push_back({"stream subscription refused", m(msg::streamSubscribeRefused).withText("text", "subscribe refused"),
                 "WS: подписка отклонена (subscribe refused)"});
    c.push_back({"stream connect timeout", failure(msg::streamFailed, m(msg::streamConnectTimeout).withDuration("timeout", 15000)),
                 "WS: не удалось подключиться за 15 с"});
    c.push_back({"stream closed", failure(msg::streamFailed, m(msg::streamClosedByExchange)), "WS: соединение закрыто биржей"});
    c.push_back({"stream login unanswered", failure(msg::streamFailed, m(msg::streamLoginUnanswered)), "WS: вход в поток без ответа"});
    c.push_back({"stream silent", failure(msg::streamFailed, m(msg::streamSilent)), "WS: биржа не отвечает"});
    return c;
}

// Gathers the code of a message and, depth first, of every nested message argument, so codes
// wrapped under failure or reason count as covered.
void collectCodes(const Message& message, std::set<std::string>& codes) {
    codes.insert(message.code);
    for (const MessageArg& a : message.args) {
        if (a.nested) collectCodes(*a.nested, codes);
    }
}

// renderRussian compares equal to the exact stored sentence for each case; the tests below show it
// is falsy when rendering fails.
TEST(RussianText, EveryMessageRendersItsStoredSentence) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(renderRussian(c.message), c.russian);
    }
}

// What a journal line keeps (values as texts) must give back the same message and sentence,
// or a restored event would render differently from when it was written.
TEST(RussianText, StoredValuesGiveBackTheSameMessage) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // flattenArgs turns the arguments into name and text pairs; unflattenArgs reads them back,
        // typed by the code's declarations, and may return nothing.
        const auto back = unflattenArgs(c.message.code, flattenArgs(c.message));
        ASSERT_TRUE(back);
        // The messages are compared before rendering, so a type lost in the round trip fails here
        // even if the text would still match.
        EXPECT_EQ(*back, c.message);
        EXPECT_EQ(renderRussian(*back), c.russian);
    }
}

// Names the code when knownMessageCodes holds one that no case uses, directly or nested.
TEST(RussianText, EveryKnownIdHasACase) {
    std::set<std::string> covered;
    for (const Case& c : cases()) collectCodes(c.message, covered);
    for (std::string_view code : knownMessageCodes()) {
        EXPECT_TRUE(covered.count(std::string(code))) << code << " has no sentence checked here";
    }
}

TEST(RussianText, UnknownIdsAndMissingValuesRenderNothing) {
    // An unknown code renders nothing, while russianText falls back to the raw code.
    EXPECT_FALSE(renderRussian(m("order.teleported").withText("symbol", "BTCUSDT")));
    EXPECT_EQ(russianText(m("order.teleported")), "order.teleported");
    // A head whose cause names a limit the message lacks.
    EXPECT_FALSE(renderRussian(m(msg::orderCancelled).withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "entry").withMoney("value", d("1")).withQuantity("rest", d("1"))));
    // actionFailed without its reason argument renders nothing.
    EXPECT_FALSE(renderRussian(m(msg::actionFailed).withMessage("action", plainText("a"))));
    // A value of another type than declared.
    EXPECT_FALSE(renderRussian(m(msg::exchangeTimeout).withText("timeout", "10s")));
}

TEST(MessageValues, StoredValuesThatDoNotReadAsTheirTypeGiveNoMessage) {
    using Flat = std::vector<std::pair<std::string, std::string>>;
    // A duration that is not a number, a money value in display form and an empty nested message
    // each fail to read, so the whole message is rejected.
    EXPECT_FALSE(unflattenArgs(std::string(msg::exchangeTimeout), Flat{{"timeout", "ten"}}));
    EXPECT_FALSE(unflattenArgs(std::string(msg::skipOrderWithinTolerance), Flat{{"value", "1 005.00 $"}}));
    EXPECT_FALSE(unflattenArgs(std::string(msg::pollFailed), Flat{{"failure", ""}}));
    // Undeclared names are left out; an unknown id keeps everything as text.
    const auto known = unflattenArgs(std::string(msg::exchangeBadAnswer), Flat{{"extra", "1"}});
    ASSERT_TRUE(known);
    EXPECT_TRUE(known->args.empty());
    // For an unknown code every pair is kept as text, a dotted name included, and flattens back
    // unchanged.
    const auto unknown = unflattenArgs("order.teleported", Flat{{"to", "Mars"}, {"why.code", "x"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(flattenArgs(*unknown), (Flat{{"to", "Mars"}, {"why.code", "x"}}));
}

// The engine's data, not only its sentence: the values a translation formats must be the
// amounts decided, with their types.
TEST(EngineMessageData, ActionsCarryTheirIdAndTypedValues) {
    EngineSnapshot s;
    s.limits = limits(std::nullopt, "1000");
    s.openOrders = {order("o1", "BTCUSDT", OrderSide::buy, "0.05", "30000")};
    s.instruments.emplace("BTCUSDT", rules("BTCUSDT"));
    const auto actions = standardEngine().evaluate(s);
    ASSERT_EQ(actions.size(), 1u);
    const Message& data = actionMessageData(actions[0]);
    EXPECT_EQ(data.code, msg::orderShrunk);
    EXPECT_EQ(data.text("cause"), "entry");
    EXPECT_EQ(data.text("coin"), "BTC");
    EXPECT_EQ(data.find("value")->type, ArgType::money);
    EXPECT_EQ(data.number("value"), d("1500"));
    EXPECT_EQ(data.number("entryLimit"), d("1000"));
    EXPECT_EQ(data.number("newValue"), d("990"));
    EXPECT_EQ(data.find("newQty")->type, ArgType::quantity);
    EXPECT_EQ(data.number("newQty"), d("0.033"));
    EXPECT_EQ(data.number("oldQty"), d("0.05"));
    // The text stored on the action must equal russianText of its data, so the two cannot drift
    // apart.
    EXPECT_EQ(actionMessage(actions[0]), russianText(data));

    EngineSnapshot p;
    p.limits = limits("10000", std::nullopt);
    p.positions = {leg("BTCUSDT", PositionSide::long_, "0.4", "12000")};
    p.instruments.emplace("BTCUSDT", rules("BTCUSDT"));
    // Only P is set, so the cut has cause position and no entryLimit. Its 2010 and 0.067 match the
    // worked leg example.
    const auto cuts = standardEngine().evaluate(p);
    ASSERT_EQ(cuts.size(), 1u);
    const Message& cut = actionMessageData(cuts[0]);
    EXPECT_EQ(cut.code, msg::positionReduced);
    EXPECT_EQ(cut.text("cause"), "position");
    EXPECT_FALSE(cut.has("entryLimit"));
    EXPECT_EQ(cut.number("cutValue"), d("2010"));
    EXPECT_EQ(cut.number("cut"), d("0.067"));
}

TEST(EngineMessageData, SkipsCarryTheirIdAndTheTolerance) {
    EngineSnapshot s;
    s.limits = limits(std::nullopt, "1000");
    // 0.0335 × 30000 = 1005, within E × 1.005, so the order is skipped rather than shrunk.
    s.openOrders = {order("o1", "BTCUSDT", OrderSide::buy, "0.0335", "30000")};
    s.instruments.emplace("BTCUSDT", rules("BTCUSDT"));
    const Decided decided = decideWithSkips(s);
    ASSERT_EQ(decided.skips.size(), 1u);
    const Message& data = decided.skips[0].messageData;
    EXPECT_EQ(data.code, msg::skipOrderWithinTolerance);
    EXPECT_EQ(data.find("tolerance")->type, ArgType::percent);
    // The tolerance is stored as the fraction 0.005 with the percent type, and the skip's message
    // must equal russianText of that data.
    EXPECT_EQ(data.number("tolerance"), d("0.005"));
    EXPECT_EQ(decided.skips[0].message, russianText(data));
}

}  // namespace
