/*
 * Checks the exchange factory: the exact name "Bybit" yields a new, disconnected Bybit client on
 * each call, and any other name throws invalid_argument with that name in the message.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/bybit/bybit_exchange_client.h"
#include "data/bybit/create_exchange.h"

namespace veltrane {
namespace {

TEST(CreateExchangeTest, OnlyBybitByItsExactName) {
    auto a = createExchange("Bybit");
    auto b = createExchange("Bybit");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<BybitExchangeClient*>(a.get()), nullptr);
    EXPECT_EQ(a->state(), ConnectionState::disconnected);
    // Lowercase, another exchange, an empty name and a trailing space are all rejected, because
    // matching is exact.
    for (const char* name : {"bybit", "Binance", "", "Bybit "}) {
        SCOPED_TRACE(name);
        try {
            createExchange(name);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Биржа не поддерживается: ") + name);
        }
    }
}

}  // namespace
}  // namespace veltrane
