/*
 * Checks which route sharing, tweeting and the plus-one button take for a given platform, version
 * and store. A test poses the device as a platform, which stops the running library, and the next
 * context() starts it under the new values. Calls then end in recording fakes, in a Facebook
 * dialog answered by the test, in opened URLs or in a drawn rectangle. Fakes are installed on the
 * device, so they outlive each restart and gather calls across it.
 */
#include "engine/device/PlusOneButtons.h"
#include "engine/display/Shapes.h"
#include "support/engine/FakeSheets.h"
#include "support/wfkit/SocialTest.h"
#include "wfkit/Social/WFGooglePlus.h"
#include "wfkit/Social/WFShare.h"
#include "wfkit/Social/WFTwitter.h"
#include "wfkit/WFNatives/WFNativeInfo.h"

namespace wfkit {
namespace {

class Sharing : public support::SocialTest {
protected:
    // Quits before changing the platform, so references taken from an earlier context() must not
    // be used afterwards.
    void poseAs(const std::string& platformName, const std::string& version = "7.1") {
        quit();
        device.deviceInfo.platformName = platformName;
        device.deviceInfo.platformVersion = version;
    }
    Callback<const TweetResult&> recordResult() {
        return [this](const TweetResult& result) { results.emplace_back(result.isError, result.traceable); };
    }

    support::FakeShareSheets& sheets = device.plugins().install(std::make_shared<support::FakeShareSheets>());
    std::vector<std::pair<bool, bool>> results;
};

TEST_F(Sharing, PhonesUseTheirOwnSheets) {
    poseAs("iPhone OS");
    EXPECT_EQ(WFShare(context()).share({.message = "Hi", .hashtags = {"a", "b"}}), true);
    // Hashtags follow the message, each with its own # and a space between. With no message, as in
    // the Android case below, the text is just "#a" with no leading space.
    EXPECT_EQ(sheets.activitySheets.at(0).message, "Hi #a #b");

    poseAs("Android");
    EXPECT_EQ(WFShare(context()).share({.image = {{"shop.png"}}, .hashtags = {"a"}, .serviceName = "mail"}), true);
    EXPECT_EQ(sheets.socialPopups.at(0).service, "mail");
    EXPECT_EQ(sheets.socialPopups.at(0).content.message, "#a");

    EXPECT_THROW(WFShare(context()).share({.url = "https://a.test"}), engine::Error);
    EXPECT_THROW(WFShare(context()).share({.image = engine::SharedImage()}), engine::Error);
}

TEST_F(Sharing, ElsewhereTheSocialNetworkReportsInAnAlert) {
    poseAs("iPhone OS", "6.1");
    // Version 6.1 gets Facebook instead of the sheet that 7.1 gets. The outcome is not known when
    // share() returns, hence nullopt instead of true, and it arrives later as an alert.
    EXPECT_EQ(WFShare(context()).share({.message = "Hi"}), std::nullopt);
    kit.grant({"public_profile", "publish_actions"});
    EXPECT_EQ(kit.params.at("description"), "Hi");
    kit.answer("cancelled");
    EXPECT_EQ(alert(), "Facebook Share: Error sharing on Facebook");
    answerAlert("Ok");

    WFShare(context()).share({.image = {{"shop.png"}}});
    EXPECT_EQ(kit.source.value().filename, "shop.png");
    kit.answer(R"({"id":"1"})");
    EXPECT_EQ(alert(), "Facebook Share: Facebook shared sucessfully.");
}

TEST_F(Sharing, TweetOpensThePageOrOnIosTheForm) {
    const WFTwitterConfig addresses{.intentUrl = "https://tweets.test/new"};
    WFTwitter(context(), addresses).tweet({"a b&c", "https://a.test", {"x y", "z"}, recordResult()});
    WFTwitter(context(), addresses).tweet({});
    WFTwitter(context(), {}).tweet({.message = "nowhere", .callback = recordResult()});
    // Each hashtag is encoded by itself and the joining comma is left bare, so {"x y", "z"}
    // becomes "x%20y,z". An empty tweet opens the address without a query, and a missing address
    // opens nothing, though it still counts among the three hits below.
    EXPECT_EQ(device.openedURLs,
              (Lines{"https://tweets.test/new?text=a%20b%26c&url=https%3A%2F%2Fa.test&hashtags=x%20y,z",
                     "https://tweets.test/new"}));
    EXPECT_EQ(hits(), Lines(3, "social|Twitter|WF-Post Tweet|"));

    poseAs("iPhone OS");
    WFTwitter twitter(context(), addresses);
    twitter.tweet({.message = "Hi", .callback = recordResult()});
    sheets.close(false);
    // In order: the opened page is no error but cannot be traced, the missing address is an
    // untraceable error, and the form closed with false is a traceable one.
    EXPECT_EQ(results, (decltype(results){{false, false}, {true, false}, {true, true}}));
}

struct FakePlusOneButtons final : engine::PlusOneButtons {
    void init(const std::string& packageId) override { calls.push_back("init " + packageId); }
    bool createPlusOneButton(engine::Vec2 at, int size, int annotationType) override {
        // Kept apart from the recorded calls because it is compared with a tolerance.
        corner = at;
        calls.push_back(fmt::format("create {} {}", size, annotationType));
        return true;
    }
    void removePlusOneButton() override { calls.emplace_back("remove"); }

    std::vector<std::string> calls;
    engine::Vec2 corner;
};

TEST_F(Sharing, PlusOneIsARedRectangleWithoutItsPlugin) {
    WFGooglePlus plus(context());
    plus.newPlusOneButton({.position = {1, 1}});
    plus.newPlusOneButton({.position = {100, 50}});
    // The second button replaces the first, so one rectangle remains, at the later position.
    ASSERT_EQ(findAll<engine::Rect>().size(), 1U);
    EXPECT_EQ(findAll<engine::Rect>()[0]->contentBounds(), (engine::Bounds{100, 50, 119, 62}));
    plus.removePlusOneButton();
    EXPECT_TRUE(findAll<engine::Rect>().empty());
}

TEST_F(Sharing, PlusOneIsNativeOnlyForItsStoreOrWhileDebugging) {
    auto& plugin = device.plugins().install(std::make_shared<FakePlusOneButtons>());
    poseAs("Android");
    device.deviceInfo.inches = {1136 / 320.0, 640 / 320.0};
    config.core.configWF.androidBundle = "test.game";
    const PlusOneParams params{
        {200, 100}, PlusOneSize::kButtonSizeStandard, PlusOneAnnotation::kAnnotationTypeBubble, {0.5, 0.5}};

    // Each row holds the store, debug, whether the native button shows, and the number of
    // rectangles. Debugging for another store gives both the native button and a rectangle.
    const std::tuple<StoreName, bool, bool, std::size_t> cases[] = {
        {StoreName::kApple, false, false, 0}, {StoreName::kGoogle, false, true, 0}, {StoreName::kApple, true, true, 1}};
    for (const auto& [store, debug, isNative, rectangles] : cases) {
        quit();
        config.core.store.target = store;
        config.core.configWF.debug = debug;
        WFGooglePlus plus(context());
        plus.newPlusOneButton(params);
        EXPECT_EQ(plus.isVisible(), isNative);
        EXPECT_EQ(findAll<engine::Rect>().size(), rectangles);
        plus.removePlusOneButton();
        EXPECT_EQ(std::exchange(plugin.calls, {}),
                  (isNative ? Lines{"init test.game", "create 3 1", "remove"} : Lines{}));
    }
    const engine::Vec2 point = context().nativeInfo.convertContentPointToNative(params.position);
    // The last native case set this corner. With the anchor at 0.5, 0.5 the offsets 106 and 24 are
    // half of 212 by 48.
    EXPECT_NEAR(plugin.corner.x, point.x - 106, 1e-9);
    EXPECT_NEAR(plugin.corner.y, point.y - 24, 1e-9);
}

}  // namespace
}  // namespace wfkit
