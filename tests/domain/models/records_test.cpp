/*
 * Checks the plain record types of the domain model through their public behaviour. It covers
 * RiskLimits predicates, defaults and copyWith overrides, the lenient JSON reading and the ordered
 * JSON writing. It also covers the text forms of positions, orders, instruments, skips and leg
 * increases, timestamp formatting and parsing, and the enum name tables with their breach
 * classification. Values are built directly from Decimal literals and compared against exact
 * strings or fields, so any change to a toString or to a key order shows up here.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "domain/models/enforcement_action.h"
#include "domain/models/enums.h"
#include "domain/models/instrument.h"
#include "domain/models/leg_increase.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/risk_limits.h"

using namespace veltrane;
using json = nlohmann::ordered_json;

// Each row sets both limits and the switch, then checks all three predicates. A limit of zero or
// below counts as absent. Across these rows isConfigured is true only when protection is enabled
// and at least one limit is positive. Row three (10000, no entry limit) gives true, false, true.
// Row five has both limits but enabled false, so it is configured false although both
// has-predicates are true.
TEST(RiskLimits, PredicatesTreatZeroAndBelowAsNoLimit) {
    struct Case {
        std::optional<Decimal> pos, entry;
        bool enabled, hasPos, hasEntry, configured;
    };
    const std::vector<Case> cases = {
        {Decimal(0), std::nullopt, true, false, false, false},
        {"-5"_d, "0"_d, true, false, false, false},
        {"10000"_d, std::nullopt, true, true, false, true},
        {std::nullopt, "1000"_d, true, false, true, true},
        {"10000"_d, "1000"_d, false, true, true, false},
    };
    for (const auto& c : cases) {
        RiskLimits l;
        l.maxPositionValue = c.pos;
        l.maxEntryValue = c.entry;
        l.enabled = c.enabled;
        EXPECT_EQ(l.hasPositionLimit(), c.hasPos);
        EXPECT_EQ(l.hasEntryLimit(), c.hasEntry);
        EXPECT_EQ(l.isConfigured(), c.configured);
    }
}

// With nothing set, there are no limits, protection is on, a breaking entry is shrunk, and value
// is measured as notional.
TEST(RiskLimits, DefaultIsEnabledShrinkWithoutLimits) {
    const RiskLimits d;
    EXPECT_FALSE(d.maxPositionValue);
    EXPECT_FALSE(d.maxEntryValue);
    EXPECT_TRUE(d.enabled);
    EXPECT_EQ(d.entryPolicy, EntryViolationPolicy::shrink);
    EXPECT_EQ(d.basis, LimitBasis::notional);
}

TEST(RiskLimits, CopyWithClearWinsAndPolicyCarriesOver) {
    RiskLimits base;
    base.maxPositionValue = "5000"_d;
    base.maxEntryValue = "300"_d;
    base.entryPolicy = EntryViolationPolicy::cancel;

    // clearEntryLimit beats a value given in the same change, so the 100 is dropped and the entry
    // limit ends absent. Fields the change does not name keep their base values, entryPolicy
    // included.
    const RiskLimits cleared = base.copyWith({.maxEntryValue = "100"_d, .clearEntryLimit = true});
    EXPECT_FALSE(cleared.maxEntryValue);
    EXPECT_EQ(cleared.maxPositionValue, "5000"_d);
    EXPECT_EQ(cleared.entryPolicy, EntryViolationPolicy::cancel);

    const RiskLimits changed = base.copyWith({.maxPositionValue = "7000"_d, .enabled = false});
    EXPECT_EQ(changed.maxPositionValue, "7000"_d);
    EXPECT_EQ(changed.maxEntryValue, "300"_d);
    EXPECT_FALSE(changed.enabled);

    // An empty change yields an equal copy, and clearPositionLimit alone removes the position
    // limit.
    EXPECT_EQ(base.copyWith({}), base);
    EXPECT_FALSE(base.copyWith({.clearPositionLimit = true}).maxPositionValue);
}

TEST(RiskLimits, ToJsonKeyOrderAndShortestText) {
    RiskLimits l;
    l.maxPositionValue = "2000.50"_d;
    l.entryPolicy = EntryViolationPolicy::cancel;
    l.enabled = false;
    // ordered_json keeps the keys in the order toJson adds them. An absent limit is written as
    // null and a decimal in its shortest text, so 2000.50 becomes "2000.5".
    EXPECT_EQ(l.toJson().dump(),
              R"({"maxPositionValue":"2000.5","maxEntryValue":null,"basis":"notional","enabled":false,"entryPolicy":"cancel"})");
    // Reading the written form back gives an equal value, and the decimal keeps its trimmed text.
    const RiskLimits back = RiskLimits::fromJson(l.toJson());
    EXPECT_EQ(back, l);
    EXPECT_EQ(back.maxPositionValue->toString(), "2000.5");
}

TEST(RiskLimits, FromJsonIsLenient) {
    struct Case {
        const char* text;
        std::optional<Decimal> pos, entry;
        bool enabled;
        EntryViolationPolicy policy;
    };
    // Each field falls back on its own. A number or a numeric string is read as a decimal, so
    // 2.5e2 becomes 250. A non-numeric string, a boolean or an array leaves the limit absent. A
    // null enabled keeps true. An entryPolicy that is not spelled exactly (such as "CANCEL" or 7)
    // keeps shrink. A negative "-5" is kept as read, an unknown basis stays notional, and a
    // top-level array yields the defaults.
    const std::vector<Case> cases = {
        {R"({})", std::nullopt, std::nullopt, true, EntryViolationPolicy::shrink},
        {R"({"maxPositionValue":1500,"maxEntryValue":"1500"})", "1500"_d, "1500"_d, true,
         EntryViolationPolicy::shrink},
        {R"({"maxEntryValue":"lots","entryPolicy":"CANCEL"})", std::nullopt, std::nullopt, true,
         EntryViolationPolicy::shrink},
        {R"({"maxPositionValue":null,"maxEntryValue":2.5e2,"enabled":null,"entryPolicy":"cancel"})",
         std::nullopt, "250"_d, true, EntryViolationPolicy::cancel},
        {R"({"maxPositionValue":true,"maxEntryValue":[1],"enabled":false,"entryPolicy":7})",
         std::nullopt, std::nullopt, false, EntryViolationPolicy::shrink},
        {R"({"maxPositionValue":"-5","basis":"other"})", "-5"_d, std::nullopt, true,
         EntryViolationPolicy::shrink},
        {R"([1,2])", std::nullopt, std::nullopt, true, EntryViolationPolicy::shrink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RiskLimits l = RiskLimits::fromJson(json::parse(c.text));
        EXPECT_EQ(l.maxPositionValue, c.pos);
        EXPECT_EQ(l.maxEntryValue, c.entry);
        EXPECT_EQ(l.enabled, c.enabled);
        EXPECT_EQ(l.entryPolicy, c.policy);
        EXPECT_EQ(l.basis, LimitBasis::notional);
    }
}

// Unlike the other fields, enabled is strict: a present value that is neither a boolean nor null
// makes fromJson throw FormatError.
TEST(RiskLimits, NonBooleanEnabledIsAFormatError) {
    for (const char* text : {R"({"enabled":"true"})", R"({"enabled":1})", R"({"enabled":{}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(RiskLimits::fromJson(json::parse(text)), FormatError);
    }
}

TEST(Records, LegKeyAndTextForms) {
    // legKey joins the symbol and the position index with '#', and index 0 still gets its suffix.
    EXPECT_EQ(legKey("ETHUSDT", 2), "ETHUSDT#2");
    EXPECT_EQ(legKey("BTCUSDT", 0), "BTCUSDT#0");

    // The text shows the side by its enum name, and size and notional with trailing zeros trimmed
    // (0.40 as 0.4, 12000.0 as 12000). The 10 appears as x10, and the other fields do not appear.
    Position p{"BTCUSDT", PositionSide::short_, "0.40"_d, "30000"_d, "30010"_d, "12000.0"_d, "10"_d, "-4"_d, 2};
    EXPECT_EQ(p.toString(), "Position(BTCUSDT short size=0.4 notional=12000 x10)");

    // OrderSide prints capitalised as Buy, unlike PositionSide, and reduceOnly prints as the word
    // false.
    OpenOrder o{"o-1", "BTCUSDT", OrderSide::buy, "0.05"_d, "0"_d, "30000"_d, false, OrderType::limit, 0, std::nullopt};
    EXPECT_EQ(o.toString(), "OpenOrder(o-1 BTCUSDT Buy qty=0.05 filled=0 reduceOnly=false)");

    Instrument i{"BTCUSDT", "0.001"_d, "0.001"_d, "0.10"_d};
    // Step and minimum print unchanged, while the tick 0.10 is trimmed to 0.1.
    EXPECT_EQ(i.toString(), "Instrument(BTCUSDT, step=0.001, min=0.001, tick=0.1)");

    // The code's enum name comes first, then the symbol, then the message as given.
    EngineSkip s{"BTCUSDT", "нет цены", SkipCode::noPrice};
    EXPECT_EQ(s.toString(), "EngineSkip(noPrice BTCUSDT: нет цены)");
}

TEST(Records, EngineLegIncreaseTextUsesLocalIsoTime) {
    // TZ is forced to UTC so that toLocalString's local time equals the UTC instant built below;
    // otherwise the expected text would depend on the machine's zone.
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    // Timestamp counts microseconds, so the cast is exact and the 123 ms appear as .123 in the
    // text forms.
    const Timestamp since = time_point_cast<microseconds>(sys_days{year{2024} / 5 / 1} + hours{12} +
                                                          minutes{30} + seconds{45} + milliseconds{123});
    LegIncrease inc{"BTCUSDT", 0, "0.05"_d, "30000"_d, since};
    EXPECT_EQ(inc.key(), "BTCUSDT#0");
    // The notional is quantity times price: 0.05 × 30000 = 1500.
    EXPECT_EQ(inc.notional(), "1500"_d);
    EXPECT_EQ(inc.toString(), "LegIncrease(BTCUSDT#0 +0.05 по 30000 с 2024-05-01T12:30:45.123)");
    // The tracker's form of the same record: fields named, local date and time.
    const LegIncrease hedged{"ETHUSDT", 2, "1.50"_d, "2000"_d, since};
    EXPECT_EQ(hedged.key(), "ETHUSDT#2");
    EXPECT_EQ(hedged.toLocalString(), "LegIncrease(ETHUSDT#2 qty=1.5 price=2000 since=2024-05-01 12:30:45.123)");
    // With 7 µs past the millisecond the text carries six fraction digits, and parseIso8601 reads
    // it back to the same instant.
    EXPECT_EQ(toIso8601Utc(since + microseconds{7}), "2024-05-01T12:30:45.123007Z");
    Timestamp parsed;
    ASSERT_TRUE(parseIso8601("2024-05-01T12:30:45.123007Z", parsed));
    EXPECT_EQ(parsed, since + microseconds{7});
}

TEST(Records, EnumNamesRoundTripAndCompareExactly) {
    // Names match the enumerator spellings and lookup is case-sensitive, so "Shrink" finds nothing
    // and enumFromName returns an empty result.
    EXPECT_EQ(enumName(EnforcementKind::entryFilledFirst), "entryFilledFirst");
    EXPECT_EQ(enumFromName<EnforcementKind>("accountChanged"), EnforcementKind::accountChanged);
    EXPECT_FALSE(enumFromName<EntryViolationPolicy>("Shrink"));
    // long_ carries a trailing underscore in code but prints without it.
    EXPECT_EQ(enumName(PositionSide::long_), "long");
    // The numeric value of ActionOutcome::unknown is pinned, so reordering that enum fails this
    // line.
    EXPECT_EQ(static_cast<int>(ActionOutcome::unknown), 2);

    // isBreachKind holds for the five kinds that record a limit hit or acted on. It is false for
    // outcomeUnknown, accountChanged and error.
    for (auto k : {EnforcementKind::positionReduced, EnforcementKind::orderShrunk, EnforcementKind::orderCancelled,
                   EnforcementKind::limitHitNoAction, EnforcementKind::entryFilledFirst}) {
        EXPECT_TRUE(isBreachKind(k)) << enumName(k);
    }
    for (auto k : {EnforcementKind::outcomeUnknown, EnforcementKind::accountChanged, EnforcementKind::error}) {
        EXPECT_FALSE(isBreachKind(k)) << enumName(k);
    }
}

