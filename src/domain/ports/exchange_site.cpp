/*
 * Maps regions to their stored names and to the exchange's REST and stream hosts, and checks
 * addresses typed for the other site. The kNames table alone fixes region order, stored names and
 * name lookup. siteAddresses picks one address pair per region, and a demo account overrides every
 * region. checkOtherAddress checks both fields through checkAddress and then normalises them.
 * fromJson runs stored other-site addresses through it again, so a hand-edited settings file meets
 * the same checks as the form.
 */
#include "domain/ports/exchange_site.h"
#include "domain/ports/site_hosts.h"

#include <array>

#include <QString>
#include <QStringList>
#include <QUrl>

namespace veltrane {

namespace {

struct RegionName {
    ExchangeSite::Region region;
    std::string_view name;
};

// The order here is the order regions() returns; a region left out would be stored as "global" by
// nameOf and never found by regionNamed.
constexpr std::array<RegionName, 9> kNames{{
    {ExchangeSite::Region::global, "global"},
    {ExchangeSite::Region::globalAlt, "globalAlt"},
    {ExchangeSite::Region::netherlands, "nl"},
    {ExchangeSite::Region::turkey, "tr"},
    {ExchangeSite::Region::kazakhstan, "kz"},
    {ExchangeSite::Region::georgia, "ge"},
    {ExchangeSite::Region::uae, "ae"},
    {ExchangeSite::Region::indonesia, "id"},
    {ExchangeSite::Region::other, "other"},
}};

// Accepts "localhost" in any case, the literal "::1", or exactly four dot-separated numbers of 0
// to 255 whose first is 127; a shortened form such as "127.1" has two parts and fails.
bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    // Only a literal address counts; a name that merely resolves to 127.0.0.1 could resolve
    // elsewhere tomorrow.
    if (host == QLatin1String("::1")) return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        if (!number || part.isEmpty() || part.size() > 3 || value < 0 || value > 255) return false;
    }
    return parts.front() == QLatin1String("127");
}

// `secure`/`plain`: the two schemes this field accepts.
SiteAddressProblem checkAddress(const QString& text, const char* secure, const char* plain, QUrl& out) {
    // Writes `out` only when the answer is none. The secure scheme passes for any host, and the
    // plain one only for loopback, else insecure. Any third scheme is invalid, including the other
    // field's, such as a wss address in the REST field.
    if (text.isEmpty()) return SiteAddressProblem::invalid;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return SiteAddressProblem::invalid;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return SiteAddressProblem::invalid;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String(secure)) {
        out = url;
        return SiteAddressProblem::none;
    }
    if (scheme != QLatin1String(plain)) return SiteAddressProblem::invalid;
    if (!isLoopbackHost(url.host())) return SiteAddressProblem::insecure;
    out = url;
    return SiteAddressProblem::none;
}

// Several regions share this stream host while keeping a REST host of their own.
constexpr const char* kGlobalStream = "wss://stream.bybit.com/v5/private";

}  // namespace

SiteAddresses siteAddresses(const ExchangeSite& site, bool demo) {
    using Region = ExchangeSite::Region;
    // A demo account ignores the region, a typed other address included.
    if (demo) return {"https://api-demo.bybit.com", "wss://stream-demo.bybit.com/v5/private"};
    switch (site.region) {
        case Region::global: return {"https://api.bybit.com", kGlobalStream};
        case Region::globalAlt: return {"https://api.bytick.com", kGlobalStream};
        case Region::netherlands: return {"https://api.bybit.nl", kGlobalStream};
        case Region::turkey: return {"https://api.bybit-tr.com", "wss://stream.bybit-tr.com/v5/private"};
        case Region::kazakhstan: return {"https://api.bybit.kz", "wss://stream.bybit.kz/v5/private"};
        case Region::georgia: return {"https://api.bybitgeorgia.ge", "wss://stream.bybitgeorgia.ge/v5/private"};
        case Region::uae: return {"https://api.bybit.ae", kGlobalStream};
        case Region::indonesia: return {"https://api.bybit.id", kGlobalStream};
        case Region::other:
            // Never half an address: without both it is the global site.
            if (site.restBase.empty() || site.streamUrl.empty()) return {"https://api.bybit.com", kGlobalStream};
            return {site.restBase, site.streamUrl};
    }
    // Reached only for a Region value outside the enumerators, which then reads as the global
    // site.
    return {"https://api.bybit.com", kGlobalStream};
}

std::string siteRestHost(const ExchangeSite& site, bool demo) {
    const QUrl url(QString::fromStdString(siteAddresses(site, demo).rest));
    QString host = url.host();
    // QUrl::host() gives an IPv6 literal without brackets, so they are put back to keep the port
    // separable; port() is -1 when none is named, so an address on ::1 port 9000 gives
    // "[::1]:9000" and one without a port gives just its host.
    if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');
    if (url.port() >= 0) host += QLatin1Char(':') + QString::number(url.port());
    return host.toStdString();
}

const std::vector<ExchangeSite::Region>& ExchangeSite::regions() {
    // Built once, on first use, from kNames.
    static const std::vector<Region> list = [] {
        std::vector<Region> r;
        for (const RegionName& n : kNames) r.push_back(n.region);
        return r;
    }();
    return list;
}

std::string_view ExchangeSite::nameOf(Region region) {
    for (const RegionName& n : kNames) {
        if (n.region == region) return n.name;
    }
    // A value missing from the table is stored under the global name.
    return "global";
}

std::optional<ExchangeSite::Region> ExchangeSite::regionNamed(std::string_view name) {
    for (const RegionName& n : kNames) {
        if (n.name == name) return n.region;
    }
    return std::nullopt;
}

nlohmann::ordered_json ExchangeSite::toJson() const {
    if (region != Region::other) return std::string(nameOf(region));
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["rest"] = restBase;
    j["stream"] = streamUrl;
    return j;
}

ExchangeSite ExchangeSite::fromJson(const nlohmann::ordered_json& j) {
    if (j.is_string()) {
        const auto region = regionNamed(j.get<std::string>());
        // "other" without its addresses cannot be used.
        if (region && *region != Region::other) return ExchangeSite{*region, {}, {}};
        return {};
    }
    if (j.is_object()) {
        auto rest = j.find("rest");
        auto stream = j.find("stream");
        if (rest != j.end() && rest->is_string() && stream != j.end() && stream->is_string()) {
            // Stored addresses go through the same checks and normalisation as typed ones; any
            // failure gives the global site.
            SiteAddressCheck check = checkOtherAddress(rest->get<std::string>(), stream->get<std::string>());
            if (check.site) return *check.site;
        }
    }
    return {};
}

SiteAddressCheck checkOtherAddress(const std::string& restBase, const std::string& streamUrl) {
    SiteAddressCheck check;
    QUrl rest;
    QUrl stream;
    // Both fields are checked even when the first fails, so each carries its own problem.
    check.rest = checkAddress(QString::fromStdString(restBase).trimmed(), "https", "http", rest);
    check.stream = checkAddress(QString::fromStdString(streamUrl).trimmed(), "wss", "ws", stream);
    if (check.rest != SiteAddressProblem::none || check.stream != SiteAddressProblem::none) return check;

    // Trailing slashes go one at a time, so "…/api/" and "…/api//" both store as "…/api".
    QString restText = rest.toString(QUrl::FullyEncoded);
    while (restText.endsWith(QLatin1Char('/'))) restText.chop(1);
    // Only an empty or root path is completed; any other typed path is kept unchanged.
    if (stream.path().isEmpty() || stream.path() == QLatin1String("/")) stream.setPath(QStringLiteral("/v5/private"));
    check.site = ExchangeSite{ExchangeSite::Region::other, restText.toStdString(),
                              stream.toString(QUrl::FullyEncoded).toStdString()};
    return check;
}

}  // namespace veltrane
