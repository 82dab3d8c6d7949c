#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/WFConfig/SettingsReader.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Boot = support::GameTest;

TEST_F(Boot, QuitsAndBootsAgainWithOtherSettings) {
    EXPECT_FALSE(context().configWF.debug);
    EXPECT_TRUE(context().store.google());
    advance(1s);

    settingsJson = R"({"debug": true, "store": "amazon", "dummystore": true, "appstoreID": "12"})";
    restart();
    advance(1s);
    EXPECT_TRUE(context().configWF.debug && context().store.dummystore && context().store.amazon());
    EXPECT_EQ(context().configWF.appstoreID, "12");
}

TEST_F(Boot, BadSettingsAreNamedBeforeAnythingIsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "must be a JSON object"},
        {R"({"debug": "yes"})", R"("debug" must be true or false)"},
        {R"({"appstoreID": 12})", R"("appstoreID" must be a text)"},
        {R"({"store": "corner"})", R"("store" must be one of "apple", "google", "amazon")"},
        {R"({"degub": true})", R"(unknown setting "degub")"},
    };
    for (const auto& [json, message] : cases) {
        settingsJson = json;
        EXPECT_THAT([&] { boot(); }, ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
    EXPECT_TRUE(std::filesystem::is_empty(device.paths.documents));
}

TEST(Settings, NestedAndPerStoreValuesAreReadAndChecked) {
    const auto urlFor = [](const char* json, wfkit::StoreName store) {
        const auto settings = engine::Json::parse(json);
        SettingsReader reader(settings);
        wfkit::PerStore<std::string> url{.android = "default"};
        reader.read("ads.url", url);
        reader.rejectUnknownKeys();
        return url.of({store});
    };
    using enum wfkit::StoreName;
    EXPECT_EQ(urlFor(R"({"ads": {"url": "all"}})", kAmazon), "all");
    EXPECT_EQ(urlFor(R"({"ads": {"url": {"iOS": "one"}}})", kApple), "one");
    EXPECT_EQ(urlFor(R"({"ads": {"url": {"iOS": "one"}}})", kGoogle), "default");
    EXPECT_EQ(urlFor("null", kGoogle), "default");

    const std::pair<const char*, const char*> faults[] = {{R"({"ads": 1})", R"("ads" must be an object)"},
                                                          {R"({"ads": {"url": 1}})", R"("ads.url" must be)"},
                                                          {R"({"ads": {"url": {"ios": ""}}})", R"("ads.url.ios")"}};
    for (const auto& [json, message] : faults) {
        EXPECT_THAT([&] { urlFor(json, kApple); }, ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace game
