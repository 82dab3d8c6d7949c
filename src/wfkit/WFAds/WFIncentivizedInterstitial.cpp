/*
 * Prepares rewarded videos through networks asked in turn and plays one when told to. `setup`
 * builds the ordering and starts the first `fillCache`; `onPrepared` stores what arrives and
 * announces it, and `displayAdObject` takes it out, plays it and schedules the next filling.
 * Networks must be added before `setup`, which hands them to the ordering; until then no video can
 * be shown.
 */
#include "wfkit/WFAds/WFIncentivizedInterstitial.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/WFAds/AdNotifications.h"
#include "wfkit/WFAds/WFInterstitial.h"

namespace wfkit {
namespace {

constexpr engine::Millis kTimeToTryNext = 2min;
constexpr engine::Millis kPrepareTimeLimit = 4min;
constexpr engine::Millis kTimeToAutocancelVideoOnScreen = 1min;
constexpr engine::Millis kRefusalDelay = 10ms;

}  // namespace

WFIncentivizedInterstitial::WFIncentivizedInterstitial(const Context& context, WFNetworkLoader& loader,
                                                       WFInterstitial& interstitial)
    : context_(context),
      interstitial_(interstitial),
      networks_(context, loader, AdKind::kIncentivizedInterstitial),
      videoOnScreen_(context.runtime.timers(), kTimeToAutocancelVideoOnScreen) {}

std::vector<std::string> WFIncentivizedInterstitial::getAvailableNetworks() {
    return {"dummyIncentivizedInterstitial", "vungle", "applovin", "chartboost"};
}

void WFIncentivizedInterstitial::setConfiguration(JsonView) {
    context_.runtime.log().print("Nothing for now");
}

void WFIncentivizedInterstitial::setup() {
    ordering_.emplace(context_.runtime.random(), AdKind::kIncentivizedInterstitial, "IncentivizedScreen",
                      networks_.all());
    fillCache();
}

void WFIncentivizedInterstitial::showIncentivizedInterstitial(AdNetworkAdapter::RewardCallback callback) {
    engine::Runtime& runtime = context_.runtime;
    if (isOnScreen() || interstitial_.isOnScreen()) {
        runtime.log().print(isOnScreen() ? kVideoOnScreenWarning : kInterstitialOnScreenWarning);
        runtime.timers().start(*this, kRefusalDelay, std::bind_front(std::move(callback), false));
    } else if (!ordering_) {
        runtime.log().print("WFAds :: WARNING :: Incentivzed interstitial not configured, ignoring call");
    } else if (const Ad video = hasAdReady()) {
        displayAdObject(video, std::move(callback));
    }
}

Ad WFIncentivizedInterstitial::hasAdReady() {
    if (!ordering_) return nullptr;
    Ad video = cache_.firstIn(ordering_->getOrderedNetworkList());
    // Repeated asking does not start a second preparation, as `fillCache` returns while one is
    // under way.
    if (!video) fillCache();
    return video;
}

// Reads `ordering_` without a check, so it may run only after `setup` has filled it.
void WFIncentivizedInterstitial::fillCache() {
    if (loadingInProgress_) return;
    const NetworkList& order = ordering_->generateNewOrderedNetworkList();
    if (order.empty()) {
        return context_.runtime.log().print("WFAds :: WARNING :: No networks configured for incentivizedInterstitial");
    }
    // Set before the asking starts: if a report came inside that call, setting it afterwards would
    // leave it true and block later preparations.
    loadingInProgress_ = true;
    prepareInTurn(context_.runtime.timers(), *this, order,
                  {.timeToTryNext = kTimeToTryNext,
                   .timeLimit = kPrepareTimeLimit,
                   .ask = &AdNetworkAdapter::prepareIncentivizedInterstitial,
                   .report = [this](const Ad& video) { onPrepared(video); }});
}

void WFIncentivizedInterstitial::onPrepared(const Ad& video) {
    // Cleared on failure too. No retry is started here, but the next question for a video starts
    // one.
    loadingInProgress_ = false;
    if (!video) return;
    cache_.add(video);
    context_.notifications.notify(kWFAdsIncentivizedInterstitialLoaded);
}

void WFIncentivizedInterstitial::displayAdObject(const Ad& video, AdNetworkAdapter::RewardCallback callback) {
    // Otherwise an interstitial still in preparation could come up over the video.
    interstitial_.ignorePendingInterstitial();
    videoOnScreen_.set();
    // Taken out before it plays, so that the same video is not offered a second time.
    cache_.remove(video);
    video->network->showIncentivizedInterstitial(video, [this, callback = std::move(callback)](bool giveReward) {
        videoOnScreen_.clear();
        // Refills from a timer rather than inside the network's report. The mark is cleared by
        // now, so the callback finds `isOnScreen` false.
        context_.runtime.timers().start(*this, 0ms, [this] { fillCache(); });
        callback(giveReward);
    });
}

}  // namespace wfkit
