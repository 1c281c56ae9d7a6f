#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace veltrane {

// Which of the exchange's sites an account belongs to. The exchange serves some countries from
// their own hosts, and keys made on one site are refused by the others. `other` is an address
// typed by the user (a regional host not listed yet, or a local practice exchange).
struct ExchangeSite {
    enum class Region { global, globalAlt, netherlands, turkey, kazakhstan, georgia, uae, indonesia, other };

    Region region = Region::global;
    // Only for `other`: the REST base ("https://api.example.com") and the private stream address
    // ("wss://stream.example.com/v5/private"), both already checked by checkOtherAddress.
    std::string restBase;
    std::string streamUrl;

    bool isGlobal() const { return region == Region::global; }

    // The listed regions, in the order the interface offers them (`other` last).
    static const std::vector<Region>& regions();
    // Stored name of a region: "global", "globalAlt", "nl", "tr", "kz", "ge", "ae", "id", "other".
    static std::string_view nameOf(Region region);
    static std::optional<Region> regionNamed(std::string_view name);

    // Stored form: a region's name, or for `other` an object {"rest": …, "stream": …}.
    nlohmann::ordered_json toJson() const;
    // Lenient: anything unreadable, an unknown name or an other address that fails the checks
    // reads as the global site.
    static ExchangeSite fromJson(const nlohmann::ordered_json& j);

    friend bool operator==(const ExchangeSite&, const ExchangeSite&) = default;
};

// What is wrong with one typed address.
enum class SiteAddressProblem {
    none,
    // Empty, not an absolute address, the wrong kind (a stream address in the REST field), or
    // with user name, password, query or fragment.
    invalid,
    // Plain http/ws to a host other than this computer.
    insecure,
};

struct SiteAddressCheck {
    SiteAddressProblem rest = SiteAddressProblem::none;
    SiteAddressProblem stream = SiteAddressProblem::none;
    // Filled only when both are fine: the site to store, addresses trimmed, the REST base without
    // a trailing "/", the stream completed with "/v5/private" when typed without a path.
    std::optional<ExchangeSite> site;
    bool ok() const { return site.has_value(); }
};

// Plain http and ws are accepted only for a loopback host (localhost, 127.x.x.x, ::1); every other
// host must use https and wss, so keys and signatures never travel in the clear.
SiteAddressCheck checkOtherAddress(const std::string& restBase, const std::string& streamUrl);

}  // namespace veltrane
