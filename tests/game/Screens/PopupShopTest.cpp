/*
 * Plays through the currency shop: its packs, its background tint, a purchase and the videos that
 * pay coins. The fixture sets up the ad settings, the answer of the ad server and a fake ad
 * network, and open() then settles the game and pushes the popup. Tests that need other settings
 * or a slower network change them before open(). A video runs from a tap on the offer to
 * endVideo(), which tells the game whether it was watched.
 */
#include "game/Screens/Popups/PopupShop.h"
#include "game/Screens/ScreensTest.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "support/engine/FakeAdNetwork.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Shop : public ScreensTest {
protected:
    // The members are initialised before this body runs, so the fake network is already installed
    // when it is configured here.
    Shop() {
        settingsJson = R"({"ads": {"server": "https://ads.test"}})";
        // The request check runs on each call, so a download from any other address fails the test
        // that caused it.
        device.httpScript = [](const engine::HttpRequest& request) {
            EXPECT_EQ(request.url, "https://ads.test/ads/bunwick-ads-and.json");
            const char* document =
                R"({"networks": [{"name": "applovin", "enabled": true, "type": ["incentivizedInterstitial"]}]})";
            return engine::HttpResponse{.status = 200, .body = document};
        };
        videos.answerAtOnce = true;
    }

    void open(Currency currency) {
        settle();
        stack().pushContentAndStart<PopupShop>(context(),
                                               PopupRequest{.shopType = currency, .background = background()});
        settle();
    }
    void close() {
        tap(button("btClose"));
        settle();
    }

    Background& background() { return *findAll<Background>().front(); }
    VideoOffer& offer() { return *findAll<VideoOffer>().at(0); }
    double coins() { return context().credits.getCredits(kCreditCoins); }
    // Read from the catalogue, so the expected payment follows a change of the reward.
    double reward() {
        return context().products.getProduct(kProductIncentivizedOfferCoinPack)->purchasedCreditsOfType(kCreditCoins);
    }

    /// The offer is back once the next video is ready.
    void endVideo(bool watched) {
        videos.videoClosed(watched);
        settle();
    }

    // The shared pointer passed in is a temporary, so this reference is good only as long as the
    // device's plugins hold the network.
    support::FakeAdNetwork& videos =
        device.plugins().install(std::make_shared<support::FakeAdNetwork>(), "WFNAppLovin");
};

// The background is tinted while a shop is open and goes back to red after the close. The video
// offer is missing from the diamond shop.
TEST_F(Shop, EachCurrencyHasItsPacksAndItsTint) {
    open(Currency::kDiamonds);
    snapshot("diamond-shop");
    EXPECT_THAT(shownTexts(), IsSupersetOf({"15 diamonds", "40 diamonds", "90 diamonds", "220 diamonds"}));
    EXPECT_TRUE(findAll<VideoOffer>().empty());
    EXPECT_EQ(background().currentColor(), BackgroundColor::kLightBlue);
    close();

    open(Currency::kCoins);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"2500 coins", "6000 coins", "12000 coins", "25000 coins"}));
    EXPECT_EQ(background().currentColor(), BackgroundColor::kOrange);
    close();
    EXPECT_EQ(background().currentColor(), BackgroundColor::kRed);
    EXPECT_TRUE(stack().isEmpty());
}

TEST_F(Shop, APackIsPaidInTheStoreAndThePopupStays) {
    // Replaces the whole text from the constructor, so the ad server entry is gone in this test.
    settingsJson = R"({"debug": true, "dummystore": true})";
    open(Currency::kCoins);
    snapshot("coin-shop");
    EXPECT_THAT(shownTexts(),
                Contains(context().shop.getLocalizedIAPPrice(*context().products.getProduct(kCoinPacks[0]))));
    // Taken after the popup has opened, so the difference is the purchase alone. The pack at
    // position 1 is the one of 6000 coins.
    const double before = coins();
    tap(button(kCoinPacks[1]));
    advance(5s);
    answerAlert("Buy");
    settle();
    EXPECT_EQ(coins(), before + 6000);
    EXPECT_FALSE(stack().isEmpty());
}

TEST_F(Shop, ThreeWatchedVideosADayArePaid) {
    open(Currency::kCoins);
    const double before = coins();
    tap(offer());
    // A video that is broken off pays nothing and uses up nothing, which is why the loop still
    // starts at "3/3 today".
    endVideo(false);
    // The count is read before each video, so the third one starts from "1/3 today". After it the
    // offer is disabled instead of showing "0/3 today".
    for (const char* count : {"3/3 today", "2/3 today", "1/3 today"}) {
        EXPECT_THAT(shownTexts(), Contains(count));
        tap(offer());
        endVideo(true);
    }
    EXPECT_EQ(coins(), before + 3 * reward());
    EXPECT_FALSE(offer().isEnabled());
    EXPECT_THAT(shownTexts(), Not(Contains("0/3 today")));

    restart();
    // The limit outlives the restart and lasts a full day: after 86,000 seconds the offer is still
    // closed, and another 400 make 86,400, which is 24 hours. The popup stays open meanwhile and
    // has to notice the new day by itself.
    device.epochSeconds += 86'000;
    open(Currency::kCoins);
    EXPECT_FALSE(offer().isEnabled());
    device.epochSeconds += 400;
    advance(1s);
    EXPECT_THAT(shownTexts(), Contains("3/3 today"));
}

TEST_F(Shop, TheOfferWaitsForAVideoAndPaysOnceEvenAfterClosing) {
    // Without a ready answer the video stays unloaded until videoLoaded() is called, so the first
    // tap must not show anything.
    videos.answerAtOnce.reset();
    open(Currency::kCoins);
    tap(offer());
    EXPECT_EQ(videos.count("showVideo"), 0);

    videos.videoLoaded(true);
    advance(1s);
    tap(offer());
    close();
    // The popup is gone but the video is still running. Its end must pay into the credits without
    // the popup, and a second report of the same end must pay nothing.
    const double before = coins();
    endVideo(true);
    endVideo(true);
    EXPECT_EQ(coins(), before + reward());
}

}  // namespace
}  // namespace game
