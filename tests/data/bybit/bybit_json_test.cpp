/*
 * Pins down the lenient field readers in BybitJson against one shared row. Each reader (str,
 * integer, the decimal readers, boolean, asList) takes a JSON value and a key and either converts
 * what it finds or returns the caller's fallback. Each test builds a fresh row() and walks a case
 * table, with SCOPED_TRACE naming the key so a failing case is identifiable.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_json.h"

namespace veltrane {
namespace {

using namespace BybitJson;

// The row mixes every shape the readers meet: plain, empty and whitespace-only text, null, signed
// ints and floats, numbers written as text, booleans, an object, a mixed array and
// 18446744073709551615, which is above the int64 range.
Json row() {
    return Json::parse(R"({
        "text": "abc", "empty": "", "blank": "  ", "nul": null, "int": 42, "neg": -7,
        "float": 42.9, "negFloat": -42.9, "intText": " 42 ", "badInt": "4x2", "plusText": "+5",
        "amount": "0.10", "tiny": 0.1, "exp": "1.5e3", "notNum": "1,5", "bTrue": true,
        "bFalse": false, "upperTrue": "TRUE", "one": 1, "zero": 0, "word": "yes",
        "obj": {"a": 1}, "arr": [1, {"k": 2}, "x", {"k": 3}], "big": 18446744073709551615
    })");
}

// str gives numbers and booleans as their text (42 -> "42", true -> "true"). It uses the fallback
// for empty text, null, a missing key or a non-object container, but returns whitespace-only text
// unchanged.
TEST(BybitJsonTest, StrTakesTextNumbersAndFallbacks) {
    const Json r = row();
    struct Case { const char* key; std::string fallback; std::string want; };
    const Case cases[] = {
        {"text", "", "abc"}, {"empty", "fb", "fb"}, {"nul", "fb", "fb"}, {"missing", "fb", "fb"},
        {"int", "", "42"},   {"float", "", "42.9"}, {"bTrue", "", "true"}, {"blank", "fb", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(str(r, c.key, c.fallback), c.want);
    }
    EXPECT_EQ(str(Json::array(), "text", "fb"), "fb");
}

// integer truncates floats toward zero (42.9 -> 42, -42.9 -> -42) and trims and parses signed
// integer text (" 42 " -> 42, "+5" -> 5). Everything else gets the fallback: decimal text such as
// "0.10", booleans, blanks and the value above int64 range.
TEST(BybitJsonTest, IntegerTruncatesParsesOrFallsBack) {
    const Json r = row();
    struct Case { const char* key; std::int64_t want; };
    const Case cases[] = {
        {"int", 42},      {"neg", -7},     {"float", 42},   {"negFloat", -42}, {"intText", 42},
        {"plusText", 5},  {"badInt", -1},  {"empty", -1},   {"blank", -1},     {"nul", -1},
        {"missing", -1},  {"amount", -1},  {"bTrue", -1},   {"big", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(integer(r, c.key, -1), c.want);
    }
}

// The decimal readers keep exact digits: "0.10" reads as 0.1, exponent text "1.5e3" becomes 1500,
// and the unsigned maximum survives whole. Text with a comma, booleans, objects, words and blanks
// give no value.
TEST(BybitJsonTest, DecimalsAreExactAndNoneWhenNotNumbers) {
    const Json r = row();
    EXPECT_EQ(decOrNull(r, "amount"), "0.1"_d);
    EXPECT_EQ(decOrNull(r, "amount")->toString(), "0.1");
    // A JSON float goes through its shortest text: 0.1, not 0.1000000000000000055511151231257827.
    EXPECT_EQ(decOrNull(r, "tiny")->toString(), "0.1");
    EXPECT_EQ(decOrNull(r, "float")->toString(), "42.9");
    EXPECT_EQ(decOrNull(r, "exp"), "1500"_d);
    EXPECT_EQ(decOrNull(r, "big")->toString(), "18446744073709551615");
    for (const char* key : {"notNum", "empty", "blank", "nul", "missing", "bTrue", "obj", "word"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(decOrNull(r, key).has_value());
    }
    // dec falls back to Decimal() or the given default. decAny returns the first key that yields a
    // number, skipping missing and empty ones, so "amount" wins before "int" is reached.
    EXPECT_EQ(dec(r, "missing"), Decimal());
    EXPECT_EQ(dec(r, "missing", Decimal(1)), Decimal(1));
    EXPECT_EQ(decAny(r, {"missing", "empty", "amount", "int"}), "0.1"_d);
    EXPECT_EQ(decAny(r, {"missing", "empty"}, "7"_d), "7"_d);
}

// boolean reads true/false, "TRUE" without regard to case, and 1/0; other text such as "yes" is
// false. Empty text, null and a missing key return the fallback.
TEST(BybitJsonTest, BooleanRules) {
    const Json r = row();
    struct Case { const char* key; bool fallback; bool want; };
    const Case cases[] = {
        {"bTrue", false, true}, {"bFalse", true, false}, {"upperTrue", false, true},
        {"one", false, true},   {"zero", true, false},   {"word", true, false},
        {"empty", true, true},  {"empty", false, false}, {"nul", true, true},
        {"missing", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.fallback ? " fb=true" : " fb=false"));
        EXPECT_EQ(boolean(r, c.key, c.fallback), c.want);
    }
}

// asList returns handles to the object elements of an array only, in their order, so [1, {k:2},
// "x", {k:3}] gives two. Objects, text and null give an empty list.
TEST(BybitJsonTest, AsListKeepsObjectsOnly) {
    const Json r = row();
    auto rows = asList(r["arr"]);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ((*rows[0])["k"], 2);
    EXPECT_EQ((*rows[1])["k"], 3);
    EXPECT_TRUE(asList(r["obj"]).empty());
    EXPECT_TRUE(asList(r["text"]).empty());
    EXPECT_TRUE(asList(Json()).empty());
}

}  // namespace
}  // namespace veltrane
