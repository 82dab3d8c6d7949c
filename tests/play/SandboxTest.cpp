/*
 * Plays the game on the sample settings and checks when advertisements appear, what a video pays
 * and what buying a pack changes. The fixture puts the settings in place before the game starts,
 * and its helpers lead from a day's work to the tabs, out of an advertisement and into the coin
 * shop. An open advertisement has to be closed before the menus are used again.
 */
#include <gmock/gmock.h>

#include "game/Constants.h"
#include "game/Screens/Popups/VideoOffer.h"
#include "game/Utils/CurrencyHolder.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "support/endurance/Scenarios.h"
#include "support/game/GameTest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/WFAds/WFAds.h"

namespace game {
namespace {

using testing::Contains;

/// The game on the sample settings, with its pretend store and advertisements.
class Sandbox : public support::GameTest {
protected:
    Sandbox() {
        opensTitle = true;
        settingsJson = support::sandboxSettings();
    }

    void playDay() {
        menus.startDay();
        support::Player(*this).playDay();
        // The tabs come up some time after the day's end, so the wait is for a current tab and
        // then for what follows its opening.
        ASSERT_TRUE(advanceUntil([this] { return menus.currentTab().has_value(); }));
        advance(3s);
    }
    bool showsInterstitial(const std::string& screen) {
        // The whole text has to match, screen name included, so an advertisement meant for another
        // screen does not count.
        return std::ranges::count(shownTexts(), "Dummy Interstitial Ad\n" + screen) > 0;
    }
    void closeAd() {
        pressKey("back");
        advance(4s);
    }
    void openCoinShop() {
        menus.goTo(Tab::kUpgrades);
        tap(*findAll<CurrencyHolder>().at(1));
        advance(2s);
    }
    double coins() { return context().credits.getCredits(kCreditCoins); }

    support::MenuPlayer menus{*this};
};

TEST_F(Sandbox, InterstitialsComeAfterADayAndOnTheTitleUntilAPackIsBought) {
    boot();
    advance(10s);
    EXPECT_FALSE(showsInterstitial("HomeScreen")) << "not before the first day";

    playDay();
    ASSERT_TRUE(showsInterstitial("GameOverScreen"));
    snapshot("interstitial");
    closeAd();
    EXPECT_FALSE(showsInterstitial("GameOverScreen"));
    EXPECT_TRUE(menus.currentTab()) << "the key closed only the advertisement";

    menus.goHome();
    EXPECT_TRUE(showsInterstitial("HomeScreen"));
    closeAd();

    openCoinShop();
    menus.press(kCoinPacks[0]);
    advance(5s);
    answerAlert("Buy");
    advance(1s);
    menus.press("btClose");
    // Both occasions that showed an advertisement before are repeated after the purchase, a day's
    // end and the title.
    playDay();
    EXPECT_FALSE(showsInterstitial("GameOverScreen"));
    menus.goHome();
    EXPECT_FALSE(showsInterstitial("HomeScreen"));
}

TEST_F(Sandbox, ThreeVideosPayAndTheFourthIsRefused) {
    boot();
    playDay();
    closeAd();
    openCoinShop();
    const double before = coins();
    // The reward is read from the product itself, so the test holds whatever amount is configured.
    const double reward =
        context().products.getProduct(kProductIncentivizedOfferCoinPack)->purchasedCreditsOfType(kCreditCoins);

    for (int video = 1; video <= 3; ++video) {
        tap(*findAll<VideoOffer>().at(0));
        advance(6s);
        EXPECT_THAT(shownTexts(), Contains("Thanks for \"watching\"."));
        closeAd();
        // With a reward of 50, the balance must be 50, 100 and then 150 above the start: each
        // video pays once.
        EXPECT_EQ(coins(), before + video * reward);
    }
    // An offer is still available, so the refusal below is not for want of a video.
    ASSERT_TRUE(context().ads.hasIncentivizedOfferAvailable());
    tap(*findAll<VideoOffer>().at(0));
    advance(1s);
    EXPECT_THAT(shownTexts(), testing::Not(Contains("Dummy Interstitial Video")));
}

}  // namespace
}  // namespace game
