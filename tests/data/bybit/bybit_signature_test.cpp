/*
 * Checks Bybit request signing and its helpers against fixture vectors and pinned values. It
 * covers HMAC hex over published strings to sign, the REST and stream-login strings, query
 * building, API key masking, and the reduce-order link ids built from a SHA-256 digest. The
 * vectors come from signature_vectors.json, and each is tagged by kind so a test can pick the REST
 * or stream-login subset.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_order_ids.h"
#include "data/bybit/bybit_signature.h"
#include "data/bybit/fixture_files.h"

namespace veltrane {
namespace {

TEST(BybitSignatureTest, HmacMatchesEveryPublishedStringToSign) {
    const Json vectors = testing::fixture("signature_vectors.json");
    int checked = 0;
    for (const auto& v : vectors["vectors"]) {
        SCOPED_TRACE(v["name"].get<std::string>());
        EXPECT_EQ(BybitSignature::hmacHex(v["string_to_sign"], v["api_secret"]),
                  v["expected_signature_hex"].get<std::string>());
        ++checked;
    }
    // The lower bound stops an empty or truncated fixture from passing with no checks at all.
    EXPECT_GE(checked, 10);
}

TEST(BybitSignatureTest, RestSignatureUsesTheTwentySecondWindow) {
    const Json vectors = testing::fixture("signature_vectors.json");
    for (const auto& v : vectors["vectors"]) {
        // restPayload takes no window argument, so only vectors built with the 20000 ms window can
        // match it.
        if (v["kind"] != "rest" || v["recv_window"] != "20000") continue;
        EXPECT_EQ(BybitSignature::restPayload(v["api_key"], v["payload"], v["timestamp"]),
                  v["string_to_sign"].get<std::string>());
        EXPECT_EQ(BybitSignature::signRest(v["api_key"], v["api_secret"], v["payload"], v["timestamp"]),
                  v["expected_signature_hex"].get<std::string>());
    }
    // With an empty payload the string is the timestamp, then the key, then the window:
    // 1700000000000 + KEY + 20000.
    EXPECT_EQ(BybitSignature::restPayload("KEY", "", "1700000000000"), "1700000000000KEY20000");
}

TEST(BybitSignatureTest, StreamAuthSignature) {
    const Json vectors = testing::fixture("signature_vectors.json");
    for (const auto& v : vectors["vectors"]) {
        if (v["kind"] != "ws_auth") continue;
        EXPECT_EQ(BybitSignature::signWsAuth(v["api_secret"], v["expires"].get<std::int64_t>()),
                  v["expected_signature_hex"].get<std::string>());
    }
}

TEST(BybitSignatureTest, QueryKeepsOrderDropsEmptyValuesAndFormEncodes) {
    EXPECT_EQ(BybitSignature::buildQuery({{"symbol", "BTCUSDT"}, {"category", "linear"}}),
              "symbol=BTCUSDT&category=linear");
    EXPECT_EQ(BybitSignature::buildQuery({{"category", "linear"}, {"cursor", ""}, {"limit", "50"}}),
              "category=linear&limit=50");
    // A value that is already percent-encoded is encoded again, each % becoming %25, so the cursor
    // is not passed through as is.
    EXPECT_EQ(BybitSignature::buildQuery({{"cursor", "LTCUSDT%2C1699948800031%2C0"}}),
              "cursor=LTCUSDT%252C1699948800031%252C0");
    // A space becomes '+', reserved characters are escaped, é is escaped as its two UTF-8 bytes,
    // and ~ is kept.
    EXPECT_EQ(BybitSignature::buildQuery({{"q", "a b&c=d/é~"}}), "q=a+b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(BybitSignature::buildQuery({}), "");
    EXPECT_EQ(BybitSignature::buildQuery({{"a", ""}}), "");
}

TEST(BybitSignatureTest, MaskApiKey) {
    struct Case { const char* key; const char* want; };
    // Keys of four characters or fewer are hidden entirely; longer ones show their last four
    // characters, counted as characters rather than bytes, as the Cyrillic case shows.
    const Case cases[] = {{"", "****"}, {"abcd", "****"}, {"abcde", "****bcde"},
                          {"ABCDEFGH", "****EFGH"}, {"ключ-ключ", "****ключ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(maskApiKey(c.key), c.want);
    }
}

TEST(BybitOrderIdsTest, SeedAndLinkId) {
    // The quantity is normalised from 0.010 to 0.01 before symbol, index and quantity are joined
    // with '|'.
    EXPECT_EQ(BybitOrderIds::reduceSeed(2, "0.010"_d, "BTCUSDT"), "BTCUSDT|2|0.01");
    // 1711929600123 / 60000 = 28532160, the minute index in the hashed seed; the id is "mv-" plus
    // 24 hex digits, so 3 + 24 = 27 characters.
    const std::string id = BybitOrderIds::reduceLinkId(1711929600123, 0, "0.5"_d, 0, "ETHUSDT");
    EXPECT_EQ(id.size(), 27u);
    EXPECT_EQ(id.substr(0, 3), "mv-");
    // Pinned: SHA-256 of "ETHUSDT|0|0.5|28532160|0".
    EXPECT_EQ(id, "mv-" + BybitSignature::sha256Hex("ETHUSDT|0|0.5|28532160|0").substr(0, 24));
    EXPECT_EQ(BybitSignature::sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Same minute and retry: same id; another minute or retry: another id.
    EXPECT_EQ(id, BybitOrderIds::reduceLinkId(1711929659999, 0, "0.5"_d, 0, "ETHUSDT"));
    // 1711929659999 still floors to minute 28532160, while 1711929660000 is the first millisecond
    // of minute 28532161.
    EXPECT_NE(id, BybitOrderIds::reduceLinkId(1711929660000, 0, "0.5"_d, 0, "ETHUSDT"));
    EXPECT_NE(id, BybitOrderIds::reduceLinkId(1711929600123, 0, "0.5"_d, 1, "ETHUSDT"));
}

}  // namespace
}  // namespace veltrane
