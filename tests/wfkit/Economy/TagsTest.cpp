/*
 * Checks how a tag's value is chosen between a remote container and the defaults shipped as JSON
 * files. The fixture provides the files and ids. A test then installs a container if it needs one
 * and reads through tags(), with restart() bringing later changes of config or container into
 * effect. Log messages are counted too, so a fallback is checked by its result and by what it
 * reports.
 */
#include <gmock/gmock.h>

#include "support/engine/FakeTagContainer.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace wfkit {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class Tags : public support::LibraryTest {
protected:
    Tags() {
        device.addResource("one.json", R"({"coins": 1, "title": "shipped", "open": true, "list": [1, 2],
                                           "grill": {"price": 10, "sale": false, "times": {"cook": 4}}})");
        device.addResource("two.json", R"({"coins": 2, "grill": {"times": {"burn": 8}}})");
        device.addResource("broken.json", "{");
        config.tags = {.googleId = "google", .amazonId = "amazon"};
        // The files merge in this order and a later one wins, so coins becomes 2. Nested tables
        // merge as well, which gives times both cook and burn. A missing or unreadable file is
        // passed over.
        config.tags.fileList = {"one.json", "missing.json", "broken.json", "two.json"};
    }
    support::FakeTagContainer& container() {
        return device.plugins().install(std::make_shared<support::FakeTagContainer>());
    }
    WFTagsManager& tags() { return context().tags; }
};

TEST_F(Tags, WithoutAContainerTheMergedDefaultsApply) {
    EXPECT_EQ(tags().getNumber("coins"), 2);
    EXPECT_EQ(tags().getString("title"), "shipped");
    EXPECT_TRUE(tags().getBoolean("open"));
    EXPECT_EQ(encodeJson(tags().getTable("grill")["times"].json()), R"({"burn":8,"cook":4})");
    EXPECT_THAT(
        [&] { tags().getTable("coins"); },
        ThrowsMessage<engine::Error>(HasSubstr("Default value with wrong type. Expected 'table', got 'number'")));
    EXPECT_THAT([&] { tags().getBoolean("none"); }, ThrowsMessage<engine::Error>(HasSubstr("'boolean', got 'nil'")));

    EXPECT_EQ(device.timesPrinted("WFNTagsManager"), 1);
    EXPECT_EQ(device.timesPrinted("File 'broken.json' is not a JSON file."), 1);
    EXPECT_EQ(device.timesPrinted("Wrong table"), 0);
}

TEST_F(Tags, OnlyTheStoresContainerCountsAndOnlyIfItLoadedAtStart) {
    auto& remote = container();
    remote.numbers["coins"] = 9;
    config.core.store.target = StoreName::kApple;
    // Ids are configured for Google and Amazon, so with Apple as the store the container's 9 is
    // not used.
    EXPECT_EQ(tags().getNumber("coins"), 2);

    config.core.store.target = StoreName::kAmazon;
    remote.loads = false;
    restart();
    // The container could load by now, but the choice was made at start, so the default holds
    // until the next restart.
    remote.loads = true;
    EXPECT_EQ(remote.requestedId, "amazon");
    EXPECT_EQ(tags().getNumber("coins"), 2);
    restart();
    EXPECT_EQ(tags().getNumber("coins"), 9);
}

TEST_F(Tags, ZeroIsAnAnswerAnEmptyTextIsNoneAndFlagsIgnoreTheDefaults) {
    auto& remote = container();
    remote.numbers["coins"] = 0;
    remote.strings["title"] = "";
    remote.booleans["unshipped"] = true;
    EXPECT_EQ(tags().getNumber("coins"), 0);
    EXPECT_EQ(tags().getString("title"), "shipped");
    EXPECT_TRUE(tags().getBoolean("unshipped"));
    // With a container loaded, a flag it does not have reads as false even though the shipped
    // value is true.
    EXPECT_FALSE(tags().getBoolean("open"));
}

TEST_F(Tags, ARemoteEntryOfTheWrongKindGivesWayToTheShippedOne) {
    container().tables = {{"grill", R"({"price": "free", "sale": 30, "extra": 5})"}, {"list", "[7]"}, {"new", "{}"}};
    const TagTable grill = tags().getTable("grill");
    EXPECT_EQ(grill["price"].integer(), 10);
    // The shipped false gives way to a number, whereas the shipped number 10 above does not give
    // way to a text.
    EXPECT_EQ(grill["sale"].integer(), 30);
    EXPECT_EQ(grill["extra"].integer(), 5);
    // The listing follows the shipped keys: extra can be read by key but is not listed, and times
    // comes from the shipped table.
    EXPECT_THAT(grill.fields(), ElementsAre(Pair("price", _), Pair("sale", _), Pair("times", _)));
    // price is met twice, by key and in the listing; times just in the listing.
    EXPECT_EQ(device.timesPrinted("Wrong table in GTM table for 'price'. Expected 'number' got 'string'"), 2);
    EXPECT_EQ(device.timesPrinted("for 'times'. Expected 'table' got 'nil'"), 1);

    const std::vector<JsonView> list = tags().getTable("list").items();
    // Lists are completed item by item: the remote 7 replaces 1, and the shipped 2 fills the
    // second place. A table without a shipped default throws, even if the container has it.
    EXPECT_EQ(std::pair(list.at(0).integer(0), list.at(1).integer(0)), std::pair(7, 2));
    EXPECT_THROW(tags().getTable("new"), engine::Error);
}

TEST_F(Tags, ARemoteTableThatItsReaderCannotUseFallsBackWhole) {
    auto& remote = container();
    const auto cookTime = [](const TagTable& grill) {
        // An empty remote times is still a table, so the reader finds no cook and throws.
        // parseTable then reads the shipped table, where cook is 4. The text "{" fails before the
        // reader sees it, so the message appears once.
        engine::require(grill["times"]["cook"].exists(), "no cook time");
        return grill["times"]["cook"].integer(0);
    };
    for (const auto& [table, expected] :
         {std::pair{R"({"times": {"cook": 6}})", 6}, {R"({"times": {}})", 4}, {"{", 4}}) {
        remote.tables["grill"] = table;
        restart();
        EXPECT_EQ(tags().parseTable("grill", cookTime), expected) << table;
    }
    EXPECT_EQ(device.timesPrinted("no cook time"), 1);
}

}  // namespace
}  // namespace wfkit
