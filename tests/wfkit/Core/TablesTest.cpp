/*
 * Checks the table, text and log helpers by feeding them small literal inputs and comparing whole
 * results. Many cases call free functions on engine Json values and need no running engine; the
 * OpenData cases use the CoreTest fixture because their outcome is read from what the device
 * printed or from a log on disk. Table positions count from one throughout. Printed messages pile
 * up within a test, so later assertions index past the earlier ones.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Core/PrintTable.h"
#include "wfkit/Core/WFLazyTable.h"
#include "wfkit/Core/WFLogger.h"
#include "wfkit/Core/WFString.h"

namespace wfkit {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace WFNonStandardTableUtil;

// Arrays are filled by index as objects are by key: [7] takes just the second default and becomes
// [7, 2]. A stored false counts as present, and a stored plain 1 is kept although its default is
// an object. Merging leaves exactly the defaults, because they hold every key of main.
TEST(Tables, DefaultsFillWhatIsMissingAndMergeOverwrites) {
    const Json main = R"({"a": 1, "b": {"x": 1}, "off": false, "list": [7], "plain": 1})"_json;
    const Json defaults = R"({"a": 2, "b": {"x": 2, "y": 3}, "off": true, "list": [1, 2], "plain": {"z": 1}})"_json;
    Json filled = main, merged = main, absent;
    EXPECT_EQ(WFTable::insertDefaultKeys(filled, defaults),
              R"({"a": 1, "b": {"x": 1, "y": 3}, "off": false, "list": [7, 2], "plain": 1})"_json);
    EXPECT_EQ(WFTable::merge(merged, defaults), defaults);
    EXPECT_EQ(WFTable::insertDefaultKeys(absent, defaults), defaults);

    // An empty array doubles as an empty table, so merging an object into it yields that object.
    Json emptyList = Json::array();
    EXPECT_EQ(WFTable::merge(emptyList, R"({"a": 1})"_json), R"({"a": 1})"_json);
}

TEST(Tables, CompareIsContainmentAtEveryLevel) {
    const Json whole = R"({"a": 1, "b": {"off": false, "list": [1, 2]}, "none": []})"_json;
    // The part may omit keys and trailing elements; 1 matches 1.0, and an empty array matches an
    // empty object.
    EXPECT_TRUE(WFTable::compare(whole, R"({"a": 1.0, "b": {"list": [1]}, "none": {}})"_json));
    // Each part fails for its own reason: text against a number, an object against a number, a
    // differing nested boolean, and a missing key, which does not pass for false.
    for (const char* part : {R"({"a": "1"})", R"({"a": {}})", R"({"b": {"off": true}})", R"({"c": false})"}) {
        EXPECT_FALSE(WFTable::compare(whole, Json::parse(part))) << part;
    }
    EXPECT_TRUE(WFTable::equals(whole, Json(whole)));
    EXPECT_FALSE(WFTable::equals(whole, R"({"a": 1})"_json));
}

TEST(Tables, ArrayOperationsCountFromOne) {
    Json array = {1, 2};
    // The union also drops the repeat inside the second list, giving {1, 2, 3}. Joining the array
    // to itself must stop at its old length, so source and target may be the same object.
    WFTable::unionArray(array, {2, 3, 3});
    WFTable::concatArray(array, array);
    EXPECT_EQ(array, Json({1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(WFTable::search(array, 3), TableKey(3));
    EXPECT_EQ(WFTable::search(array, 4), std::nullopt);
    EXPECT_EQ(WFTable::instances(array, 2), 2);

    // The swap gives {3, 2, 3, 1, 2, 1}; sorting positions 2 to 5 in descending order then moves
    // 2, 3, 1, 2 into 3, 2, 2, 1 and leaves both ends alone.
    WFTable::swap(array, 1, 6);
    WFTable::quicksort(array, 2, 5, std::greater<Json>());
    EXPECT_EQ(array, Json({3, 3, 2, 2, 1, 1}));
    WFTable::quicksort(array);
    EXPECT_EQ(array, Json({1, 1, 2, 2, 3, 3}));
    // The second list ends at its first null, so the 4 behind it is not copied.
    EXPECT_EQ(WFTable::concatArrayCopy({1}, {2, nullptr, 4}), Json({1, 2}));
}

// Three elements have 3! = 6 orders, so 3000 rounds give about 500 each with a standard deviation
// near 20. The fixed seed makes the counts repeat from run to run.
TEST(Tables, ShuffleGivesEveryOrderEquallyOften) {
    engine::Random random(1);
    std::map<Json, int> seen;
    for (int round = 0; round < 3000; ++round) {
        Json array = {1, 2, 3};
        WFTable::shuffle(array, random);
        ++seen[array];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 500, 70) << order;
    EXPECT_ANY_THROW(WFTable::sortElem(std::vector<int>(), random));
}

TEST(Texts, SplitDropsOnlyTheOuterEmptyFields) {
    EXPECT_THAT(WFString::split(",a,,b,", ","), ElementsAre("a", "", "b"));
    // Two separators make three empty fields; the outer two go and the middle one stays.
    EXPECT_THAT(WFString::split("--", "-"), ElementsAre(""));
    EXPECT_THAT(WFString::split("a::b", "::"), ElementsAre("a", "b"));
    EXPECT_THAT(WFString::split("abc", ""), ElementsAre("abc"));
    EXPECT_THAT(WFString::split("", ","), IsEmpty());
}

TEST(Texts, FormatFillsPlaceholdersOfEveryKind) {
    // An inserted argument is not scanned again, so its own %s survives. Fractions are cut off,
    // and the spare argument is ignored.
    EXPECT_EQ(formatText("Top #%d on %s, 100%%", {7.9, "%s {}", "spare"}), "Top #7 on %s {}, 100%");
    // Numeric text is accepted where a number is wanted: "7" prints as 07.
    EXPECT_EQ(formatText("%02d:%2.2d|%-4s|%+i|%X", {5, "7", "a", 3, 255}), "05:07|a   |+3|FF");
    EXPECT_EQ(formatText("%s %s %.2f %g", {3.0, 0.5, 1.005e3, 1e-7}), "3 0.5 1005.00 1e-07");
    EXPECT_EQ(formatText("%d %d", {-2.5, 5'000'000'000}), "-2 5000000000");
}

TEST(Texts, FormatRejectsWhatPrintfWouldTrust) {
    // The last two formats are well formed but fail on their arguments: one asks for two values
    // and gets one, the other wants a number and gets a word.
    for (const char* format : {"%n", "%p", "%", "%*d", "%1$s", "%ld", "%999s", "%.999f", "%s %s", "%d"}) {
        EXPECT_THROW(formatText(format, {"text"}), engine::Error) << format;
    }
    EXPECT_THROW(formatText("%d", {1e300}), engine::Error);
    // The whole text has to be a finite number with at most one sign; surrounding spaces are
    // allowed, as the last check shows.
    for (const char* text : {"", "1x", "nan", "inf", "+-1"}) EXPECT_EQ(toNumber(text), std::nullopt) << text;
    EXPECT_EQ(toNumber(" +1.5e1 "), 15);
}

using OpenData = support::CoreTest;

TEST_F(OpenData, ReadOnlyProxyIsALiveViewThatRefusesWritesAtEveryLevel) {
    Json table = R"({"a": 1, "list": [4, 5]})"_json;
    WFTableProxy proxy = WFTableProxy::newReadOnly(table, {.debug = true}, runtime().log());
    // The nested proxy inherits the debug setting, so its refused write prints the one warning.
    // The proxy made without debug refuses just as firmly but silently.
    WFTableProxy list = proxy.nested("list");
    list.write(1, 0);
    WFTableProxy::newReadOnly(table, {}, runtime().log()).write("a", 0);
    EXPECT_EQ(generalTableCopy(proxy), R"({"a": 1, "list": [4, 5]})"_json);
    EXPECT_THAT(device.printed,
                ElementsAre("WARNING : WFTableProxy : trying to modify a read-only table at key\t1\t."));

    // The nested proxy looks its list up afresh, so it follows a replaced table and has length 0
    // once the list is gone.
    table = R"({"list": [6]})"_json;
    EXPECT_THAT(generalIndexedPairs(list), ElementsAre(TableEntry{1, 6}));
    table = {};
    EXPECT_EQ(generalLen(list), 0);
}

TEST(Proxies, WalksGoThroughTheReadHandler) {
    const Json table = {{"a", 1}, {"b", 2}};
    // Stored values are multiplied by ten on reading, which shows whether a walk took the
    // handler's result or went straight to the table.
    WFTableProxy proxy(table, [](const TableKey&, const Json& stored) { return stored.get<int>() * 10; });
    EXPECT_THAT(generalPairs(proxy), ElementsAre(TableEntry{"a", 10}, TableEntry{"b", 20}));
    EXPECT_EQ(generalNext(proxy, "a"), (TableEntry{"b", 20}));
    EXPECT_EQ(generalNext(proxy, "b"), std::nullopt);
    EXPECT_EQ(generalNext(table), (TableEntry{"a", 1}));
}

TEST(LazyTables, WalkByNextEvaluatesEachThunkOnceAndVisitsEachKeyOnce) {
    WFLazyTable table;
    int evaluations = 0;
    table.write("m", WFLazyTable::thunk(1));
    table.write("a", WFLazyTable::thunk([&] { return ++evaluations, Json(2); }));
    // This thunk returns another thunk; reading has to unwrap until a plain value appears, and the
    // counter sits in the innermost one.
    table.write("z", WFLazyTable::thunk([&] { return WFLazyTable::thunk([&] { return ++evaluations, Json(3); }); }));
    EXPECT_EQ(evaluations, 0);

    std::vector<TableEntry> walked;
    // The walk follows the order of writing (m, a, z), while the Json copy below sorts its keys.
    // The later copy reuses stored results, so the counter stays at 2.
    for (auto entry = table.next(); entry; entry = table.next(entry->key)) walked.push_back(*entry);
    EXPECT_THAT(walked, ElementsAre(TableEntry{"m", 1}, TableEntry{"a", 2}, TableEntry{"z", 3}));
    EXPECT_EQ(generalTableCopy(table), R"({"a": 2, "m": 1, "z": 3})"_json);
    EXPECT_EQ(evaluations, 2);
}

TEST(LazyTables, LengthIsTheHighestIndexAndAThunkOfNothingRemovesItsKey) {
    WFLazyTable table;
    for (const int index : {1, 2, 4}) table.write(index, Json(index));
    table.write(5, WFLazyTable::thunk([] { return Json(); }));
    // An unevaluated thunk still counts towards the length, while the indexed walk stops at the
    // gap at 3. Reading key 5 yields null and drops it, so 4 is the highest index left, even after
    // key 1 is removed.
    EXPECT_EQ(table.len(), 5);
    EXPECT_THAT(table.indexedPairs(), ElementsAre(TableEntry{1, 1}, TableEntry{2, 2}));
    EXPECT_TRUE(table.read(5).is_null());
    table.write(1, Json());
    EXPECT_EQ(table.len(), 4);
}

// Addresses differ between runs, so they are replaced by a fixed letter before comparing.
std::string withoutAddresses(const std::string& text) {
    return std::regex_replace(text, std::regex("table: 0x[0-9a-f]+"), "T");
}

TEST_F(OpenData, PrintTableOutlinesWithinItsLimits) {
    const Json table = R"({"a": "text", "deep": [{"x": 1}], "key": 1, "value": [1]})"_json;
    // Values to skip are recognised by address, so the pointer must refer to the element inside
    // this very table, not to an equal copy.
    printTable(runtime().log(), table,
               {.maxDepth = 2, .skipKeys = {"key"}, .skipValues = {&table["value"]}, .customIndent = "."});
    EXPECT_EQ(withoutAddresses(device.printed.at(0)), R"(printTable call :
.T {
..["a"] = "text",
..["deep"] = T {
...[1] = T {
....(max depth limit reached)
...},
..},
..["key"] = (skipped),
..["value"] = T { (skipped) },
.})");

    stage().add<engine::Group>().add<engine::Circle>(1);
    printTable(runtime().log(), stage(), {.indentSize = -1, .printChildren = true, .dontPrintNonChildren = true});
    EXPECT_EQ(withoutAddresses(device.printed.at(1)), "printTable call :\nT {\n[1] = T {\n[1] = T {\n},\n},\n}");

    // Long output is split over several messages. The two calls above printed one each, so this
    // one starts at index 2 and its remainder is at index 3.
    printTable(runtime().log(), Json(std::vector(7000, 0)));
    EXPECT_EQ(device.printed.at(3), "printTable call (cont.) :\n        [7000] = 0,\n    }");
}

TEST_F(OpenData, LoggerWritesOnlyInADebugBuildAndItsFileSurvivesARestart) {
    const auto logFile = [&] { return runtime().files().read("log.txt", engine::Directory::kDocuments); };
    context().logger.error({"release"});
    EXPECT_EQ(logFile(), std::nullopt);
    EXPECT_THAT(device.printed, IsEmpty());

    config.configWF.debug = true;
    restart();
    // The null ends the list, so the last text is not logged. The table is printed but not written
    // to the log file, and the number in "WARNING:3:" is the value's place in the list.
    context().logger.warning({"one", Json{{"inTable", 1}}, 2.5, true, nullptr, "after a null"});
    restart();
    context().logger.log("two");
    EXPECT_EQ(logFile(), "one\n2.5\ntrue\ntwo\n");
    for (const char* line : {"WARNING:3: 2.5", "inTable", "INFO:1: two"})
        EXPECT_EQ(device.timesPrinted(line), 1) << line;
}

}  // namespace
}  // namespace wfkit
