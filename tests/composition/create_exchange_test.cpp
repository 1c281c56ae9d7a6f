#include <gtest/gtest.h>

#include <stdexcept>

#include "data/bybit/bybit_exchange_client.h"
#include "composition/create_exchange.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

TEST(CreateExchangeTest, OnlyBybitByItsExactName) {
    testing::VirtualClock clock;
    auto a = createExchange("Bybit", clock);
    auto b = createExchange("Bybit", clock);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<BybitExchangeClient*>(a.get()), nullptr);
    EXPECT_EQ(a->state(), ConnectionState::disconnected);
    for (const char* name : {"bybit", "Binance", "", "Bybit "}) {
        SCOPED_TRACE(name);
        try {
            createExchange(name, clock);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Биржа не поддерживается: ") + name);
        }
    }
}

}  // namespace
}  // namespace veltrane
