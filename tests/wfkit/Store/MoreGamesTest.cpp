/*
 * Checks the page of further games, the jump to a store page and the conversion from content to
 * native coordinates, all through the application context with fakes for web view, popup and
 * device. The page tests open a page, feed it links or errors by hand and advance the clock,
 * because some errors close the page only after a delay. Settings and plugins that are read at
 * startup need a restart before they take effect.
 */
#include "ShopTest.h"
#include "support/engine/FakeNativeInfo.h"
#include "support/engine/FakeSheets.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Store/WFMoreGames.h"
#include "wfkit/Store/WFStoreRedirector.h"
#include "wfkit/WFNatives/WFNativeInfo.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {
namespace {

using engine::UrlRequest;

class MoreGames : public ShopTest {
protected:
    MoreGames() {
        // The address already has a query, so the store has to be added with an ampersand, as in
        // from=test&store=amz.
        config.moreGames = {.url = "https://maker.test/games?from=test"};
        config.storeHosts = {.apple = "apple.test", .google = "play.test", .amazon = "amazon.test"};
    }

    void open() {
        // Each opening registers again and replaces the earlier subscription. If the old one
        // stayed, the second closing would be counted twice.
        closes_ = context().notifications.registerListener(kMoreGamesClosedNotification, [this] { ++timesClosed; });
        context().moreGames.open();
    }
    bool isOpen() { return context().moreGames.isPageOpen(); }

    support::FakeWebViews& web = install<support::FakeWebViews>();
    int timesClosed = 0;

private:
    engine::Subscription closes_;
};

TEST_F(MoreGames, TheButtonAndTheBackKeyCloseThePageOnce) {
    config.core.store.target = StoreName::kAmazon;
    open();
    EXPECT_EQ(web.pages.at(0).url, "https://maker.test/games?from=test&store=amz");
    EXPECT_EQ(web.pages.at(0).frame.yMin, context().screen.screenTop + 44);
    tap(*findAll<Button>().at(0));
    EXPECT_FALSE(web.isOpen());

    open();
    pressKey("back");
    // No page is left for this second press, so it must not count as another closing.
    pressKey("back");
    EXPECT_EQ(timesClosed, 2);
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(MoreGames, StoreLinksGoToTheStoreAndLookAlikesDoNot) {
    // A store link leaves the page, and only its useful part is passed on: id=a.b&hl=en?x loses
    // what follows the second question mark. A store address without an id loads as a page. The
    // host has to match as a whole, so a longer name that starts with play.test, or one that has
    // it before an @ sign, is an ordinary page.
    const struct {
        const char* url;
        bool loads;
        // What the device is asked to open, empty where the link is not passed on.
        std::vector<std::string> opened;
    } cases[] = {
        {"appview:close", false, {}},
        {"https://apple.test/app/id1?mt=8", false, {"itms-apps://apple.test/app/id1?mt=8"}},
        {"itms-apps://apple.test/app", false, {"itms-apps://apple.test/app"}},
        {"http://play.test/store?id=a.b&hl=en?x", false, {"market://details?id=a.b&hl=en"}},
        {"market://search?id=c.d", false, {"market://details?id=c.d"}},
        {"https://play.test/store", true, {}},
        {"https://play.test.evil.test/store?id=a.b", true, {}},
        {"https://play.test@evil.test/store?id=a.b", true, {}},
    };
    for (const auto& [url, loads, opened] : cases) {
        SCOPED_TRACE(url);
        open();
        EXPECT_EQ(web.navigate({.url = url}), loads);
        step();
        EXPECT_EQ(isOpen(), loads);
        // Empties the list as it is compared, so that the next case starts with none.
        EXPECT_EQ(std::exchange(device.openedURLs, {}), opened);
    }
}

TEST_F(MoreGames, AnErrorClosesItsOwnPageOnly) {
    open();
    // A cancelled request is part of normal browsing and closes nothing, even after two seconds.
    web.navigate({.errorCode = UrlRequest::kCancelled});
    advance(2s);
    ASSERT_TRUE(isOpen());
    web.navigate({.errorCode = UrlRequest::kNoConnection, .errorMessage = "Offline"});
    EXPECT_EQ(alert().message, "Offline");
    advance(1s);
    EXPECT_FALSE(isOpen());

    open();
    web.navigate({.errorCode = 404});
    // The closing set off by the 404 is still to come when this page opens. Two seconds are longer
    // than that delay, so it would have hit the new page if it were not tied to the old one.
    open();
    advance(2s);
    EXPECT_TRUE(isOpen());
}

TEST_F(MoreGames, APageThatStaysEmptySaysWhy) {
    open();
    web.navigate({.errorCode = UrlRequest::kNotShown, .errorMessage = "In your browser."});
    EXPECT_THAT(shownTexts(), Contains("In your browser."));
    advance(2s);
    EXPECT_FALSE(isOpen());

    context().moreGames.open("");
    snapshot("more-games");
    // An empty address gets the explanation without a web view, so the one page counted is from
    // the first opening.
    EXPECT_EQ(web.pages.size(), 1u);
    EXPECT_THAT(shownTexts(), Contains(testing::HasSubstr("can't be shown")));
}

TEST_F(MoreGames, AnAdWallTakesThePlaceOfThePage) {
    struct Wall final : MoreGamesWall {
        // Has something to offer until it was shown once, so the first opening goes to the wall
        // and the second to the page.
        bool hasMoreGamesNetwork() const override { return timesShown == 0; }
        void showMoreGames() override { ++timesShown; }
        int timesShown = 0;
    } wall;
    context().moreGames.setAdWall(wall);
    open();
    EXPECT_FALSE(isOpen());
    open();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(wall.timesShown, 1);
}

TEST_F(MoreGames, OnlyAmazonHasAWebPageToFallBackOn) {
    auto& popup = install<support::FakeRatePopup>();
    // The ampersand in the id must be sent as %26, or it would start a new parameter in the web
    // address.
    const StoreIds ids{.appleID = "1", .bundleID = "a.b&c"};
    popup.shows = false;
    EXPECT_FALSE(context().storeRedirector.redirect(ids));
    EXPECT_EQ(popup.pages.at(0), (engine::StorePage{"1", "", "a.b&c", {"google"}}));

    config.core.store.target = StoreName::kAmazon;
    // The store is picked at startup, so the new target needs a restart.
    restart();
    EXPECT_TRUE(context().storeRedirector.redirect(ids));
    popup.shows = true;
    EXPECT_TRUE(context().storeRedirector.redirect(ids));
    // A single address for two redirects: the web page opens only when the popup could not be
    // shown.
    EXPECT_THAT(device.openedURLs, ElementsAre("https://amazon.test/gp/mas/dl/android?p=a.b%26c"));
}

using NativeMetrics = ShopTest;

TEST_F(NativeMetrics, TheScaleFollowsTheKindOfDevice) {
    // Pixels alone do not decide: 1136 by 640 gives 1 on an iPhone and 0.5 on an unnamed platform,
    // while iPads of 1024 and 2048 pixels share 480/1024, about 0.47.
    const std::pair<engine::DeviceInfo, double> cases[] = {
        {{.platformName = "iPhone OS", .model = "iPhone", .pixels = {1136, 640}}, 1},
        {{.platformName = "iPhone OS", .model = "iPad", .pixels = {1024, 768}}, 480.0 / 1024},
        {{.platformName = "iPhone OS", .model = "iPad", .pixels = {2048, 1536}}, 480.0 / 1024},
        {{.platformName = "Android", .pixels = {960, 640}, .inches = engine::Size{3, 2}}, 1},
        {{.pixels = {1136, 640}}, 0.5},
    };
    for (const auto& [info, scale] : cases) {
        device.deviceInfo = info;
        restart();
        const WFScreenDimensions& screen = context().screen;
        const WFNativeInfo& metrics = context().nativeInfo;
        // Measured from the corner of the screen, so the result must not contain the offset of the
        // content origin.
        const engine::Vec2 point = metrics.convertContentPointToNative({screen.screenLeft + 10, screen.screenTop + 20});
        EXPECT_NEAR(point.x, 10 / scale, 1e-9);
        EXPECT_NEAR(point.y, 20 / scale, 1e-9);
        EXPECT_NEAR(metrics.convertContentSizeToNative({320, 50}).height, 50 * scale, 1e-9);
    }
}

TEST_F(NativeMetrics, ThePluginAnswersWhatItCan) {
    device.deviceInfo.platformName = "Android";
    EXPECT_THAT(context().nativeInfo.getUserAgent(), testing::HasSubstr("iPhone"));
    auto& plugin = install<support::FakeNativeInfo>();
    restart();
    EXPECT_THAT(context().nativeInfo.getUserAgent(), testing::HasSubstr("Android"));
    // Set after the restart and seen at once, so the plugin is asked at each call.
    plugin.userAgent = "agent";
    plugin.nativePoint = {3, 4};
    EXPECT_EQ(context().nativeInfo.getUserAgent(), "agent");
    EXPECT_EQ(context().nativeInfo.convertContentPointToNative({0, 0}).y, 4);
}

}  // namespace
}  // namespace wfkit
