/*
 * Keeps one shared token, `video_`, for the video the plugin has ready. Both prepare paths hand
 * out that same pointer through `takeVideo` and both show paths spend it through `useUp`, so the
 * first to show wins and the other's ad no longer matches.
 */
#include "wfkit/WFNatives/WFVungle.h"

#include "engine/Runtime.h"
#include "engine/motion/Timers.h"
#include "wfkit/Core/WFNotification.h"

namespace wfkit {

void WFVungle::init(JsonView networkParams, const AdCallbacks& callbacks) {
    if (plugin() && callbacks.interstitialClosed) interstitialCallbacks_ = callbacks;
    NativeAdAdapter::init(networkParams, callbacks);
}

void WFVungle::prepareInterstitial(const std::string&, PrepareCallback callback) {
    prepareIncentivizedInterstitial(std::move(callback));
}

void WFVungle::displayInterstitial(const Ad& ad, const std::string& screen) {
    if (useUp(ad)) return plugin()->showInterstitial(screen);
    if (interstitialCallbacks_.interstitialClosed) context().runtime.protect(interstitialCallbacks_.interstitialClosed);
}

bool WFVungle::validateCache(const Ad&) {
    if (!video_ || plugin()->hasInterstitialReady({})) return true;
    video_.reset();
    return false;
}

void WFVungle::prepareIncentivizedInterstitial(PrepareCallback callback) {
    // `takeVideo` runs now and not when the timer fires, so the callback gets the ad as it stood
    // at the request, or null if none was ready.
    context().runtime.timers().start(*this, 0ms, std::bind_front(std::move(callback), takeVideo()));
}

void WFVungle::showIncentivizedInterstitial(const Ad& ad, RewardCallback callback) {
    if (!useUp(ad)) {
        context().runtime.timers().start(*this, 10ms, std::bind_front(std::move(callback), false));
        return;
    }
    context().notifications.notify(kWFWillBlockUI);
    playVideo(std::move(callback));
    if (interstitialCallbacks_.invalidate) interstitialCallbacks_.invalidate(ad);
}

Ad WFVungle::takeVideo() {
    if (!video_ && plugin() && plugin()->hasInterstitialReady({})) video_ = std::make_shared<AdObject>();
    return video_;
}

bool WFVungle::useUp(const Ad& ad) {
    // Null is refused first, since it would equal an empty `video_` and pass for a ready ad.
    if (!ad || ad != video_) return false;
    video_.reset();
    return true;
}

}  // namespace wfkit
