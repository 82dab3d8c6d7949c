/*
 * Checks reading JSON that may be damaged or of the wrong shape. Lookups fall back to a default,
 * the strict decoder answers null for text it cannot read, and the lenient one mends single values
 * and reports that it did.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"

namespace wfkit {
namespace {

// Fractions are cut, so 3.9 reads as 3. A number too large for an integer gives the default, and
// the text "7" is not converted. Lookups can be chained through missing entries, because a missing
// one yields a view that does not exist.
TEST(JsonView, WhatIsMissingOrIllTypedGivesTheDefault) {
    const engine::Json json =
        decodeJson(R"({"day": 3.9, "huge": 1e12, "name": "7", "off": false, "list": [{"a": 1}]})");
    const JsonView view = json;

    EXPECT_EQ(view["day"].integer(1), 3);
    EXPECT_EQ(view["off"].boolean(true), false);
    EXPECT_EQ(view["list"][0]["a"].number(0), 1);

    EXPECT_EQ(view["huge"].integer(1), 1);
    EXPECT_EQ(view["name"].number(1), 1);
    EXPECT_EQ(view["day"].text("none"), "none");
    EXPECT_FALSE(view["list"][1]["a"]["b"].exists());
    EXPECT_FALSE(view["list"]["a"].exists());
    EXPECT_TRUE(view["name"].items().empty());
    EXPECT_TRUE(view["list"].fields().empty());
}

// Very deep nesting must give null instead of exhausting the stack. Whole numbers are written
// without a fraction, and an invalid byte is replaced where the library's default would throw.
TEST(JsonView, HostileTextDecodesToNothingAndAnyValueEncodes) {
    EXPECT_TRUE(decodeJson("").is_null());
    EXPECT_TRUE(decodeJson(R"({"a": 1)").is_null());
    EXPECT_TRUE(decodeJson(std::string(100'000, '[') + std::string(100'000, ']')).is_null());
    EXPECT_EQ(encodeJson({jsonNumber(12), jsonNumber(0.5), "a\xff"}), "[12,0.5,\"a\uFFFD\"]");
}

// Numbers beyond the range of a double become null, too small ones 0.0. Invalid bytes, raw control
// characters, unknown escapes and lone surrogates become U+FFFD, while a proper surrogate pair is
// kept. Text after the closing bracket is dropped.
TEST(JsonView, ALenientReadingCostsTheBadValueNotTheTable) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"day": 31, "coins": 1e999})", R"({"coins":null,"day":31})"},
        {R"({"day": 31, "coins": -1E+400, "xp": 1e-400})", R"({"coins":null,"day":31,"xp":0.0})"},
        {R"({"day": 31, "coins": NaN, "a": [Infinity, -inf, 2]})", R"({"a":[null,null,2],"coins":null,"day":31})"},
        {"{\"day\": 31, \"name\": \"B\xffob\", \"k\xc3\": 1}", "{\"day\":31,\"k\uFFFD\":1,\"name\":\"B\uFFFDob\"}"},
        {"{\"day\": 31, \"name\": \"a\tb\\x\\ud800\\ud83d\\ude00\\\"\"}",
         "{\"day\":31,\"name\":\"a\uFFFDb\uFFFDx\uFFFD\U0001F600\\\"\"}"},
        {R"({"day": 31, "list": ["]", "{"]} trailing {"day": 2})", R"({"day":31,"list":["]","{"]})"},
        {R"([{"day": 31}]])", R"([{"day":31}])"},
        // A byte-order mark, which the strict reader passes over.
        {"\xEF\xBB\xBF{\"day\": 31, \"coins\": 1e999}", R"({"coins":null,"day":31})"},
    };
    bool isMended = false;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(decodeJsonLeniently(text, isMended), engine::Json::parse(expected)) << text;
        EXPECT_TRUE(isMended) << text;
    }

    // The flag is still true from the loop, so this also proves that the decoder sets it back to
    // false.
    EXPECT_EQ(decodeJsonLeniently(R"({"day": 31})", isMended), engine::Json::parse(R"({"day": 31})"));
    EXPECT_FALSE(isMended);
    // Where the structure itself is broken, such as an unclosed bracket, a comma for a colon or a
    // misspelled literal, there is nothing to mend and the result is null.
    for (const std::string text : {"", "nonsense", "12 {", R"({"day": 31, "coins": 1e999)", R"({"day": 1e999 31})",
                                   R"({"day": tru})", R"({"name": "never closed})", R"({"day", 31})"}) {
        EXPECT_TRUE(decodeJsonLeniently(text, isMended).is_null()) << text;
    }
    EXPECT_TRUE(
        decodeJsonLeniently(std::string(100'000, '[') + "1e999" + std::string(100'000, ']'), isMended).is_null());
    // Depth is limited in the lenient reader too, but 128 levels must still be accepted.
    EXPECT_FALSE(decodeJsonLeniently(std::string(128, '[') + "1e999" + std::string(128, ']'), isMended).is_null());
}

}  // namespace
}  // namespace wfkit
