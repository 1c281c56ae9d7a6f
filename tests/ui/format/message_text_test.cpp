// What protection did and what went wrong, read in the interface language: every message id of
// the program made into a sentence in all sixteen catalogues, refusals as advice, amounts kept in
// one piece on a wrapped line.
#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <QRegularExpression>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "domain/messages/key_messages.h"
#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"
#include "ui/format/message_text.h"
#include "ui/l10n/app_language.h"

namespace veltrane::ui {
namespace {

// Shorthand for Decimal::fromString, so amounts in the cases read as written.
Decimal dec(const char* text) { return Decimal::fromString(text); }
// A message with only its id; the with... calls add the named, typed values the renderer reads.
Message make(std::string_view code) { return Message(std::string(code)); }

// Written with "_" for U+202F inside an amount and "~" for U+00A0 before its unit.
QString nb(const char* text) {
    // U+202F groups digits inside an amount and U+00A0 binds an amount to its unit, so neither gap
    // may break across a line.
    return QString::fromUtf8(text).replace(u'_', QChar(u'\u202F')).replace(u'~', QChar(u'\u00A0'));
}

// An order over the entry limit, as the engine writes it.
Message orderShrunk() {
    // Carries every value the orderShrunk sentence uses: the old value and the limit, the new
    // value, and both quantities. The expected text shows 0.010 as 0.01.
    Message m = make(msg::orderShrunk);
    m.withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "entry");
    m.withMoney("value", dec("1500")).withMoney("entryLimit", dec("1000"));
    m.withMoney("newValue", dec("1000")).withQuantity("newQty", dec("0.010")).withQuantity("oldQty", dec("0.015"));
    return m;
}

// A leg over both limits.
Message positionReduced() {
    // Cause position with an entryLimit also present adds the bracketed note that the entry is
    // over the entry limit too, as the expected sentences show.
    Message m = make(msg::positionReduced);
    m.withText("symbol", "ETHUSDT").withText("coin", "ETH").withText("cause", "position");
    m.withMoney("value", dec("12500.5")).withMoney("positionLimit", dec("10000")).withMoney("entryLimit", dec("5000"));
    m.withMoney("cutValue", dec("2500.5")).withQuantity("cut", dec("0.8"));
    return m;
}

// The order would lift the position to resulting (1200) over positionLimit (1000); rest is the
// quantity the sentence shows as cancelled.
Message orderCancelledRaisesPosition() {
    Message m = make(msg::orderCancelled);
    m.withText("symbol", "SOLUSDT").withText("coin", "SOL").withText("cause", "raisesPosition");
    m.withMoney("value", dec("300")).withMoney("resulting", dec("1200")).withMoney("positionLimit", dec("1000"));
    m.withQuantity("rest", dec("2"));
    return m;
}

// Durations are given in milliseconds: 10000 renders as 10 s in the expected text.
Message timeout(long long ms) { return make(msg::exchangeTimeout).withDuration("timeout", ms); }

// An adapter failure as the runtime receives it: the refusal inside, the request path beside.
Message exchangeFailure(Message refusal) {
    // Wraps a refusal as the error of a failureExchange message beside the request path; the
    // expected sentences leave the path out.
    return make(msg::failureExchange).withMessage("error", std::move(refusal)).withText("path", "/v5/order/create");
}

// An exchange refusal: the id, the exchange's numeric retCode and its own words under text.
Message refusal(std::string_view code, long long retCode, const char* text) {
    return make(code).withInteger("retCode", retCode).withText("text", text);
}

// 1004 against a limit of 1000 is 0.4 % over, inside the 0.005 tolerance that renders as 0.5%.
Message withinTolerance() {
    return make(msg::skipPositionWithinTolerance)
        .withText("symbol", "BTCUSDT")
        .withMoney("value", dec("1004"))
        .withPercent("tolerance", dec("0.005"))
        .withMoney("positionLimit", dec("1000"));
}

// One row holds a name for the trace and a factory that builds a fresh Message for each run. It
// also holds the expected sentence in English, Russian and German, written with the nb markers.
struct Case {
    const char* name;
    std::function<Message()> message;
    const char* en;
    const char* ru;
    const char* de;
};

// Two rate-limit rows, one by retCode and one by HTTP status 429, expect the same sentence. The
// refusal's own words are trimmed of their outer spaces. 1500 ms reads 1.5 s, 40500 ms reads 40 s,
// and 300000 ms reads 5 min.
const Case kCases[] = {
    {"order reduced", orderShrunk,
     "Order BTCUSDT for 1_500.00~USDT is over the entry limit 1_000.00~USDT — reducing the order to 1_000.00~USDT "
     "(0.01~BTC instead of 0.015~BTC)",
     "Ордер BTCUSDT на 1_500.00~USDT больше лимита входа 1_000.00~USDT — уменьшаю ордер до 1_000.00~USDT "
     "(0.01~BTC вместо 0.015~BTC)",
     "Order BTCUSDT über 1_500.00~USDT liegt über dem Einstiegslimit 1_000.00~USDT — verkleinere die Order auf "
     "1_000.00~USDT (0.01~BTC statt 0.015~BTC)"},
    {"leg over both limits cut", positionReduced,
     "Position ETHUSDT of 12_500.50~USDT is over the position limit 10_000.00~USDT (its entry is over the entry "
     "limit 5_000.00~USDT too) — reducing it by 2_500.50~USDT (0.8~ETH)",
     "Позиция ETHUSDT 12_500.50~USDT больше лимита объёма 10_000.00~USDT (вход тоже больше лимита входа "
     "5_000.00~USDT) — сокращаю на 2_500.50~USDT (0.8~ETH)",
     "Position ETHUSDT mit 12_500.50~USDT liegt über dem Positionslimit 10_000.00~USDT (der Einstieg liegt auch "
     "über dem Einstiegslimit 5_000.00~USDT) — reduziere um 2_500.50~USDT (0.8~ETH)"},
    {"within tolerance", withinTolerance,
     "Position BTCUSDT of 1_004.00~USDT is within the 0.5% tolerance of the limit 1_000.00~USDT — left alone",
     "Позиция BTCUSDT 1_004.00~USDT в пределах допуска 0.5% от лимита 1_000.00~USDT — не трогаю",
     "Position BTCUSDT mit 1_004.00~USDT liegt innerhalb der Toleranz von 0.5% zum Limit 1_000.00~USDT — "
     "unverändert"},
    {"nested failure: an action that failed at the exchange",
     [] {
         // Nesting: actionFailed renders its action sentence, then a failed clause with the
         // reason, which itself unwraps the exchange failure down to the timeout.
         return make(msg::actionFailed)
             .withMessage("action", orderCancelledRaisesPosition())
             .withMessage("reason", exchangeFailure(timeout(10000)));
     },
     "Order SOLUSDT for 300.00~USDT would raise the position to 1_200.00~USDT with a position limit of "
     "1_000.00~USDT — cancelling the order (2~SOL) — failed: no answer within 10~s",
     "Ордер SOLUSDT на 300.00~USDT поднимет позицию до 1_200.00~USDT при лимите объёма 1_000.00~USDT — снимаю "
     "ордер (2~SOL) — не удалось: нет ответа за 10~с",
     "Order SOLUSDT über 300.00~USDT würde die Position auf 1_200.00~USDT erhöhen, bei einem Positionslimit von "
     "1_000.00~USDT — storniere die Order (2~SOL) — fehlgeschlagen: keine Antwort innerhalb von 10~s"},
    {"connection failed on a wrong secret",
     [] {
         // Only the advice of the innermost refusal shows after the lead words: the
         // secret-mismatch sentence replaces the exchange's own words and its code.
         return make(msg::connectFailed)
             .withMessage("failure", exchangeFailure(refusal(msg::exchangeSecretMismatch, 10004, "Error sign")));
     },
     "Connection failed: The secret does not match the API key. Paste the secret again, exactly as the exchange "
     "showed it when the key was created.",
     "Подключение не удалось: Секрет не подходит к API-ключу. Вставьте секрет заново — в точности как биржа "
     "показала его при создании ключа.",
     "Verbindung fehlgeschlagen: Der geheime Schlüssel passt nicht zum API-Schlüssel. Fügen Sie ihn erneut ein, "
     "genau so, wie die Börse es beim Erstellen des Schlüssels angezeigt hat."},
    {"key not found", [] { return refusal(msg::exchangeKeyNotFound, 10003, "API key is invalid."); },
     "The exchange does not know this API key: it was deleted or created on another site of the exchange. Check "
     "the site chosen in the API keys section, or paste the key again.",
     "Биржа не знает этот API-ключ: он удалён или создан на другом сайте биржи. Проверьте сайт в разделе "
     "API-ключей или вставьте ключ заново.",
     "Die Börse kennt diesen API-Schlüssel nicht: Er wurde gelöscht oder auf einer anderen Seite der Börse "
     "erstellt. Prüfen Sie die gewählte Seite im Bereich API-Schlüssel oder fügen Sie den Schlüssel erneut ein."},
    {"permission missing",
     [] {
         // The permission text passed in does not appear as given; each language's advice names
         // the contract permission the guard needs.
         return refusal(msg::exchangePermissionMissing, 10005, "Permission denied").withText("permission", "Orders");
     },
     "The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the "
     "key’s settings at the exchange, then test the connection again.",
     "У API-ключа нет нужного права: «Ордера и позиции» для контрактов. Включите его в настройках ключа на бирже "
     "и проверьте подключение снова.",
     "Dem API-Schlüssel fehlt die nötige Berechtigung: Orders und Positionen für Kontrakte. Aktivieren Sie sie in "
     "den Einstellungen des Schlüssels an der Börse und testen Sie die Verbindung erneut."},
    {"address not allowed", [] { return refusal(msg::exchangeIpNotAllowed, 10010, "Unmatched IP"); },
     "This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, "
     "or use a key without an IP restriction.",
     "IP-адреса этого компьютера нет в списке разрешённых для ключа. Добавьте его в настройках ключа на бирже "
     "или используйте ключ без ограничения по IP.",
     "Die IP-Adresse dieses Computers steht nicht auf der Freigabeliste des Schlüssels. Fügen Sie sie in den "
     "Einstellungen des Schlüssels an der Börse hinzu oder verwenden Sie einen Schlüssel ohne IP-Beschränkung."},
    {"key expired", [] { return refusal(msg::exchangeKeyExpired, 33004, "api key expired"); },
     "The API key has expired. Create a new key at the exchange and enter it in the API keys section.",
     "Срок действия API-ключа истёк. Создайте новый ключ на бирже и введите его в разделе API-ключей.",
     "Der API-Schlüssel ist abgelaufen. Erstellen Sie an der Börse einen neuen Schlüssel und tragen Sie ihn im "
     "Bereich API-Schlüssel ein."},
    {"site refuses the address",
     [] { return make(msg::exchangeSiteRefusesAddress).withInteger("httpStatus", 403).withText("text", "<html>"); },
     "The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys "
     "section: the one your account was created on.",
     "Сайт биржи не обслуживает адрес, с которого идёт подключение (HTTP 403). Выберите в разделе API-ключей "
     "другой сайт — тот, на котором создан аккаунт.",
     "Die Seite der Börse lehnt Verbindungen von dieser Adresse ab (HTTP 403). Wählen Sie im Bereich "
     "API-Schlüssel eine andere Seite: die, auf der Ihr Konto erstellt wurde."},
    {"rate limited by code", [] { return refusal(msg::exchangeRateLimited, 10006, "Too many visits"); },
     "The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.",
     "Достигнут лимит запросов биржи — скоро повторю. Делать ничего не нужно, если это не повторяется постоянно.",
     "Das Anfragelimit der Börse ist erreicht; gleich folgt ein neuer Versuch. Nichts zu tun, solange es sich "
     "nicht ständig wiederholt."},
    {"rate limited by status",
     [] { return make(msg::exchangeRateLimited).withInteger("httpStatus", 429).withText("text", "slow down"); },
     "The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.",
     "Достигнут лимит запросов биржи — скоро повторю. Делать ничего не нужно, если это не повторяется постоянно.",
     "Das Anfragelimit der Börse ist erreicht; gleich folgt ein neuer Versuch. Nichts zu tun, solange es sich "
     "nicht ständig wiederholt."},
    {"clock out of sync",
     [] { return refusal(msg::exchangeClockOutOfSync, 10002, "invalid request, please check your server timestamp"); },
     "The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on "
     "automatic time in the system settings.",
     "Часы компьютера расходятся с биржей — синхронизирую и повторяю. Если это повторяется, включите "
     "автоматическую установку времени в настройках системы.",
     "Die Uhr des Computers weicht von der Börse ab; wird synchronisiert und erneut versucht. Falls das "
     "wiederkehrt, schalten Sie die automatische Zeiteinstellung in den Systemeinstellungen ein."},
    {"any other code: the exchange's words and the code",
     [] { return refusal(msg::exchangeRefusal, 110007, " ab not enough for new order "); },
     "the exchange refused: ab not enough for new order (code 110007)",
     "биржа отказала: ab not enough for new order (код 110007)",
     "die Börse hat abgelehnt: ab not enough for new order (Code 110007)"},
    {"another code marked as a key failure",
     [] {
         // Wrapping an ordinary refusal in exchangeAuthFailure keeps the refusal's words and code
         // and appends the hint to check the key.
         return make(msg::exchangeAuthFailure).withMessage("error", refusal(msg::exchangeRefusal, 10017, "denied"));
     },
     "the exchange refused: denied (code 10017) — check the API key and its permissions",
     "биржа отказала: denied (код 10017) — проверьте API-ключ и его права",
     "die Börse hat abgelehnt: denied (Code 10017) — prüfen Sie den API-Schlüssel und seine Berechtigungen"},
    {"a fraction of a second", [] { return make(msg::streamConnectTimeout).withDuration("timeout", 1500); },
     "could not connect within 1.5~s", "не удалось подключиться за 1.5~с", "keine Verbindung innerhalb von 1.5~s"},
    {"unreadable limits named by their fields",
     [] { return make(msg::limitsUnreadable).withText("maxPositionValue", "abc").withText("maxEntryValue", "1e"); },
     "A saved limit does not read as a number: Max position value = abc; Max entry value = 1e — the limit is not "
     "in force, set the limits again",
     "Сохранённый лимит не читается как число: Макс. стоимость позиции = abc; Макс. стоимость входа = 1e — лимит не "
     "действует, задайте лимиты заново",
     "Ein gespeichertes Limit ist keine Zahl: Max. Positionswert = abc; Max. Einstiegswert = 1e — das Limit gilt "
     "nicht, bitte die Limits neu festlegen"},
    {"an action that threw: its symbol and the failure",
     [] { return make(msg::actionThrew).withText("symbol", "XRPUSDT").withMessage("failure", plainText("out of memory")); },
     "XRPUSDT: out of memory", "XRPUSDT: out of memory", "XRPUSDT: out of memory"},
    {"link lost, its failures counted",
     [] { return make(msg::linkLost).withMessage("failure", timeout(10000)).withInteger("repeats", 12).withDuration("over", 300000); },
     "No connection to the exchange, protection is not working: no answer within 10~s (×12 in 5~min)",
     "Нет связи с биржей, защита не работает: нет ответа за 10~с (×12 за 5~мин)",
     "Keine Verbindung zur Börse, der Schutz wirkt nicht: keine Antwort innerhalb von 10~s (×12 binnen 5~Min.)"},
    {"restricted by the day's loss",
     [] {
         // A negative today value beside a positive limit: the sentence shows the loss with its
         // minus and the limit as given.
         return make(msg::restrictionStarted).withText("reason", "dailyLoss").withInteger("until", 1772668800000)
             .withMoney("today", dec("-550")).withMoney("limit", dec("500"));
     },
     "-550.00~USDT today reached the daily loss limit of 500.00~USDT — restricted until 2026-03-05 00:00~UTC: exits "
     "only, new entries are cancelled",
     "Сегодня -550.00~USDT: дневной лимит убытка 500.00~USDT достигнут — ограничение до 2026-03-05 00:00~UTC: только "
     "закрытие, новые входы снимаются",
     "Heute -550.00~USDT: Das Tagesverlustlimit von 500.00~USDT ist erreicht — eingeschränkt bis 2026-03-05 00:00~UTC: "
     "nur Schließen, neue Einstiege werden storniert"},
    {"a grown leg cut back while restricted",
     [] {
         // size, base and cut are quantities in the coin: the leg grew from 0.1 to 0.13 and is cut
         // by 0.03.
         return make(msg::restrictionLegCut).withText("symbol", "BTCUSDT").withText("coin", "BTC")
             .withQuantity("size", dec("0.13")).withQuantity("base", dec("0.1")).withQuantity("cut", dec("0.03"));
     },
     "Restricted until the day resets — BTCUSDT grew to 0.13~BTC (was 0.1~BTC), cutting 0.03~BTC",
     "Ограничение до смены дня — позиция BTCUSDT выросла до 0.13~BTC (было 0.1~BTC), сокращаю на 0.03~BTC",
     "Eingeschränkt bis zum Tageswechsel — BTCUSDT ist auf 0.13~BTC gewachsen (vorher 0.1~BTC), kürze um 0.03~BTC"},
    {"half of the daily loss limit",
     [] { return make(msg::dailyLossWarning).withInteger("percent", 50).withMoney("today", dec("-250")).withMoney("limit", dec("500")); },
     "Today -250.00~USDT: 50% of the daily loss limit of 500.00~USDT",
     "Сегодня -250.00~USDT: 50% дневного лимита убытка 500.00~USDT",
     "Heute -250.00~USDT: 50% des Tagesverlustlimits von 500.00~USDT"},
    {"link restored after seconds", [] { return make(msg::linkRestored).withDuration("downFor", 40500); },
     "Connection to the exchange is back, protection works again; it was down for 40~s",
     "Связь с биржей восстановлена, защита снова работает; перерыв 40~с",
     "Verbindung zur Börse wieder da, der Schutz wirkt wieder; Ausfall 40~s"},
};

TEST(MessageTextTest, ReadsAsWrittenInEnglishRussianAndGerman) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Message m = c.message();
        // The expected strings pass through nb, so the no-break characters compare exactly.
        EXPECT_EQ(messageText(m, "en"), nb(c.en));
        EXPECT_EQ(messageText(m, "ru"), nb(c.ru));
        EXPECT_EQ(messageText(m, "de"), nb(c.de));
    }
}

// When rendering is impossible, the caller's stored text comes back unchanged in each language
// tried. That covers an unknown id, missing values and a value of the wrong type.
TEST(MessageTextTest, WhatCannotBeRenderedShowsTheStoredText) {
    const QString stored = QString::fromUtf8("Ордер BTCUSDT — что-то новое");
    Message newer = make("order.somethingNewer");
    newer.withText("symbol", "BTCUSDT");
    Message incomplete = make(msg::orderShrunk);  // the values it needs are missing
    incomplete.withText("symbol", "BTCUSDT");
    Message wrongType = withinTolerance();
    // args[1] is value, the money added second by withinTolerance.
    wrongType.args[1].type = ArgType::text;  // a value that is not what the id declares

    // Japanese is included, so the fallback is also seen in a language without written cases here.
    for (const QString language : {"en", "de", "ja"}) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(messageText(newer, language, stored), stored);
        EXPECT_EQ(messageText(incomplete, language, stored), stored);
        EXPECT_EQ(messageText(wrongType, language, stored), stored);
        // Words held as they are stay as they are.
        EXPECT_EQ(messageText(plainText("socket closed"), language), "socket closed");
        // With nothing stored, the message's own Russian sentence rather than an empty line.
        EXPECT_EQ(messageText(newer, language), "order.somethingNewer");
    }
    // A failure that cannot be rendered inside a known message spoils only what holds it.
    const Message failed = make(msg::connectFailed).withMessage("failure", newer);
    // The unknown inner failure makes the whole connectFailed message unrenderable, so the stored
    // line comes back rather than half a sentence.
    EXPECT_EQ(messageText(failed, "en", "stored line"), "stored line");
}

// One message of every id the program knows, with the values its producers give it.
std::vector<Message> everyId() {
    // Starts from the four messages above and adds one per remaining id, each with the values its
    // sentence reads. The coverage check in the next test fails if any id from knownMessageCodes
    // is left out here.
    std::vector<Message> out = {orderShrunk(), positionReduced(), orderCancelledRaisesPosition(), withinTolerance()};
    // The head carries every amount an order sentence may read: value, both limits and resulting.
    // Ids that read different subsets all find theirs, and cause selects the wording.
    const auto orderHead = [](std::string_view code, const char* cause) {
        Message m = make(code);
        m.withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", cause);
        m.withMoney("value", dec("1500")).withMoney("entryLimit", dec("1000")).withMoney("positionLimit", dec("2000"));
        m.withMoney("resulting", dec("2500"));
        return m;
    };
    out.push_back(orderHead(msg::orderCancelledBelowMinLot, "opensPosition")
                      .withQuantity("minLot", dec("0.001"))
                      .withQuantity("rest", dec("0.02")));
    out.push_back(orderHead(msg::orderCancelledAlreadyFilled, "entry")
                      .withQuantity("filled", dec("0.01"))
                      .withQuantity("rest", dec("0.02")));
    // The same for a leg: value and entryValue are both 3000, over an entryLimit of 2500.
    const auto legHead = [](std::string_view code, const char* cause) {
        Message m = make(code);
        m.withText("symbol", "ETHUSDT").withText("coin", "ETH").withText("cause", cause);
        m.withMoney("value", dec("3000")).withMoney("entryValue", dec("3000")).withMoney("entryLimit", dec("2500"));
        return m;
    };
    out.push_back(legHead(msg::positionReducedAtMinLot, "entry")
                      .withMoney("cutValue", dec("600"))
                      .withQuantity("cut", dec("0.2")));
    out.push_back(legHead(msg::positionClosedWhole, "entry")
                      .withMoney("positionLimit", dec("2800"))
                      .withQuantity("minLot", dec("0.1"))
                      .withMoney("cutValue", dec("3000"))
                      .withQuantity("cut", dec("1")));
    out.push_back(make(msg::skipPositionNoValue).withText("symbol", "BTCUSDT"));
    out.push_back(make(msg::skipEntryWithinTolerance)
                      .withText("symbol", "BTCUSDT")
                      .withMoney("entryValue", dec("1001"))
                      .withPercent("tolerance", dec("0.005"))
                      .withMoney("entryLimit", dec("1000")));
    out.push_back(make(msg::skipPositionNoRules).withText("symbol", "BTCUSDT"));
    // These two ids take only an order id and a symbol.
    for (const std::string_view code : {msg::skipOrderReduces, msg::skipOrderNoPrice}) {
        out.push_back(make(code).withText("orderId", "a1b2").withText("symbol", "BTCUSDT"));
    }
    out.push_back(make(msg::skipOrderWithinTolerance)
                      .withText("orderId", "a1b2")
                      .withText("symbol", "BTCUSDT")
                      .withMoney("value", dec("1004"))
                      .withPercent("tolerance", dec("0.005")));
    out.push_back(make(msg::skipOrderNoRules).withText("symbol", "BTCUSDT").withText("orderId", "a1b2"));
    out.push_back(make(msg::actionFailed).withMessage("action", orderShrunk()).withMessage("reason", timeout(10000)));
    out.push_back(make(msg::actionOutcomeUnknown)
                      .withMessage("action", positionReduced())
                      .withMessage("reason", make(msg::streamSilent)));
    out.push_back(make(msg::actionFilledFirst).withMessage("action", orderShrunk()));
    out.push_back(make(msg::actionThrew).withText("symbol", "BTCUSDT").withMessage("failure", make(msg::failureUnknown)));
    // Every failure-wrapping id gets the same inner exchange failure, a bad answer, so only the
    // outer id varies between them.
    for (const std::string_view code : {msg::engineFailed, msg::connectFailed, msg::pollFailed,
                                        msg::positionStreamFailed, msg::orderStreamFailed, msg::statusStreamFailed,
                                        msg::keysNotSaved, msg::streamFailed}) {
        out.push_back(make(code).withMessage("failure", exchangeFailure(make(msg::exchangeBadAnswer))));
    }
    out.push_back(make(msg::accountChanged));
    // linkLost takes a nested failure, the repeat count and the span they fell in.
    out.push_back(make(msg::linkLost).withMessage("failure", make(msg::streamSilent)).withInteger("repeats", 3).withDuration("over", 4000));
    out.push_back(make(msg::linkRestored).withDuration("downFor", 125000).withInteger("repeats", 3).withDuration("over", 4000));
    out.push_back(exchangeFailure(refusal(msg::exchangeKeyNotFound, 10003, "API key is invalid.")));
    // limitsUnreadable is built twice, with a different field each time, so each field's name is
    // rendered in every catalogue.
    out.push_back(make(msg::limitsUnreadable).withText("maxEntryValue", "x"));
    out.push_back(make(msg::limitsUnreadable).withText("maxDailyLoss", "x"));
    // Both restriction reasons meet every restriction id, so each reason's wording is checked for
    // starting, extending, ending and leaving running.
    for (const char* reason : {"dailyLoss", "break"}) {
        for (const std::string_view code : {msg::restrictionStarted, msg::restrictionExtended}) {
            out.push_back(make(code).withText("reason", reason).withInteger("until", 1772668800000)
                              .withMoney("today", dec("-1234.5")).withMoney("limit", dec("1000")));
        }
        out.push_back(make(msg::restrictionEnded).withText("reason", reason));
        out.push_back(make(msg::restrictionLeftRunning).withText("reason", reason).withInteger("until", 1772622000000));
    }
    out.push_back(make(msg::restrictionOrderCancelled).withText("symbol", "BTCUSDT").withText("coin", "BTC")
                      .withText("orderId", "e-1").withQuantity("rest", dec("0.05")));
    out.push_back(make(msg::restrictionLegCut).withText("symbol", "BTCUSDT").withText("coin", "BTC")
                      .withQuantity("size", dec("1.13")).withQuantity("base", dec("1")).withQuantity("cut", dec("0.13")));
    out.push_back(make(msg::dailyLossWarning).withInteger("percent", 80).withMoney("today", dec("-4000")).withMoney("limit", dec("5000")));
    out.push_back(make(msg::limitsPendingApplied));
    // Ids whose sentences need no values.
    for (const std::string_view code :
         {msg::exchangeRefused, msg::failureUnknown, msg::exchangeNoKey, msg::exchangeClientClosed,
          msg::exchangeBadAnswer, msg::exchangeKeyCheckFailed, msg::exchangeAmendNotSmaller,
          msg::streamClosedByExchange, msg::streamLoginUnanswered, msg::streamSilent}) {
        out.push_back(make(code));
    }
    // Plain text has no id to translate and is rendered as given.
    out.push_back(plainText("socket closed"));
    out.push_back(make(msg::failureSecretStore).withText("detail", "org.freedesktop.secrets unavailable"));
    // Every refusal id is built alike, with retCode 10000 and the same words, so each kind's
    // advice is checked on its own.
    for (const std::string_view code :
         {msg::exchangeKeyNotFound, msg::exchangeSecretMismatch, msg::exchangePermissionMissing,
          msg::exchangeIpNotAllowed, msg::exchangeKeyExpired, msg::exchangeClockOutOfSync, msg::exchangeRateLimited,
          msg::exchangeRefusal}) {
        out.push_back(refusal(code, 10000, "words"));
    }
    out.push_back(make(msg::exchangeSiteRefusesAddress).withInteger("httpStatus", 403));
    out.push_back(make(msg::exchangeHttpError).withInteger("httpStatus", 502));
    // exchangeHttpError appears both without and with text, so both forms must render.
    out.push_back(make(msg::exchangeHttpError).withInteger("httpStatus", 502).withText("text", "Bad Gateway"));
    out.push_back(make(msg::exchangeRedirect).withText("target", "https://example.org/"));
    out.push_back(make(msg::exchangeAuthFailure).withMessage("error", plainText("denied")));
    out.push_back(timeout(10000));
    out.push_back(make(msg::exchangeAnswerTooLarge).withInteger("mebibytes", 16));
    out.push_back(make(msg::exchangeAnswerTooDeep).withInteger("depth", 64));
    out.push_back(make(msg::exchangeTooManyPages).withInteger("pages", 20));
    out.push_back(make(msg::streamLoginRefused).withText("text", "denied"));
    out.push_back(make(msg::streamSubscribeRefused).withText("text", "denied"));
    out.push_back(make(msg::streamConnectTimeout).withDuration("timeout", 15000));
    out.push_back(make(msg::keysReadOnly));
    out.push_back(make(msg::keysPermissionsMissing).withText("permission", "Orders, Positions"));
    out.push_back(make(msg::keysAccountGuarded).withText("label", "Main"));
    return out;
}

TEST(MessageTextTest, EveryIdReadsInEveryLanguageWithAmountsKeptWhole) {
    // Coverage comes first: each id the program declares must have a message in everyId, so a new
    // id fails here until a case is added.
    std::set<std::string> covered;
    for (const Message& m : everyId()) covered.insert(m.code);
    for (const std::string_view code : knownMessageCodes()) {
        EXPECT_TRUE(covered.count(std::string(code))) << "no case for " << code;
    }

    // A stored text no sentence could equal: seeing it back means rendering fell back.
    const QString stored = QStringLiteral("\x01stored");
    // Only Russian and Ukrainian may contain Cyrillic; elsewhere Cyrillic means a sentence was not
    // in that language.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    // An unfilled positional placeholder such as %1 left in the text.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // A breakable space inside an amount or before its unit.
    static const QRegularExpression brokenAmount(QStringLiteral("\\d[\\s\\x{2009}]\\d{3}\\.\\d\\d|\\d\\s(?:USDT|BTC|ETH)\\b"));
    for (const AppLanguage& language : appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        // everyId is rebuilt for each language, so each language renders fresh messages.
        for (const Message& m : everyId()) {
            SCOPED_TRACE(m.code);
            const QString text = messageText(m, language.code, stored);
            // Equal to stored means the fallback ran: the id lacks a sentence in this language or
            // a value it needs.
            EXPECT_NE(text, stored);
            // trimmed also catches a text that is only spaces.
            EXPECT_FALSE(text.trimmed().isEmpty());
            EXPECT_FALSE(text.contains(placeholder)) << text.toStdString();
            QString unbreakable = text;
            // The two no-break characters become # first, so the pattern sees only breakable gaps.
            // That means a space or U+2009 inside a grouped amount such as 1 000.00, or a space
            // between a digit and USDT, BTC or ETH.
            unbreakable.replace(QChar(u'\u202F'), u'#').replace(QChar(u'\u00A0'), u'#');
            EXPECT_FALSE(unbreakable.contains(brokenAmount)) << text.toStdString();
            // Both Cyrillic-script catalogues are exempt from the check below.
            if (language.code != u"ru" && language.code != u"uk") {
                EXPECT_FALSE(text.contains(cyrillic)) << text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace veltrane::ui
