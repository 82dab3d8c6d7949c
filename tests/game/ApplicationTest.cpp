/*
 * Boots the game on a test device with chosen settings and checks what comes of them: the values
 * in the context, the error for a bad setting or a blocked service, the requests sent and the
 * links opened. A boot reads settingsJson, so a test must set it before it calls boot or restart
 * or first asks for the context. The last test needs no game and works the settings reader alone.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/device/NotificationEvent.h"
#include "game/WFConfig/SettingsReader.h"
#include "support/engine/LoopbackServer.h"
#include "support/game/GameTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/OptionalServices.h"
#include "wfkit/Social/WFTwitter.h"
#include "wfkit/Social/WFURLSchemeHandler.h"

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
    // Pairs a faulty text with the part of the message that must name the fault: a wrong type, a
    // value outside the list, or a misspelled key, given with its full path when it is nested.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "must be a JSON object"},
        {R"({"debug": "yes"})", R"("debug" must be true or false)"},
        {R"({"appstoreID": 12})", R"("appstoreID" must be a text)"},
        {R"({"store": "corner"})", R"("store" must be one of "apple", "google", "amazon")"},
        {R"({"linkTargets": {"pizza": {"sheme": "p"}}})", R"(unknown setting "linkTargets.pizza.sheme")"},
        {R"({"degub": true})", R"(unknown setting "degub")"},
    };
    for (const auto& [json, message] : cases) {
        settingsJson = json;
        EXPECT_THAT([&] { boot(); }, ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
    // The cases share one device, so a file left behind by any of the failed boots would be found
    // here.
    EXPECT_TRUE(std::filesystem::is_empty(device.paths.documents));
}

TEST_F(Boot, AServiceThatCannotStartStopsTheBootAndIsNamed) {
    {
        // Held to the end of this block only: the first boot meets the locked tables, and the one
        // after the block finds them free.
        const auto lock = support::SavedFiles(device).lock(support::SavedFiles::kTables);
        EXPECT_THAT([&] { boot(); }, ThrowsMessage<engine::Error>(HasSubstr("WFSettings could not be started")));
        quit();
    }
    EXPECT_NO_THROW(boot());
}

TEST_F(Boot, PushAndPromotionsWaitToBeLoadedAndTheSecretIsNeverPrinted) {
    // Answers with an error status, which is enough here, since the test looks at what was sent
    // and not at the reply.
    const support::LoopbackServer server({.status = 500});
    settingsJson = engine::Json{{"debug", true},
                                {"promo", {{"url", server.url("/promo.json")}}},
                                {"push", {{"serviceURL", server.url("")}, {"appKey", "key"}, {"appSecret", "hush"}}}}
                       .dump();
    wfkit::WFRequire& modules = context().modules;
    // Comes before push is loaded, so it must lead to no request. A module that started with the
    // boot would be caught by the empty list below.
    runtime().broadcast(engine::kRemoteRegistration, {"early"});
    finishRequests();
    EXPECT_TRUE(server.requests().empty());

    ASSERT_TRUE(modules.load<wfkit::WFPromo>("wfkit.WFPromo"));
    // Finishing the promotion request before push is loaded fixes the order of the two requests
    // checked below.
    finishRequests();
    ASSERT_TRUE(modules.load<wfkit::WFPush>("wfkit.WFPush"));
    runtime().broadcast(engine::kRemoteRegistration, {"token"});
    finishRequests();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/promo.json");
    EXPECT_EQ(requests[1].headers.at("Authorization"), "Basic a2V5Omh1c2g=");
    // Debug is on in these settings, and still neither the secret nor the credentials of the
    // Authorization header may be printed. The latter are looked for without their closing equals
    // sign.
    EXPECT_THAT(device.printed, testing::Not(testing::Contains(AnyOf(HasSubstr("hush"), HasSubstr("a2V5Omh1c2g")))));
}

TEST_F(Boot, LinksAndTweetsGoWhereTheSettingsSay) {
    settingsJson = R"({"linkTargets": {"pizza": {"scheme": "pizzashop"}}, "twitter": {"intentUrl": "https://t.test"}})";
    wfkit::WFRequire& modules = context().modules;
    // The name pizza is looked up in linkTargets, so the address opened starts with the scheme
    // pizzashop and not with the name.
    modules.oldRequire<wfkit::WFInterAppCommunication>("wfkit.WFInterAppCommunication").redirectTo("pizza", "gift");
    modules.oldRequire<wfkit::WFTwitter>("wfkit.WFTwitter").tweet({});
    ASSERT_THAT(device.openedURLs, testing::ElementsAre(testing::StartsWith("pizzashop://"), "https://t.test"));

    const auto& handler = modules.oldRequire<wfkit::WFURLSchemeHandler>("wfkit.WFURLSchemeHandler");
    // Feeds the link just opened back in as if the game had been started by it, so writing and
    // reading are checked against each other and "gift" must come out again.
    runtime().sendSystemEvent({engine::SystemEvent::Type::kApplicationOpen, device.openedURLs[0]});
    EXPECT_EQ(handler.params().at("contents").at("data").at("data"), "gift");
}

TEST(Settings, NestedAndPerStoreValuesAreReadAndChecked) {
    // The android value starts as "default", so the result tells whether the settings replaced it.
    // Unknown keys are rejected after the read, which is the only place where the reader is given
    // the name ads.url.
    const auto urlFor = [](const char* json, wfkit::StoreName store) {
        const auto settings = engine::Json::parse(json);
        SettingsReader reader(settings);
        wfkit::PerStore<std::string> url{.android = "default"};
        reader.read("ads.url", url);
        reader.rejectUnknownKeys();
        return url.of({store});
    };
    using enum wfkit::StoreName;
    // A plain text holds for Amazon too and replaces the android default, while an object with iOS
    // alone leaves that default for Google.
    EXPECT_EQ(urlFor(R"({"ads": {"url": "all"}})", kAmazon), "all");
    EXPECT_EQ(urlFor(R"({"ads": {"url": {"iOS": "one"}}})", kApple), "one");
    EXPECT_EQ(urlFor(R"({"ads": {"url": {"iOS": "one"}}})", kGoogle), "default");
    EXPECT_EQ(urlFor("null", kGoogle), "default");

    // The last case differs from a valid key only in case: "ios" is refused where "iOS" is read.
    const std::pair<const char*, const char*> faults[] = {{R"({"ads": 1})", R"("ads" must be an object)"},
                                                          {R"({"ads": {"url": 1}})", R"("ads.url" must be)"},
                                                          {R"({"ads": {"url": {"ios": ""}}})", R"("ads.url.ios")"}};
    for (const auto& [json, message] : faults) {
        EXPECT_THAT([&] { urlFor(json, kApple); }, ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace game
