#include <gtest/gtest.h>

#include "app_state/account_view.h"
#include "domain/ports/exchange_site.h"
#include "domain/ports/site_hosts.h"

namespace veltrane {
namespace {

using P = SiteAddressProblem;

struct AddressCase {
    const char* rest;
    const char* stream;
    P restProblem;
    P streamProblem;
};

TEST(ExchangeSiteTest, OtherAddressNeedsTlsUnlessItIsThisComputer) {
    const AddressCase cases[] = {
        {"https://api.example.com", "wss://stream.example.com/v5/private", P::none, P::none},
        {"http://127.0.0.1:18080", "ws://127.0.0.1:18081", P::none, P::none},
        {"http://localhost:8080", "ws://LOCALHOST:8081/ws", P::none, P::none},
        {"http://[::1]:8080", "ws://127.10.0.1:9", P::none, P::none},
        {"http://example.com", "wss://stream.example.com", P::insecure, P::none},
        {"https://api.example.com", "ws://stream.example.com", P::none, P::insecure},
        {"http://10.0.0.1", "ws://192.168.1.5", P::insecure, P::insecure},
        // Names that only look local are not trusted with keys in the clear.
        {"http://127.0.0.1.example.com", "ws://localhost.example.com", P::insecure, P::insecure},
        {"", "", P::invalid, P::invalid},
        {"api.example.com", "stream.example.com", P::invalid, P::invalid},
        {"wss://api.example.com", "https://stream.example.com", P::invalid, P::invalid},
        {"ftp://api.example.com", "wss://stream.example.com", P::invalid, P::none},
        {"https://user:pass@api.example.com", "wss://stream.example.com?x=1", P::invalid, P::invalid},
        {"https://api.example.com/#x", "wss://", P::invalid, P::invalid},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(std::string(c.rest) + " | " + c.stream);
        const SiteAddressCheck check = checkOtherAddress(c.rest, c.stream);
        EXPECT_EQ(check.rest, c.restProblem);
        EXPECT_EQ(check.stream, c.streamProblem);
        EXPECT_EQ(check.ok(), c.restProblem == P::none && c.streamProblem == P::none);
    }
}

TEST(ExchangeSiteTest, AcceptedAddressIsTrimmedAndTheStreamPathCompleted) {
    const SiteAddressCheck check = checkOtherAddress("  https://api.example.com/base/ ", " wss://stream.example.com ");
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check.site->region, ExchangeSite::Region::other);
    EXPECT_EQ(check.site->restBase, "https://api.example.com/base");
    EXPECT_EQ(check.site->streamUrl, "wss://stream.example.com/v5/private");
    const SiteAddressCheck kept = checkOtherAddress("https://api.example.com", "wss://stream.example.com/custom");
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.site->streamUrl, "wss://stream.example.com/custom") << "a typed path is kept";
}

TEST(ExchangeSiteTest, StoredFormReadsBackAndAnythingUnusableReadsAsGlobal) {
    for (ExchangeSite::Region region : ExchangeSite::regions()) {
        if (region == ExchangeSite::Region::other) continue;
        const ExchangeSite site{region, {}, {}};
        EXPECT_EQ(ExchangeSite::fromJson(site.toJson()), site) << ExchangeSite::nameOf(region);
    }
    const ExchangeSite other = *checkOtherAddress("https://a.example.com", "wss://s.example.com").site;
    EXPECT_EQ(ExchangeSite::fromJson(other.toJson()), other);

    using json = nlohmann::ordered_json;
    for (const json& stored : {json("mars"), json("other"), json(3), json(nullptr), json::array(),
                               json{{"rest", "http://example.com"}, {"stream", "wss://s.example.com"}},
                               json{{"rest", "https://a.example.com"}}}) {
        SCOPED_TRACE(stored.dump());
        EXPECT_TRUE(ExchangeSite::fromJson(stored).isGlobal());
    }
}

TEST(ExchangeSiteTest, TheHostShownIsTheOneTheConnectionUses) {
    const ExchangeSite local = *checkOtherAddress("http://127.0.0.1:8080/", "ws://127.0.0.1:8081").site;
    const ExchangeSite v6 = *checkOtherAddress("http://[::1]:9000", "ws://[::1]:9001").site;
    const ExchangeSite named = *checkOtherAddress("https://api.example.com", "wss://s.example.com").site;
    struct Case {
        ExchangeSite site;
        bool demo;
        std::string host;
    } cases[] = {
        {ExchangeSite{}, false, "api.bybit.com"},
        {ExchangeSite{ExchangeSite::Region::netherlands, {}, {}}, false, "api.bybit.nl"},
        {ExchangeSite{ExchangeSite::Region::georgia, {}, {}}, false, "api.bybitgeorgia.ge"},
        // The exchange runs one demo service for every site, whatever address is typed.
        {ExchangeSite{ExchangeSite::Region::netherlands, {}, {}}, true, "api-demo.bybit.com"},
        {local, true, "api-demo.bybit.com"},
        {local, false, "127.0.0.1:8080"},
        {v6, false, "[::1]:9000"},
        {named, false, "api.example.com"},
        // Half an other address is never used: such a site talks to the global host.
        {ExchangeSite{ExchangeSite::Region::other, "http://127.0.0.1:8080", {}}, false, "api.bybit.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(siteRestHost(c.site, c.demo), c.host);
    }
}

TEST(ExchangeSiteTest, AccountRecordKeepsTheSiteOnlyWhenNotGlobal) {
    using json = nlohmann::ordered_json;
    const json old = json::parse(R"({"id":"a","label":"Main"})");
    const AccountRecord read = AccountRecord::fromJson(old);
    EXPECT_TRUE(read.site.isGlobal());
    EXPECT_FALSE(read.toJson().contains("site")) << "an older file is written back without the new field";

    AccountView view;
    view.id = "a";
    view.site = ExchangeSite{ExchangeSite::Region::turkey, {}, {}};
    const json written = AccountRecord::fromView(view).toJson();
    EXPECT_EQ(written["site"], "tr");
    EXPECT_EQ(AccountRecord::fromJson(written).site, view.site);
}

}  // namespace
}  // namespace veltrane
