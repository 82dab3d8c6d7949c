#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"

namespace wfkit {
namespace {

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

TEST(JsonView, HostileTextDecodesToNothingAndAnyValueEncodes) {
    EXPECT_TRUE(decodeJson("").is_null());
    EXPECT_TRUE(decodeJson(R"({"a": 1)").is_null());
    EXPECT_TRUE(decodeJson(std::string(100'000, '[') + std::string(100'000, ']')).is_null());
    EXPECT_EQ(encodeJson({jsonNumber(12), jsonNumber(0.5), "a\xff"}), "[12,0.5,\"a\uFFFD\"]");
}

}  // namespace
}  // namespace wfkit
