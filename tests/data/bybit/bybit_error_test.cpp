/*
 * Pins down how Bybit failures are classified and worded. A retCode or HTTP status maps to an
 * error kind. Each refusal the user can act on gets a message id with its parameters, and
 * rendering that id in Russian must give the same string the exception displays. Exceptions are
 * built through the api, http and network factories and then queried for kind, text, data and
 * predicates such as isNoChange, isOrderGone and isDuplicateOrder. Most cases are tables run under
 * SCOPED_TRACE, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_error.h"
#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

namespace veltrane {
namespace {

// The auth and transient rows list each code expected to leave the business kind. The business
// rows include -1 and codes next to listed ones, such as 10007 between 10006 and 10010, so a
// neighbouring code is not swept into auth or transient.
TEST(BybitErrorTest, ClassifyRetCodeTable) {
    struct Case { long long code; BybitErrorKind kind; };
    const Case cases[] = {
        {10002, BybitErrorKind::timestamp}, {10003, BybitErrorKind::auth},
        {10004, BybitErrorKind::auth},      {10005, BybitErrorKind::auth},
        {10010, BybitErrorKind::auth},      {33004, BybitErrorKind::auth},
        {10006, BybitErrorKind::transient}, {10016, BybitErrorKind::transient},
        {10018, BybitErrorKind::transient}, {10429, BybitErrorKind::transient},
        {131204, BybitErrorKind::transient}, {170007, BybitErrorKind::transient},
        {-1, BybitErrorKind::business},     {10001, BybitErrorKind::business},
        {110001, BybitErrorKind::business}, {10007, BybitErrorKind::business},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ prints only the two kinds, so the trace adds the code that produced them.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(classifyRetCode(c.code), c.kind);
    }
}

TEST(BybitErrorTest, ApiFailureTexts) {
    // An auth code gets the key-check advice after the exchange's own words and the retCode.
    // toString adds the class prefix and the request path in brackets.
    const auto auth = BybitException::api("/v5/account/wallet-balance", 10003, "API key is invalid.");
    EXPECT_EQ(auth.kind(), BybitErrorKind::auth);
    EXPECT_EQ(auth.displayMessage(),
              "API key is invalid. (retCode 10003) — проверьте API-ключ и его права");
    EXPECT_EQ(auth.toString(), "BybitException: " + auth.displayMessage() + " [/v5/account/wallet-balance]");
    // With an empty exchange message the display falls back to a generic text with the code and no
    // advice, because -1 is business. It is not unanswered, unlike the 5xx and network cases
    // below.
    const auto noMsg = BybitException::api("/p", -1, "");
    EXPECT_EQ(noMsg.displayMessage(), "Bybit error (retCode -1)");
    EXPECT_EQ(noMsg.kind(), BybitErrorKind::business);
    EXPECT_FALSE(noMsg.isUnanswered());
}

// Each refusal the user can act on has an id of its own with the values its advice needs; the
// Russian sentence stays the one the journal has always stored. The exchange's words are those
// of the reference answers (bybit_fixtures/errors).
TEST(BybitErrorTest, RefusalsCarryAnIdOfTheirOwn) {
    // name labels the row in the trace, e is the failure under test, code is the message id
    // displayData must carry, and shown is the exact display string.
    struct Case {
        const char* name;
        BybitException e;
        std::string_view code;
        std::string shown;
    };
    // Every auth-kind row must end with this advice; the clock, rate-limit and business rows carry
    // none.
    const std::string check = " — проверьте API-ключ и его права";
    // The 403 row displays a whole sentence in place of the usual HTTP status text. The no-key row
    // is built straight from a Message with kind auth, yet its id is the generic auth failure. The
    // transport row keeps its raw words under msg::text.
    const Case cases[] = {
        {"key not found or another site's", BybitException::api("/v5/account/wallet-balance", 10003, "API key is invalid."),
         msg::exchangeKeyNotFound, "API key is invalid. (retCode 10003)" + check},
        {"secret does not match", BybitException::api("/v5/account/wallet-balance", 10004, "error sign! origin_string[...]"),
         msg::exchangeSecretMismatch, "error sign! origin_string[...] (retCode 10004)" + check},
        {"permission missing", BybitException::api("/v5/order/amend", 10005, "Permission denied, please check your API key permissions."),
         msg::exchangePermissionMissing, "Permission denied, please check your API key permissions. (retCode 10005)" + check},
        {"address not on the allow-list", BybitException::api("/v5/position/list", 10010, "Unmatched IP, please check your API key's bound IP addresses."),
         msg::exchangeIpNotAllowed, "Unmatched IP, please check your API key's bound IP addresses. (retCode 10010)" + check},
        {"key expired", BybitException::api("/v5/order/cancel", 33004, "(Derivatives) Your api key has expired"),
         msg::exchangeKeyExpired, "(Derivatives) Your api key has expired (retCode 33004)" + check},
        {"clock out of sync", BybitException::api("/v5/position/list", 10002, "invalid request, please check your server timestamp or recv_window param."),
         msg::exchangeClockOutOfSync, "invalid request, please check your server timestamp or recv_window param. (retCode 10002)"},
        {"rate limit", BybitException::api("/v5/order/realtime", 10006, "Too many visits"), msg::exchangeRateLimited,
         "Too many visits (retCode 10006)"},
        {"rate limit by HTTP", BybitException::http(429, "", "/v5/order/realtime"), msg::exchangeRateLimited, "HTTP 429"},
        {"site refuses this address", BybitException::http(403, "Forbidden", "/v5/account/wallet-balance"),
         msg::exchangeSiteRefusesAddress,
         "биржа отказала в доступе (HTTP 403): этот сайт биржи не обслуживает адрес, с которого идёт подключение. "
         "Выберите в разделе API-ключей сайт, на котором создан аккаунт"},
        {"any other code", BybitException::api("/v5/order/create", 10001, "order link id is longer than 45"),
         msg::exchangeRefusal, "order link id is longer than 45 (retCode 10001)"},
        {"another HTTP status", BybitException::http(502, "Bad Gateway", "/p"), msg::exchangeHttpError, "HTTP 502: Bad Gateway"},
        {"no key at all", BybitException(Message(std::string(msg::exchangeNoKey)), BybitErrorKind::auth, "/p"),
         msg::exchangeAuthFailure, "API-ключ не задан" + check},
        {"a transport's own words", BybitException::network("Connection refused", "/p"), msg::text, "Connection refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three views must agree: displayData's id, displayMessage's string, and renderRussian
        // of that data. This keeps the stored sentence and the id-based rendering from drifting
        // apart.
        const Message data = c.e.displayData();
        EXPECT_EQ(data.code, c.code);
        EXPECT_EQ(c.e.displayMessage(), c.shown);
        EXPECT_EQ(renderRussian(data), c.shown);
        // Only API failures carry a retCode. For them the data also holds the numeric code and the
        // exchange's raw message, so the id can be rendered again without the exception.
        if (c.e.retCode()) {
            EXPECT_EQ(data.integer("retCode"), *c.e.retCode());
            EXPECT_EQ(data.text("text"), c.e.message()) << "the exchange's own words travel with the id";
        }
    }
}

// For retCode 10005 the data names the permission the request path needed: order paths need Orders
// and the position list needs Positions. The wallet path gets no permission value, so text returns
// nullopt.
TEST(BybitErrorTest, MissingPermissionIsNamedByWhatTheRequestNeeded) {
    struct Case {
        const char* path;
        std::optional<std::string> permission;
    };
    const Case cases[] = {{"/v5/order/amend", "Orders"}, {"/v5/order/cancel", "Orders"},
                          {"/v5/position/list", "Positions"}, {"/v5/account/wallet-balance", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto data = BybitException::api(c.path, 10005, "Permission denied").displayData();
        EXPECT_EQ(data.code, msg::exchangePermissionMissing);
        EXPECT_EQ(data.text("permission"), c.permission);
    }
}

// failureMessage wraps the display data as the nested error of a failureExchange message together
// with the path. Rendering it must give exactly what(), so a caught exception's text and its data
// form say the same.
TEST(BybitErrorTest, ACaughtFailureSaysWhatItIsAsData) {
    const auto e = BybitException::api("/v5/account/wallet-balance", 10004, "error sign!");
    const Message failure = e.failureMessage();
    EXPECT_EQ(failure.code, msg::failureExchange);
    EXPECT_EQ(failure.text("path"), "/v5/account/wallet-balance");
    ASSERT_TRUE(failure.nested("error"));
    EXPECT_EQ(failure.nested("error")->code, msg::exchangeSecretMismatch);
    EXPECT_EQ(renderRussian(failure), std::string(e.what()));
}

TEST(BybitErrorTest, HttpFailuresClipBodiesAndClassifyStatus) {
    const std::string body(250, 'x');
    const auto e = BybitException::http(503, body, "/p");
    // A 250-character body is cut to 200 characters plus an ellipsis. Status 503 is both transient
    // and unanswered.
    EXPECT_EQ(e.message(), "HTTP 503: " + std::string(200, 'x') + "…");
    EXPECT_EQ(e.kind(), BybitErrorKind::transient);
    EXPECT_TRUE(e.isUnanswered());
    // An empty body leaves only the status, with no colon.
    EXPECT_EQ(BybitException::http(404, "", "/p").message(), "HTTP 404");
    // A body of exactly 200 characters is kept whole with no ellipsis, so the limit is inclusive.
    EXPECT_EQ(BybitException::http(200 + 200, std::string(200, 'y'), "/p").message(),
              "HTTP 400: " + std::string(200, 'y'));
    // Characters, not bytes: a Cyrillic body is cut after 200 letters.
    std::string cyr;
    // Each ж is two bytes in UTF-8, so 201 letters are 402 bytes. A cut at 200 bytes would keep
    // only 100 letters, while the expected text keeps 200.
    for (int i = 0; i < 201; ++i) cyr += "ж";
    std::string want;
    for (int i = 0; i < 200; ++i) want += "ж";
    EXPECT_EQ(BybitException::http(500, cyr, "/p").message(), "HTTP 500: " + want + "…");
    // 403 and 429 are transient but answered, 5xx are transient and unanswered, and the other 4xx,
    // up to 499, are business.
    struct Case { int status; BybitErrorKind kind; bool unanswered; };
    const Case cases[] = {
        {403, BybitErrorKind::transient, false}, {429, BybitErrorKind::transient, false},
        {500, BybitErrorKind::transient, true},  {502, BybitErrorKind::transient, true},
        {404, BybitErrorKind::business, false},  {400, BybitErrorKind::business, false},
        {499, BybitErrorKind::business, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto h = BybitException::http(c.status, "", "/p");
        EXPECT_EQ(h.kind(), c.kind);
        EXPECT_EQ(h.isUnanswered(), c.unanswered);
        EXPECT_EQ(h.httpStatus(), c.status);
    }
}

// Recognition needs both a matching code and matching text. 10001 with other words, or 110001 with
// any words, is a real refusal, and a network failure with the same words does not count either.
TEST(BybitErrorTest, NothingToChangeIsRecognisedByCodeAndText) {
    struct Case { long long code; const char* msg; bool noChange; };
    const Case cases[] = {
        {10001, "The order remains unchanged as the parameters entered match the existing ones.", true},
        {10001, "order not modified", true},
        {34040, "Not modified. Indicates you already set this TP/SL value", true},
        {10001, "params error: qty", false},
        {110001, "order not exists or too late to cancel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(BybitException::api("/v5/order/amend", c.code, c.msg).isNoChange(), c.noChange);
    }
    EXPECT_FALSE(BybitException::network("order remains unchanged", "/v5/order/amend").isNoChange());
}

TEST(BybitErrorTest, OrderGoneAndDuplicateCodes) {
    // These codes are order-gone and never duplicate. The next two are duplicate and never
    // order-gone, and 170139 is neither, so the two sets stay disjoint.
    for (long long code : {110001, 110008, 110010, 170142, 170190, 170213, 700004}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(BybitException::api("/p", code, "").isOrderGone());
        EXPECT_FALSE(BybitException::api("/p", code, "").isDuplicateOrder());
    }
    for (long long code : {110072, 170141}) {
        EXPECT_TRUE(BybitException::api("/p", code, "").isDuplicateOrder());
        EXPECT_FALSE(BybitException::api("/p", code, "").isOrderGone());
    }
    EXPECT_FALSE(BybitException::api("/p", 170139, "").isOrderGone());
    // A network failure carries no code, so it is not order-gone. It is unanswered, because no
    // reply arrived.
    EXPECT_FALSE(BybitException::network("reset", "/p").isOrderGone());
    EXPECT_TRUE(BybitException::network("reset", "/p").isUnanswered());
}

}  // namespace
}  // namespace veltrane
