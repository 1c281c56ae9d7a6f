/*
 * Unit tests for the rule functions behind the protection card, each called directly with no
 * window. The functions covered turn engine actions into a cut plan, tell whether a draft differs
 * from the applied limits, explain a limit in leverage terms, filter typed limit text, decide what
 * a limit field shows when a new value arrives, pick status and text ids, and doubt implausibly
 * small limits. The three helpers in the anonymous namespace build positions, orders and limits
 * from strings. Most tests run a table of cases through one function, with a label on each case so
 * a failure names the row.
 */
#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "domain/engine/limit_engine.h"
#include "ui/l10n/texts.h"
#include "ui/screens/card/api_keys_editor.h"
#include "ui/screens/card/protection_rules.h"

using namespace veltrane;
using namespace veltrane::ui;

namespace {

// Size is 1 and one string sets both mark price and notional, so the leg's value is the given
// amount. The side is left at its default, and callers set it when they need another.
Position position(const char* symbol, const char* notional) {
    Position p;
    p.symbol = symbol;
    p.size = 1;
    p.markPrice = Decimal::fromString(notional);
    p.notional = Decimal::fromString(notional);
    return p;
}

// Every order is a BTCUSDT buy unless the caller changes it afterwards. Its value is qty × price;
// for example "big" is 1 × 3000 = 3000.
OpenOrder order(const char* id, const char* qty, const char* price, bool reduceOnly = false) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = "BTCUSDT";
    o.side = OrderSide::buy;
    o.qty = Decimal::fromString(qty);
    o.price = Decimal::fromString(price);
    o.reduceOnly = reduceOnly;
    return o;
}

// An empty optional means no limit of that kind. Protection is switched on unless the caller
// passes false.
RiskLimits limits(std::optional<Decimal> position, std::optional<Decimal> entry, bool enabled = true) {
    RiskLimits l;
    l.maxPositionValue = position;
    l.maxEntryValue = entry;
    l.enabled = enabled;
    return l;
}

}  // namespace

TEST(ProtectionRules, TheCutPlanTellsEveryActionOfTheEngineInItsOrder) {
    // The engine's own decision over a picture: legs over the position limit are cut, orders that
    // would break either limit are shrunk or cancelled. The plan must name each of them.
    EngineSnapshot s;
    // Position limit 5 000 and entry limit 2 000. BTCUSDT (7 000) and ETHUSDT (6 500) are above
    // the position limit, and SOLUSDT (100) is far below it.
    s.limits = limits("5000"_d, "2000"_d);
    Position shortLeg = position("ETHUSDT", "6500");
    shortLeg.side = PositionSide::short_;
    s.positions = {position("BTCUSDT", "7000"), shortLeg, position("SOLUSDT", "100")};
    // Closes the 1 SOL long, then opens 1 SOL short for 3 000: over the entry limit.
    OpenOrder sell = order("s", "2", "3000");
    sell.side = OrderSide::sell;
    sell.symbol = "SOLUSDT";
    // Order values are big 3 000 (above the 2 000 entry limit), the SOL sell 6 000, small 100 and
    // the reduce-only "ro" 90 000.
    s.openOrders = {order("big", "1", "3000"), sell, order("small", "0.1", "1000"), order("ro", "10", "9000", true)};
    for (const char* symbol : {"BTCUSDT", "ETHUSDT", "SOLUSDT"}) {
        s.instruments[symbol] = Instrument{symbol, "0.001"_d, "0.001"_d, "0.1"_d};
    }
    // The real engine makes the decision, and each check below is made against its action list
    // rather than a fixed count. Only the two leg cuts are asserted as a number.
    const std::vector<EnforcementAction> actions = LimitEngine("0"_d).decide(s).actions;
    AccountView view;
    // The view holds the same positions and orders, so cutPlanOf can find each order an action
    // names and read its side and size.
    view.positions = s.positions;
    view.openOrders = s.openOrders;

    const CutPlan plan = cutPlanOf(actions, view);
    // One plan line per action, kept at the same index, so the loop below can pair them by
    // position.
    ASSERT_EQ(plan.lines.size(), actions.size());
    EXPECT_EQ(plan.legsCut, 2) << "5 000 exactly is not above the limit; SOLUSDT is far below";
    // Every action that is not a leg cut counts as a changed order, whether shrunk or cancelled.
    EXPECT_EQ(plan.ordersChanged, static_cast<int>(actions.size()) - 2);
    Decimal cutValues;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(actionMessage(actions[i]));
        const CutLine& line = plan.lines[i];
        EXPECT_EQ(line.symbol, actionSymbol(actions[i]));
        if (const auto* r = std::get_if<ReducePositionAction>(&actions[i])) {
            EXPECT_EQ(line.kind, CutLine::Kind::legCut);
            EXPECT_EQ(line.qty, r->qty);
            // For a leg cut, buy reflects the leg's side: true for the BTCUSDT long and false for
            // the ETHUSDT short.
            EXPECT_EQ(line.buy, r->symbol == "BTCUSDT") << "the long leg reads long, the short one short";
            // The line's value is read from the engine's message data under "cutValue", so the
            // plan and the engine's message give the same figure.
            EXPECT_EQ(line.value, *r->messageData.number("cutValue"));
            EXPECT_TRUE(line.value.isPositive());
            cutValues += line.value;
        } else if (const auto* a = std::get_if<AmendOrderAction>(&actions[i])) {
            EXPECT_EQ(line.kind, CutLine::Kind::orderShrunk);
            EXPECT_EQ(line.newQty, a->newQty);
        } else {
            EXPECT_EQ(line.kind, CutLine::Kind::orderCancelled);
        }
        EXPECT_FALSE(line.coin.empty());
    }
    // valueCut is the sum of the per-leg values and does not include the order lines.
    EXPECT_EQ(plan.valueCut, cutValues);
    // The orders the engine acts on are named by their side and size as they rest now.
    bool sawSell = false;
    for (const CutLine& line : plan.lines) {
        // Only order lines for SOLUSDT are left after this filter, which is the sell order.
        if (line.kind == CutLine::Kind::legCut || line.symbol != "SOLUSDT") continue;
        sawSell = true;
        EXPECT_FALSE(line.buy);
        // The line keeps the order's resting size of 2. Any shrunk size is kept separately in
        // newQty.
        EXPECT_EQ(line.qty, "2"_d);
    }
    EXPECT_TRUE(sawSell) << "the sell order over the entry limit is in the plan";

    // With no actions, the plan is empty.
    EXPECT_TRUE(cutPlanOf({}, view).empty());
}

TEST(ProtectionRules, DraftIsDirtyOnlyWhenAValueTheSwitchOrThePolicyDiffers) {
    // Applied limits: position 10, no entry limit, protection on, default policy.
    const RiskLimits applied = limits("10"_d, std::nullopt);
    struct Case {
        const char* what;
        RiskLimits draft;
        bool dirty;
    };
    RiskLimits otherPolicy = applied;
    otherPolicy.entryPolicy = EntryViolationPolicy::cancel;
    // "10.000" compares equal to 10 by value, not by text. An entry limit of 0 still counts as a
    // change from no entry limit, which matches sameLimit below.
    const Case cases[] = {
        {"same value written differently", limits("10.000"_d, std::nullopt), false},
        {"another value", limits("10.01"_d, std::nullopt), true},
        {"a limit cleared", limits(std::nullopt, std::nullopt), true},
        {"a limit added", limits("10"_d, "0"_d), true},
        {"switched off", limits("10"_d, std::nullopt, false), true},
        {"another policy", otherPolicy, true},
    };
    for (const Case& c : cases) EXPECT_EQ(limitsDiffer(c.draft, applied), c.dirty) << c.what;
    // Two absent limits are the same. A limit of 0 and an absent one are not, even though 0 reads
    // as "no limit" in limitDoubtOf.
    EXPECT_TRUE(sameLimit(std::nullopt, std::nullopt));
    EXPECT_FALSE(sameLimit("0"_d, std::nullopt));
}

TEST(ProtectionRules, LimitMeaningUsesThePositionLimitElseTheEntryLimitElseOneHundred) {
    struct Case {
        RiskLimits draft;
        Decimal example;
        Decimal own;
    };
    // The example is the position limit when one is set; an absent one falls back to the entry
    // limit; absent both, or a position limit of 0, gives 100. own is example / 20 with no
    // rounding, for example 333.33 / 20 = 16.6665.
    const Case cases[] = {
        {limits("10000"_d, "300"_d), "10000"_d, "500"_d},
        {limits(std::nullopt, "300"_d), "300"_d, "15"_d},
        {limits(std::nullopt, std::nullopt), "100"_d, "5"_d},
        {limits("0"_d, "300"_d), "100"_d, "5"_d},
        {limits("1"_d, std::nullopt), "1"_d, "0.05"_d},
        {limits("333.33"_d, std::nullopt), "333.33"_d, "16.6665"_d},
    };
    for (const Case& c : cases) {
        const LimitMeaning m = limitMeaningOf(c.draft);
        EXPECT_EQ(m.example, c.example) << c.example.toString();
        EXPECT_EQ(m.own, c.own) << c.example.toString() << " exact, not rounded";
    }
    const LimitMeaning m = limitMeaningOf(limits("10000"_d, std::nullopt));
    // formatMoney groups thousands with a narrow no-break space and shows two decimals, giving "10
    // 000.00".
    const QString sentence = L().basisHintNotional(formatMoney(m.example) + " USDT", formatMoney(m.own) + " USDT");
    EXPECT_TRUE(sentence.endsWith(QString::fromUtf8("A 10\u202F000.00 USDT limit at 20x is 500.00 USDT of your own money.")))
        << sentence.toStdString();
}

TEST(ProtectionRules, LimitInputKeepsDigitsAndOneSeparatorAndRefusesTheSixteenthCharacter) {
    struct Case {
        const char* what;
        TextFieldValue old;
        TextFieldValue typed;
        TextFieldValue shown;
    };
    // Each case is (text, cursor) before and after the keystroke or paste. Dropped characters also
    // move the cursor back: for "1x-5" with the cursor at 3, only "1" stays in front of it, so the
    // cursor lands at 1. A paste holding two separators returns the old value whole rather than a
    // trimmed one.
    const Case cases[] = {
        {"digits pass", {"12", 2}, {"123", 3}, {"123", 3}},
        {"a comma passes", {"1", 1}, {"1,", 2}, {"1,", 2}},
        {"letters and blanks are dropped from a paste", {"", 0}, {"1 2a3.5$", 8}, {"123.5", 5}},
        {"the cursor keeps its place among what stays", {"15", 1}, {"1x-5", 3}, {"15", 1}},
        {"a second separator is refused", {"1.5", 3}, {"1.5,", 4}, {"1.5", 3}},
        {"a pasted second separator is refused", {"", 0}, {"1.2.3", 5}, {"", 0}},
        {"fifteen characters pass", {"12345678901234", 14}, {"123456789012345", 15}, {"123456789012345", 15}},
        {"the sixteenth is refused", {"123456789012345", 15}, {"1234567890123456", 16}, {"123456789012345", 15}},
        {"deleting always passes", {"123456789012345", 15}, {"12345678901234", 14}, {"12345678901234", 14}},
        {"minus and exponent are not amounts to type", {"5", 1}, {"-5e3", 4}, {"53", 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(limitInputFilter(c.old, c.typed), c.shown) << c.what;
}

TEST(ProtectionRules, AFieldTakesANewValueWithoutFocusButKeepsTypingUnlessTheValueIsTheAppliedOne) {
    struct Case {
        const char* what;
        std::optional<Decimal> value;
        std::optional<Decimal> reported;
        bool focus;
        bool changed;
        QString text;
        std::optional<QString> shown;
        std::optional<Decimal> reportedAfter;
    };
    // Each row gives the incoming value, the last reported value, focus, the changed flag, the
    // field's current text, the expected new text (none means the field is left alone) and the
    // reported value afterwards. "5000.0" equals 5000 by value, so nothing happens. "1,5" already
    // reads as 1.5, so no new text is set, but the reported value still moves to 1.5.
    const Case cases[] = {
        {"same value: nothing", "5000"_d, "5000.0"_d, false, false, "5000", std::nullopt, "5000.0"_d},
        {"without focus: follows", "7000"_d, "5000"_d, false, false, "5000", QString("7000"), "7000"_d},
        {"without focus, cleared", std::nullopt, "5000"_d, false, false, "5000", QString(""), std::nullopt},
        {"without focus, already reads so", "1.5"_d, "2"_d, false, true, "1,5", std::nullopt, "1.5"_d},
        {"typing, a draft value arrives: kept", "7000"_d, "12"_d, true, true, "12", std::nullopt, "12"_d},
        {"typing, the applied value arrives (Discard)", "5000"_d, "12000"_d, true, false, "12000", QString("5000"),
         "5000"_d},
    };
    for (const Case& c : cases) {
        // limitFieldTextFor updates reported through its reference, so each case works on its own
        // copy.
        std::optional<Decimal> reported = c.reported;
        EXPECT_EQ(limitFieldTextFor(c.value, reported, c.focus, c.changed, c.text), c.shown) << c.what;
        EXPECT_TRUE(sameLimit(reported, c.reportedAfter)) << c.what;
    }
}

TEST(ProtectionRules, KeysHeaderStatusFollowsStoredKeysAndTheConnection) {
    // Without stored keys the status is notConfigured, whatever the connection state.
    EXPECT_EQ(keysStatusOf(false, ConnectionState::error), KeysStatus::notConfigured);
    EXPECT_EQ(keysStatusOf(false, ConnectionState::connected), KeysStatus::notConfigured);
    EXPECT_EQ(keysStatusOf(true, ConnectionState::error), KeysStatus::failed);
    // With keys, only the error state gives failed; the other three states all give configured.
    for (ConnectionState s : {ConnectionState::disconnected, ConnectionState::connecting, ConnectionState::connected}) {
        EXPECT_EQ(keysStatusOf(true, s), KeysStatus::configured);
    }
}

TEST(ProtectionRules, OtherAddressProblemsHaveTheirOwnTexts) {
    // No problem gives an empty id. The second argument picks the stream text over the REST one.
    EXPECT_EQ(siteProblemTextId(SiteAddressProblem::none, false), "");
    EXPECT_EQ(siteProblemTextId(SiteAddressProblem::insecure, false), "siteRestInsecure");
    EXPECT_EQ(siteProblemTextId(SiteAddressProblem::insecure, true), "siteStreamInsecure");
    EXPECT_EQ(siteProblemTextId(SiteAddressProblem::invalid, true), "siteStreamInvalid");
    // Every id names a text of the table.
    for (const char* id : {"siteRestInsecure", "siteStreamInsecure", "siteRestInvalid", "siteStreamInvalid"}) {
        // The check expects a text that differs from its own id, which would mean the table has an
        // entry for it.
        EXPECT_NE(L().text(id), QString::fromLatin1(id)) << id;
    }
}

TEST(ProtectionRules, LimitsAPersonWouldHardlyMeanAreDoubted) {
    const struct {
        std::optional<Decimal> limit;
        LimitDoubt doubt;
    } cases[] = {
        {std::nullopt, LimitDoubt::none},
        {"0"_d, LimitDoubt::none},  // no limit
        {"0.0000000000001"_d, LimitDoubt::belowSmallest},
        {"0.009"_d, LimitDoubt::belowSmallest},
        {"0.01"_d, LimitDoubt::belowAnyOrder},
        {"0.99"_d, LimitDoubt::belowAnyOrder},
        {"1"_d, LimitDoubt::none},
        {"25000"_d, LimitDoubt::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit ? c.limit->toString() : "none");
        EXPECT_EQ(limitDoubtOf(c.limit), c.doubt);
    }
    // No doubt maps to an empty text id.
    EXPECT_STREQ(limitDoubtTextId(LimitDoubt::none), "");
    EXPECT_STREQ(limitDoubtTextId(LimitDoubt::belowSmallest), "limitBelowSmallest");
}
