/*
 * Tests createExchange, which makes a new exchange client from a name, a clock and an optional
 * site. Only the exact name "Bybit" is accepted. Any other name, including other casing, an empty
 * string or a trailing space, throws std::invalid_argument whose message ends with the name given.
 * A second test checks, site by site, which REST and stream hosts the built client uses, and that
 * demo credentials switch both to the demo hosts.
 */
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
    // Each call makes a separate client, and a new client starts disconnected.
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

namespace veltrane {
namespace {

struct SiteHosts {
    ExchangeSite::Region region;
    const char* rest;
    const char* stream;
};

// The client is built for the account's site: its REST client and its stream go to that site's
// hosts for a live account, and to the demo hosts for a demo account whatever the site.
TEST(CreateExchangeTest, EachSiteLeadsTheRestClientAndTheStreamToItsOwnHosts) {
    testing::VirtualClock clock;
    // Each row pairs a region with the hosts a live account there must use. Several regions have
    // their own REST host but share the main stream host.
    const SiteHosts table[] = {
        {ExchangeSite::Region::global, "https://api.bybit.com", "wss://stream.bybit.com/v5/private"},
        {ExchangeSite::Region::globalAlt, "https://api.bytick.com", "wss://stream.bybit.com/v5/private"},
        {ExchangeSite::Region::netherlands, "https://api.bybit.nl", "wss://stream.bybit.com/v5/private"},
        {ExchangeSite::Region::turkey, "https://api.bybit-tr.com", "wss://stream.bybit-tr.com/v5/private"},
        {ExchangeSite::Region::kazakhstan, "https://api.bybit.kz", "wss://stream.bybit.kz/v5/private"},
        {ExchangeSite::Region::georgia, "https://api.bybitgeorgia.ge", "wss://stream.bybitgeorgia.ge/v5/private"},
        {ExchangeSite::Region::uae, "https://api.bybit.ae", "wss://stream.bybit.com/v5/private"},
        {ExchangeSite::Region::indonesia, "https://api.bybit.id", "wss://stream.bybit.com/v5/private"},
    };
    for (const SiteHosts& row : table) {
        SCOPED_TRACE(std::string(ExchangeSite::nameOf(row.region)));
        auto made = createExchange("Bybit", clock, ExchangeSite{row.region, {}, {}});
        auto* client = dynamic_cast<BybitExchangeClient*>(made.get());
        ASSERT_NE(client, nullptr);
        // The REST base URL follows the credentials' demo flag, so it is read only after
        // setCredentials. The last field here is false, for a live account.
        client->rest().setCredentials(ExchangeCredentials{"key", "secret", false});
        EXPECT_EQ(client->rest().baseUrl(), row.rest);
        EXPECT_EQ(client->stream().urlFor(false), row.stream);
        // Setting demo credentials on the same client moves both hosts to the demo ones, whatever
        // the region.
        client->rest().setCredentials(ExchangeCredentials{"key", "secret", true});
        EXPECT_EQ(client->rest().baseUrl(), "https://api-demo.bybit.com");
        EXPECT_EQ(client->stream().urlFor(true), "wss://stream-demo.bybit.com/v5/private");
    }
    // The table must cover every region but one, so a new region added without a row here breaks
    // this count.
    EXPECT_EQ(ExchangeSite::regions().size(), std::size(table) + 1) << "every listed site has hosts";

    // checkOtherAddress turns user-given addresses into a site. When ok() holds, the client uses
    // them unchanged as its live hosts.
    const SiteAddressCheck local = checkOtherAddress("http://127.0.0.1:18080", "ws://127.0.0.1:18081/v5/private");
    ASSERT_TRUE(local.ok());
    auto made = createExchange("Bybit", clock, *local.site);
    auto* client = dynamic_cast<BybitExchangeClient*>(made.get());
    client->rest().setCredentials(ExchangeCredentials{"key", "secret", false});
    EXPECT_EQ(client->rest().baseUrl(), "http://127.0.0.1:18080");
    EXPECT_EQ(client->stream().urlFor(false), "ws://127.0.0.1:18081/v5/private");
}

}  // namespace
}  // namespace veltrane
