#include <gtest/gtest.h>

#include "data/bybit/bybit_error.h"

namespace veltrane {
namespace {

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
        SCOPED_TRACE(c.code);
        EXPECT_EQ(classifyRetCode(c.code), c.kind);
    }
}

TEST(BybitErrorTest, ApiFailureTexts) {
    const auto auth = BybitException::api("/v5/account/wallet-balance", 10003, "API key is invalid.");
    EXPECT_EQ(auth.kind(), BybitErrorKind::auth);
    EXPECT_EQ(auth.displayMessage(),
              "API key is invalid. (retCode 10003) — проверьте API-ключ и его права");
    EXPECT_EQ(auth.toString(), "BybitException: " + auth.displayMessage() + " [/v5/account/wallet-balance]");
    const auto noMsg = BybitException::api("/p", -1, "");
    EXPECT_EQ(noMsg.displayMessage(), "Bybit error (retCode -1)");
    EXPECT_EQ(noMsg.kind(), BybitErrorKind::business);
    EXPECT_FALSE(noMsg.isUnanswered());
}

TEST(BybitErrorTest, HttpFailuresClipBodiesAndClassifyStatus) {
    const std::string body(250, 'x');
    const auto e = BybitException::http(503, body, "/p");
    EXPECT_EQ(e.message(), "HTTP 503: " + std::string(200, 'x') + "…");
    EXPECT_EQ(e.kind(), BybitErrorKind::transient);
    EXPECT_TRUE(e.isUnanswered());
    EXPECT_EQ(BybitException::http(404, "", "/p").message(), "HTTP 404");
    EXPECT_EQ(BybitException::http(200 + 200, std::string(200, 'y'), "/p").message(),
              "HTTP 400: " + std::string(200, 'y'));
    // Characters, not bytes: a Cyrillic body is cut after 200 letters.
    std::string cyr;
    for (int i = 0; i < 201; ++i) cyr += "ж";
    std::string want;
    for (int i = 0; i < 200; ++i) want += "ж";
    EXPECT_EQ(BybitException::http(500, cyr, "/p").message(), "HTTP 500: " + want + "…");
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
    EXPECT_FALSE(BybitException::network("reset", "/p").isOrderGone());
    EXPECT_TRUE(BybitException::network("reset", "/p").isUnanswered());
}

}  // namespace
}  // namespace veltrane
