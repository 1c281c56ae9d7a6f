/*
 * Tests the app-update helpers. compareVersions orders dotted version strings piece by piece.
 * updatePromptFor combines the fetched update document with the running version to pick a prompt.
 * AppUpdateInfo::fromText parses that document. Most cases are tables run in a loop, and each
 * comparison is checked in both argument orders. By the parsing test, a document with a bad
 * required field yields no info at all, while a bad optional field only comes back empty.
 */
#include "app_state/update_info.h"

#include <gtest/gtest.h>

using namespace veltrane;

TEST(CompareVersions, OrdersDottedNumbersAndIgnoresTails) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Per this table, missing trailing pieces count as zero, so 1.2 equals 1.2.0. Pieces compare
    // as numbers, so 1.10 is above 1.9. Anything after a '-' or '+' is dropped. A piece that is
    // empty, not a number or too long counts as 0. Traced: "-1.5" loses everything from the '-',
    // leaving "", which equals "0" but is below "0.0.1".
    const Case cases[] = {
        {"1.2", "1.2.0", 0},          {"1.2.0", "1.2", 0},          {"1.10", "1.9", 1},
        {"1.9.3", "1.10.0", -1},      {"2.0.0-beta", "2.0.0", 0},   {"1.0+45", "1.0", 0},
        {"1.x", "1.0", 0},            {"1.3.0", "1.4", -1},         {"1.4", "1.3.9", 1},
        {" 1 . 2 ", "1.2", 0},        {"", "0", 0},                 {"", "0.0.1", -1},
        {"1.0-rc.5", "1.0", 0},       {"1.0+build-7", "1.0.0", 0},  {"1.2.3.4", "1.2.3", 1},
        {"-1.5", "0", 0},             {"1..2", "1.0.2", 0},         {"10", "9.99.99", 1},
        {"99999999999999999999.1", "0.1", 0},  // a piece too long for a number counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(compareVersions(c.a, c.b), c.expected);
        // Swapping the arguments must negate the result, so every row also checks the reverse
        // order.
        EXPECT_EQ(compareVersions(c.b, c.a), -c.expected) << "antisymmetric";
    }
}

TEST(UpdatePrompt, OffersTheEntryOrTheBannerOnlyWhenItShould) {
    const auto info = [](std::string latest, std::optional<std::string> minimum) {
        return std::optional<AppUpdateInfo>(AppUpdateInfo{std::move(latest), "https://example.org/get", std::move(minimum), {}});
    };
    struct Case {
        const char* name;
        std::optional<AppUpdateInfo> info;
        std::optional<std::string> running;
        UpdatePrompt expected;
    };
    // By these rows, a running version below a non-empty minimum gives unsupported, even when
    // latest is not newer. Otherwise the prompt is available only when latest is strictly newer.
    // An unknown or empty running version, or no info at all, gives none.
    const std::vector<Case> cases = {
        {"same version written shorter", info("1.2", {}), "1.2.0", UpdatePrompt::none},
        {"newer by a two-digit piece", info("1.10.0", ""), "1.9.3", UpdatePrompt::available},
        {"below the minimum", info("1.5.0", "1.4"), "1.3.0", UpdatePrompt::unsupported},
        {"below the minimum even when latest is not newer", info("1.3.0", "1.4"), "1.3.0", UpdatePrompt::unsupported},
        {"at the minimum but outdated", info("1.5.0", "1.4"), "1.4.0", UpdatePrompt::available},
        {"newer than latest", info("1.2.0", {}), "1.3.0", UpdatePrompt::none},
        {"empty minimum supports everything", info("1.0", ""), "0.1", UpdatePrompt::available},
        {"unknown running version", info("9.0", "8.0"), std::nullopt, UpdatePrompt::none},
        {"empty running version", info("9.0", "8.0"), "", UpdatePrompt::none},
        {"no information", std::nullopt, "0.1.0", UpdatePrompt::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(updatePromptFor(c.info, c.running), c.expected);
    }
}

TEST(AppUpdateInfo, ReadsTheDocumentAndTreatsAnIncompleteOneAsAbsent) {
    const auto full = AppUpdateInfo::fromText(
        R"({"latestVersion":"1.4.0","downloadUrl":"https://example.org/v","minSupportedVersion":"1.2","notes":"Faster"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (AppUpdateInfo{"1.4.0", "https://example.org/v", "1.2", "Faster"}));

    // An unknown key such as "x" is ignored, and absent optional keys stay nullopt.
    const auto minimal = AppUpdateInfo::fromText(R"({"latestVersion":"1.4.0","downloadUrl":"https://e.org","x":[1]})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->minSupportedVersion, std::nullopt);
    EXPECT_EQ(minimal->notes, std::nullopt);

    // Optional fields of the wrong JSON type, a number or null, are dropped rather than failing
    // the whole document.
    const auto oddOptionals = AppUpdateInfo::fromText(
        R"({"latestVersion":"2","downloadUrl":"https://e.org","minSupportedVersion":3,"notes":null})");
    ASSERT_TRUE(oddOptionals);
    EXPECT_EQ(oddOptionals->minSupportedVersion, std::nullopt) << "a number is not a version text";
    EXPECT_EQ(oddOptionals->notes, std::nullopt);

    // Each text lacks a non-empty string latestVersion or downloadUrl, is not a JSON object, or is
    // not complete JSON. Each must parse to nullopt, not to a partial record.
    for (const char* absent : {
             R"({"downloadUrl":"https://e.org"})",
             R"({"latestVersion":"","downloadUrl":"https://e.org"})",
             R"({"latestVersion":"1.0"})",
             R"({"latestVersion":"1.0","downloadUrl":""})",
             R"({"latestVersion":1.0,"downloadUrl":"https://e.org"})",
             R"({"latestVersion":"1.0","downloadUrl":null})",
             R"(["1.0","https://e.org"])",
             R"("1.0")",
             R"({"latestVersion":"1.0","downloadUrl":"https://e.org")",
             "",
         }) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(AppUpdateInfo::fromText(absent), std::nullopt);
    }
}
