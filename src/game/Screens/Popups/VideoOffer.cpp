/*
 * Offers coins for watching an incentivized ad, up to three times in 24 hours. The trials manager
 * holds the day's allowance, and updateVideoOffer() turns it and the availability of an ad into
 * the state of the button and the count. That refresh runs at construction, each second once the
 * slide-in has ended, and after a completed video. A press leads through the ad to a purchase in
 * the shop, which pays the coins.
 */
#include "game/Screens/Popups/VideoOffer.h"

#include <fmt/core.h>

#include "game/GeneralStylesheet.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"
#include "wfkit/WFAds/WFAds.h"

namespace game {
namespace {

constexpr int kVideosPerDay = 3;
constexpr std::string_view kSlide = "slide";

wfkit::TrialsParams dailyAllowance() {
    return {.key = "kVideoOfferManagerTrials",
            .trialsCredit = std::string(kVideoOfferManagerCredit),
            .trialsForUpdate = kVideosPerDay,
            .maxTrials = kVideosPerDay,
            .updateTime = 24 * 60 * 60};
}

}  // namespace

// The button comes first, because the counter's x and hiddenX() both need its width. The allowance
// is initialised before the first refresh reads it.
VideoOffer::VideoOffer(const wfkit::Context& context)
    : Group(context.runtime),
      WFGameObject(context),
      context_(context),
      allowance_(context.runtime, context.settings, context.credits, dailyAllowance()) {
    using namespace GeneralStylesheet;
    button_ = insert(context.style.newStateButton<bool>(
        {.states = {{true, {.style = button::VideoOfferButtonEnable, .onRelease = [this] { showIncentivizedOffer(); }}},
                    {false, {.style = button::VideoOfferButtonDisable}}}}));
    button_->anchorX = 0;
    counter_ = insert(context.style.newText({.style = text::PopupText, .x = button_->width() / 2, .y = -80}));

    allowance_.init();
    updateVideoOffer();
    setPosition({hiddenX(), context.screen.screenHeight / 2 - 80});
}

void VideoOffer::slideOut() {
    transitionTo(*this, {.x = hiddenX(), .time = 150ms, .transition = engine::easing::outCubic}, kSlide);
}

// The refresh timer starts only when the slide-in completes, 800 ms after the start: 500 ms of
// delay and 300 ms of movement.
void VideoOffer::onStart() {
    const auto keepUpToDate = [this] {
        startTimer(
            1000ms, [this] { updateVideoOffer(); }, wfkit::kEndless);
    };
    transitionTo(*this,
                 {.x = -context_.screen.screenWidth / 2,
                  .time = 300ms,
                  .delay = 500ms,
                  .transition = engine::easing::outCubic,
                  .onComplete = keepUpToDate},
                 kSlide);
}

// The button is anchored at its left edge and x = 0 is mid-screen, so this puts it just past the
// left edge. With a screen 480 wide and a button 100 wide, x is -340 and the button ends at -240.
double VideoOffer::hiddenX() const {
    return -context_.screen.screenWidth / 2 - button_->width();
}

void VideoOffer::updateVideoOffer() {
    // Checked before the count is read, so that a day that has passed is reflected in it.
    allowance_.check();
    const int videosLeft = static_cast<int>(allowance_.getCurrentTrials());
    const bool enabled = videosLeft > 0 && context_.ads.hasIncentivizedOfferAvailable();
    button_->setState(enabled);
    counter_->setText(fmt::format("{}/{} today", videosLeft, kVideosPerDay));
    // With none left or no ad ready the count is hidden, so "0/3 today" is never seen.
    counter_->isVisible = enabled;
}

void VideoOffer::showIncentivizedOffer() {
    context_.audio.playSound(kSFXGenericButton);
    // A video that was watched is paid for even if the shop has closed meanwhile.
    const auto onEnd = [&context = context_, offer = engine::Handle<VideoOffer>(*this)](bool completed) {
        if (!completed) return;
        context.shop.buy(context.products.getProduct(kProductIncentivizedOfferCoinPack));
        // The ad may outlast this object, hence the handle; the context is captured on its own, so
        // paying does not need the offer.
        if (offer) offer->updateVideoOffer();
    };
    context_.ads.showIncentivizedOffer(onEnd, wfkit::kWFAdsIncentivizedInterstitialType);
}

}  // namespace game
