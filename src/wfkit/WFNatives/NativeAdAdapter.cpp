/*
 * Turns the requests of the ad mediators into calls on the plugin of one advertising kit, while
 * `network_` describes how that kit differs from others. A request stores its callback and asks
 * the plugin; the load report later keeps the advertisement and answers. Showing an interstitial
 * or a video forgets it first, takes the back key and then calls the plugin, and the closing
 * report gives the key back. Callbacks are stored before the plugin is called, because a report
 * may arrive inside that call. Without a plugin nothing is shown, and prepare requests are
 * answered with null.
 */
#include "wfkit/WFNatives/NativeAdAdapter.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/motion/Timers.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Core/WFString.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/WFNatives/WFNativeInfo.h"

namespace wfkit {
namespace {

using engine::guarded;
using BackKey = NativeAdNetwork::BackKey;
using Placements = NativeAdNetwork::Placements;

/// The press that closed the advertisement reaches the game just after the kit's report.
constexpr engine::Millis kBackKeyGrace = 10ms;

}  // namespace

NativeAdAdapter::NativeAdAdapter(const Context& context, const NativeAdNetwork& network, engine::AdNetwork* plugin,
                                 std::string publisherId)
    : context_(context), network_(network), plugin_(plugin), publisherId_(std::move(publisherId)) {}

void NativeAdAdapter::init(JsonView networkParams, const AdCallbacks& callbacks) {
    // Repeated on each call, since every mediator brings different callbacks, whereas the kit
    // itself is started once.
    if (plugin_) registerCallbacks(callbacks);
    if (isStarted_) return;
    // Some networks insist on their keys even where the plugin is absent. A throw leaves the
    // adapter unstarted, so the next `init` checks again.
    if (plugin_ || network_.required.evenWithoutPlugin) requireKeys(networkParams);
    if (plugin_) start(networkParams);
}

void NativeAdAdapter::registerCallbacks(const AdCallbacks& callbacks) {
    const auto closing = [this](const std::function<void()>& close) {
        return guarded(*this, [this, close] {
            // The key goes back before the mediator hears of the closing, so whatever it opens
            // next can take the key for itself.
            releaseBackKey();
            close();
        });
    };
    // Registered only if this mediator gave the callback and the kit supports it; otherwise an
    // earlier registration stays untouched.
    if (callbacks.blockUI && network_.hasBlockInterface) {
        plugin_->registerBlockInterface(guarded(*this, callbacks.blockUI));
    }
    if (callbacks.interstitialClosed && network_.kinds.interstitial) {
        plugin_->registerInterstitialClosedCallback(closing(callbacks.interstitialClosed));
    }
    if (callbacks.moreGamesClosed && network_.kinds.moreGames) {
        plugin_->registerMoreGamesClosedCallback(closing(callbacks.moreGamesClosed));
    }
}

void NativeAdAdapter::requireKeys(JsonView networkParams) const {
    const NativeAdNetwork::RequiredKeys& required = network_.required;
    const auto isGiven = [&](std::string_view key) { return networkId(networkParams, key).has_value(); };
    // With `allOf` {a} and `anyOf` {b, c}, a and c together pass, but a alone throws. The test for
    // an empty `anyOf` is needed because `any_of` over nothing is false.
    engine::require(std::ranges::all_of(required.allOf, isGiven) &&
                        (required.anyOf.empty() || std::ranges::any_of(required.anyOf, isGiven)),
                    required.error);
}

void NativeAdAdapter::start(JsonView networkParams) {
    // The result decides which ids the kit is given, whether banners and interstitials are shown
    // at all, and the size and format of a banner.
    setup_ = network_.setUp({.networkParams = networkParams,
                             .isTablet = context_.platform.tablet,
                             .appstoreID = context_.configWF.appstoreID,
                             .publisherId = publisherId_});
    // The kits are told in this order, and some may rely on it.
    if (setup_.ids) plugin_->init(*setup_.ids);
    if (network_.kinds.rewarded) listenForVideos();
    if (network_.kinds.banner) plugin_->setAutorefresh(networkParams["autorefresh"].boolean(false));
    // With `keepsOneVideo` no load report is registered here for any kind, while the reports of
    // closed videos still are.
    if (!network_.keepsOneVideo) listenForLoads();
    if (network_.kinds.rewarded) listenForRewards();
    // Set at the very end, so that a start that throws is tried again by the next `init`.
    isStarted_ = true;
}

void NativeAdAdapter::listenForLoads() {
    const auto call = [this](auto handler) { return guarded(*this, std::bind_front(handler, this)); };
    const AdKinds& kinds = network_.kinds;
    if (kinds.banner) plugin_->registerBannerLoadedCallback(call(&NativeAdAdapter::reportBanner));
    if (kinds.interstitial) plugin_->registerInterstitialLoadedCallback(call(&NativeAdAdapter::onInterstitialLoaded));
    if (kinds.rewarded) plugin_->registerIncentivizedInterstitialLoadedCallback(call(&NativeAdAdapter::onVideoLoaded));
}

void NativeAdAdapter::listenForVideos() {
    plugin_->registerVideoCallbacks(guarded(*this, context_.notifications.signal(kWFAdsWillStartVideo)),
                                    guarded(*this, context_.notifications.signal(kWFAdsDidStopVideo)));
}

void NativeAdAdapter::listenForRewards() {
    plugin_->registerIncentivizedInterstitialClosedCallback(
        guarded(*this, [this](bool giveReward) { onVideoClosed(giveReward); }));
}

void NativeAdAdapter::showBanner(engine::Vec2 position, BannerAnchor anchor, BannerCallback callback) {
    // Such a network drops the request without telling the callback; others report a failure
    // below.
    if (!plugin_ && network_.isSilentWithoutPlugin) return;
    // An empty callback leaves the previous listener in place. It is not cleared after a report
    // either, so a banner that refreshes itself can report again.
    if (callback) bannerCallback_ = std::move(callback);
    if (!plugin_ || !setup_.showsBanners) return reportBanner(false);

    const WFNativeInfo& native = context_.nativeInfo;
    // An anchor of (0.5, 1) puts the middle of the lower edge at the position: with a converted
    // size of 320 by 50 and the position (160, 480), the corner is (0, 430).
    const engine::Vec2 topLeft = anchor.topLeftOf(native.convertContentSizeToNative(setup_.bannerSize), position);
    plugin_->showBanner(network_.takesContentPoints ? topLeft : native.convertContentPointToNative(topLeft),
                        setup_.bannerFormat);
}

void NativeAdAdapter::hideBanner() {
    if (plugin_) plugin_->hideBanner();
}

void NativeAdAdapter::reportBanner(bool loaded) {
    // A copy, since the listener may ask for the next banner.
    if (const BannerCallback callback = bannerCallback_) {
        // Where one network has several instances, the name this adapter was asked for tells them
        // apart.
        callback(loaded, network_.hasInstances ? name : std::string(network_.name));
    }
}

void NativeAdAdapter::prepareInterstitial(const std::string& screen, PrepareCallback callback) {
    // An advertisement that is already held is given out inside the call, and the kit is not asked
    // again.
    if (const Ad ad = getPreparedInterstitial(screen)) return callback(ad);
    if (!plugin_ || !setup_.showsInterstitials) return callback(nullptr);

    const Screen slot = slotOf(screen);
    const std::string placement = placementOf(slot);
    // Lowering the case cannot be undone: "MainMenu" is requested as "mainmenu", and the report
    // brings back only that. The entry must exist before the plugin is called.
    screenOfPlacement_[placement] = slot;
    // There is room for one callback, so a new request replaces the one before it.
    pendingInterstitial_ = std::move(callback);
    plugin_->cacheInterstitial(placement);
}

void NativeAdAdapter::onInterstitialLoaded(bool loaded, const std::string& placement) {
    Screen slot = slotOf(placement);
    if (network_.placements == Placements::kLowerCase) {
        const auto requested = screenOfPlacement_.find(placement);
        // A placement that was not requested here has no known screen, so its report is ignored.
        if (requested == screenOfPlacement_.end()) return;
        slot = requested->second;
    }
    const Ad ad = loaded ? std::make_shared<AdObject>(AdObject{.screen = slot}) : nullptr;
    // A failed load leaves an earlier advertisement of the slot in place; a successful one
    // replaces it with a new identity.
    if (ad) preparedInterstitials_[slot] = ad;
    answer(pendingInterstitial_, ad);
}

void NativeAdAdapter::displayInterstitial(const Ad& ad, const std::string&) {
    const auto prepared = ad ? preparedInterstitials_.find(ad->screen) : preparedInterstitials_.end();
    // Covers a null advertisement as well as a slot that has been emptied, for example by showing
    // it before.
    if (prepared == preparedInterstitials_.end()) return;
    // A placement shows whatever it holds by now.
    if (network_.placements == Placements::kNone && prepared->second != ad) return;

    // Forgotten first: the kit may report the next one from inside the call.
    const std::string placement = placementOf(ad->screen);
    preparedInterstitials_.erase(prepared);
    takeBackKey();
    plugin_->showInterstitial(placement);
}

Ad NativeAdAdapter::getPreparedInterstitial(const std::string& screen) {
    // Without placements all screens share a single slot, so what was prepared for one screen
    // serves the others too.
    const auto prepared = preparedInterstitials_.find(slotOf(screen));
    return prepared == preparedInterstitials_.end() ? nullptr : prepared->second;
}

bool NativeAdAdapter::validateCache(const Ad& ad) {
    // With no plugin or no advertisement there is nothing to ask, and the answer is true.
    // Otherwise the kit decides, and a slot that is no longer ready is emptied so that the next
    // request loads anew.
    if (!plugin_ || !ad || plugin_->hasInterstitialReady(placementOf(ad->screen))) return true;
    preparedInterstitials_.erase(ad->screen);
    return false;
}

NativeAdAdapter::Screen NativeAdAdapter::slotOf(const std::string& screen) const {
    return network_.placements == Placements::kNone ? Screen() : Screen(screen);
}

std::string NativeAdAdapter::placementOf(const Screen& screen) const {
    const std::string placement = screen.value_or("");
    return network_.placements == Placements::kLowerCase ? WFString::lower(placement) : placement;
}

void NativeAdAdapter::prepareIncentivizedInterstitial(PrepareCallback callback) {
    // The callback gets a copy, because it may show the video at once, which resets
    // `preparedVideo_` while the callback is still using its argument. Without a plugin the copy
    // is null.
    if (preparedVideo_ || !plugin_) return callback(Ad(preparedVideo_));
    pendingVideo_ = std::move(callback);
    plugin_->cacheIncentivizedInterstitial();
}

void NativeAdAdapter::onVideoLoaded(bool loaded) {
    const Ad ad = loaded ? std::make_shared<AdObject>() : nullptr;
    if (ad) preparedVideo_ = ad;
    answer(pendingVideo_, ad);
}

void NativeAdAdapter::showIncentivizedInterstitial(const Ad& ad, RewardCallback callback) {
    // Compared by identity: a video that was already shown or has been replaced by a newer load
    // does nothing, and its callback is not called.
    if (!ad || ad != preparedVideo_) return;
    preparedVideo_.reset();
    playVideo(std::move(callback));
}

void NativeAdAdapter::playVideo(RewardCallback callback) {
    videoCallback_ = std::move(callback);
    takeBackKey();
    plugin_->showIncentivizedInterstitial();
}

void NativeAdAdapter::onVideoClosed(bool giveReward) {
    // Emptied before the call, so a second closing report gives no second reward and the listener
    // can start another video from inside.
    const RewardCallback callback = std::exchange(videoCallback_, nullptr);
    if (!callback) return;
    releaseBackKey();
    callback(giveReward);
}

/// Takes a copy, since the listener may make the next request. Its errors stay out of the kit.
void NativeAdAdapter::answer(PrepareCallback callback, const Ad& ad) {
    if (callback) context_.runtime.protect([&] { callback(ad); });
}

void NativeAdAdapter::showMoreGames() {
    if (!plugin_) return;
    takeBackKey();
    plugin_->showMoreGames();
}

void NativeAdAdapter::enableMoreGamesCache() {
    if (plugin_) plugin_->enableMoreGamesCache();
}

bool NativeAdAdapter::takesBackKey() const {
    // A kit that wants the press forwarded needs the listener on any platform; one whose press is
    // merely swallowed needs it on Android alone.
    return network_.backKey == BackKey::kForwarded ||
           (network_.backKey == BackKey::kSwallowedOnAndroid && context_.platform.android);
}

void NativeAdAdapter::takeBackKey() {
    if (!takesBackKey()) return;
    context_.backKey.insertBackKeyListener(*this, [this] {
        // In the swallowing case the listener deliberately does nothing with the press.
        if (network_.backKey == BackKey::kForwarded) plugin_->backKeyPressed();
    });
}

void NativeAdAdapter::releaseBackKey() {
    // The same test as in `takeBackKey`, so a listener is removed just where one could have been
    // inserted.
    if (!takesBackKey()) return;
    const auto release = [this] { context_.backKey.removeBackKeyListener(*this); };
    // A forwarded press has reached the kit through this listener, so it can go at once. A
    // swallowed one may still be on its way, so the listener stays for another 10 ms.
    if (network_.backKey == BackKey::kForwarded) return release();
    context_.runtime.timers().start(*this, kBackKeyGrace, release);
}

}  // namespace wfkit
