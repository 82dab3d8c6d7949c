/*
 * Draws grey advertisements on the runtime's overlay layer and answers the calls made to an ad
 * network, with timers in place of downloads. The banner is a plain group behind a handle, while
 * the interstitial and the video build on AdView, a full-screen view that runs from a start to a
 * stop and then calls back. The two full-screen adapters hold a prepared advertisement until it is
 * displayed, and give it up before its view starts. How the view ended comes back through the
 * callback given at init or with the show.
 */
#include "wfkit/WFAds/DebugNetworks.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/motion/Timers.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/WFWidget/ButtonOld.h"

namespace wfkit {
namespace {

constexpr engine::Size kBannerSize{320, 50};
constexpr double kCloseButtonSize = 44;
constexpr std::chrono::duration<int, std::milli> kMinDelay{1500}, kMaxDelay{2500};
constexpr engine::Millis kDownloadDelay = 2s;
constexpr int kVideoSeconds = 5;

/// It swallows every touch, and calls `onTouched` for one that it saw begin and end.
engine::Rect& addBackdrop(engine::Group& group, engine::Size size, std::function<void()> onTouched) {
    auto& backdrop = group.add<engine::Rect>(size);
    backdrop.fillColor = engine::Color::gray(0.5);
    // Comes before the early return, so that a backdrop without a callback still keeps touches
    // from the game below.
    engine::swallowTouches(backdrop);
    if (!onTouched) return backdrop;

    // A finger that was already down when the advertisement came up was not meant for it.
    backdrop.on(engine::kTouch, backdrop,
                [onTouched = std::move(onTouched), isDown = false](const engine::TouchEvent& touch) mutable {
                    if (touch.phase == engine::TouchPhase::kBegan) isDown = true;
                    if (touch.phase == engine::TouchPhase::kEnded && isDown) onTouched();
                    return true;
                });
    return backdrop;
}

engine::Text& addLabel(engine::Group& group, engine::TextOptions options, engine::Vec2 position = {}) {
    // Overrides whatever alignment the caller has set in the options.
    options.align = engine::TextAlign::kCenter;
    auto& label = group.add<engine::Text>(std::move(options));
    label.fillColor = engine::kBlack;
    label.setPosition(position);
    return label;
}

/// Covers the screen from its start until the close button or the back key stops it, which also removes it.
class AdView : public engine::Group, public WFGameObject {
public:
    AdView(const Context& context, std::function<void()> onClosed, std::function<void()> onTouched = {})
        : Group(context.runtime), WFGameObject(context), context_(context), onClosed_(std::move(onClosed)) {
        const WFScreenDimensions& screen = context.screen;
        // Hidden until onStart, so a view that has been added but not started shows nothing.
        isVisible = false;
        addBackdrop(*this, screen.size(), std::move(onTouched)).setPosition(screen.center());

        // The folder and the file name are joined as they are, so libAssetsFolder has to end with
        // its own separator.
        const std::string image = context.configWF.libAssetsFolder + "WFClose_button.png";
        const ButtonStyle style{
            .defaultImage = image, .overImage = image, .width = kCloseButtonSize, .height = kCloseButtonSize};
        // Half of the size 44 puts the button's centre 22 units in from the right edge and 22
        // below the top, so that it sits exactly in the corner.
        add<ButtonOld>(context, ButtonOld::Params{.style = style, .onRelease = [this] { gameObject_stop(); }})
            .setPosition({screen.screenRight - kCloseButtonSize / 2, screen.screenTop + kCloseButtonSize / 2});
    }

protected:
    void onStart() override {
        isVisible = true;
        toFront();
        // The button and the back key both end in gameObject_stop, so onStop is the one place that
        // cleans up and reports the close.
        context_.backKey.insertBackKeyListener(*this, [this] { gameObject_stop(); });
    }

    void onStop() override {
        context_.backKey.removeBackKeyListener(*this);
        removeSelf();
        // Heard last, when the back key is released and the view has left its group, so that the
        // listener can put up something else at once.
        if (onClosed_) onClosed_();
    }

    const Context& context_;

private:
    std::function<void()> onClosed_;
};

class InterstitialView final : public AdView {
public:
    InterstitialView(const Context& context, const std::string& screenName, std::function<void()> onClosed,
                     std::function<void()> onFollowed)
        : AdView(context, std::move(onClosed), [this] { follow(); }), onFollowed_(std::move(onFollowed)) {
        // The label runs along the screen's diagonal. On a screen of 320 by 480 the diagonal is
        // about 577, which gives a text width of about 461, and the angle is atan2(480, 320), so
        // the rotation is about -56.3 degrees.
        const auto [wide, high] = context.screen.size();
        addLabel(
            *this,
            {.text = "Dummy Interstitial Ad\n" + screenName, .fontSize = 40, .width = 0.8 * std::hypot(wide, high)},
            context.screen.center())
            .rotation = -std::atan2(high, wide) * 180 / std::numbers::pi;
    }

private:
    void follow() {
        // On the simulator a touch does nothing, and the view stays up until it is closed.
        if (context_.platform.simulator) return;
        onFollowed_();
        // Following the advertisement also closes it, so onClosed_ is heard here just as after the
        // close button.
        gameObject_stop();
    }

    std::function<void()> onFollowed_;
};

class VideoView final : public AdView {
public:
    // The closing callback reads timeLeft_ when the view stops, not when it is built, so the
    // reward depends on how far the countdown has come by then: true at 0, false at any other
    // value.
    VideoView(const Context& context, AdNetworkAdapter::RewardCallback onEnd)
        : AdView(context, [this, onEnd = std::move(onEnd)] { onEnd(timeLeft_ == 0); }),
          count_(addLabel(*this, {.fontSize = 20}, context.screen.center() + engine::Vec2{0, 20})) {
        addLabel(*this, {.text = "Dummy Interstitial Video", .fontSize = 30},
                 context.screen.center() - engine::Vec2{0, 20});
    }

private:
    void onStart() override {
        AdView::onStart();
        context_.notifications.notify(kWFWillBlockUI);
        slideIn();
        showTimeLeft(kVideoSeconds);
        // The timer gets as many ticks as the video has seconds, so the count goes from 5 through
        // 4, 3, 2 and 1 to 0. Changing one of the two numbers alone would leave the countdown
        // short of 0 or take it below.
        startTimer(
            1s, [this] { showTimeLeft(timeLeft_ - 1); }, kVideoSeconds);
    }

    void slideIn() {
        // Keeps touches from the part of the game that the slide has not covered yet.
        const WFScreenDimensions& screen = context_.screen;
        // A child of the sliding view, one screen width to its left. With a width of 320 the view
        // starts at x = 320 and the shield's centre lies at -160 within it, which is 160 on the
        // screen, the middle. As the view slides to 0, the shield leaves on the left.
        auto shield = std::make_shared<engine::Rect>(runtime(), screen.size());
        shield->setPosition(screen.center() - engine::Vec2{screen.screenWidth, 0});
        shield->isVisible = false;
        // The shield is invisible, so it has to be made hit-testable to receive the touches it is
        // there to swallow.
        shield->isHitTestable = true;
        engine::swallowTouches(insert(shield));

        x = screen.screenWidth;
        transitionTo(*this, {.x = 0, .time = 250ms});
    }

    void showTimeLeft(int seconds) {
        timeLeft_ = seconds;
        count_.setText(seconds > 0 ? fmt::format("{} seconds left for reward", seconds) : "Thanks for \"watching\".");
    }

    engine::Text& count_;
    // Starts above 0, so that a view stopped before its countdown has run earns no reward.
    int timeLeft_ = kVideoSeconds;
};

}  // namespace

void DebugNetworkAdapter::openMakerPage() const {
    if (!makerUrl_.empty()) context_.runtime.device().openURL(makerUrl_);
}

void WFDummyBanner::showBanner(engine::Vec2 position, BannerAnchor anchor, BannerCallback callback) {
    // Takes down the banner of an earlier call, so that at most one is up and banner_ refers to
    // it.
    hideBanner();
    auto& banner = context_.runtime.overlayLayer().add<engine::Group>();
    banner_ = banner;
    addBackdrop(banner, kBannerSize, [this] { follow(); });
    addLabel(banner, {.text = "Dummy Banner Ad", .fontSize = 30});
    // Makes the group's position mean its top left corner, which is what topLeftOf works out. The
    // children are placed around the group's origin.
    banner.anchorChildren = true;
    banner.setAnchor({0, 0});
    banner.setPosition(anchor.topLeftOf(kBannerSize, position));
    // The answer comes before showBanner returns, so the caller must be ready for it during the
    // call.
    callback(true, "dummyBanner");
}

void WFDummyBanner::hideBanner() {
    engine::remove(banner_);
}

void WFDummyBanner::follow() {
    using Type = engine::SystemEvent::Type;
    // WFAds listens for this suspend and hides its banner, so banner_ may already be gone when the
    // next line runs.
    context_.runtime.broadcast(engine::kSystem, {.type = Type::kApplicationSuspend});
    openMakerPage();
    // The device knows nothing of that suspend, and would never end it.
    context_.runtime.broadcast(engine::kSystem, {.type = Type::kApplicationResume});
}

void WFDummyInterstitial::init(JsonView, const AdCallbacks& callbacks) {
    // An init that brings no close callback leaves the earlier one in place. AddedNetworks passes
    // empty callbacks by default, so such a call is to be expected.
    if (callbacks.interstitialClosed) onClose_ = callbacks.interstitialClosed;
}

void WFDummyInterstitial::prepareInterstitial(const std::string& screen, PrepareCallback callback) {
    // A screen that already has its advertisement is answered within the call; otherwise the
    // answer comes after 1.5 to 2.5 seconds.
    if (const Ad ad = getPreparedInterstitial(screen)) return callback(ad);
    const engine::Millis delay(context_.runtime.random().integer(kMinDelay.count(), kMaxDelay.count()));
    context_.runtime.timers().start(*this, delay, [this, screen, callback = std::move(callback)] {
        const Ad ad = std::make_shared<AdObject>(AdObject{.screen = screen});
        // Stored before the callback runs, so that the callback already finds it with
        // getPreparedInterstitial.
        prepared_[screen] = ad;
        callback(ad);
    });
}

void WFDummyInterstitial::displayInterstitial(const Ad& ad, const std::string&) {
    if (!ad || !ad->screen) return;
    // Copied because the name is still needed after the erase, which gives up the map's share of
    // the advertisement. The screen comes from the advertisement itself; the second argument is
    // not used.
    const std::string screen = *ad->screen;
    prepared_.erase(screen);
    context_.runtime.overlayLayer()
        .add<InterstitialView>(context_, screen, onClose_, [this] { openMakerPage(); })
        .gameObject_start();
}

Ad WFDummyInterstitial::getPreparedInterstitial(const std::string& screen) {
    const auto found = prepared_.find(screen);
    return found == prepared_.end() ? nullptr : found->second;
}

bool WFDummyInterstitial::validateCache(const Ad& ad) {
    // Forgetting it here makes the next prepareInterstitial for that screen go through the delay
    // again.
    if (ad && ad->screen) prepared_.erase(*ad->screen);
    return false;
}

void WFDummyIncentivizedInterstitial::prepareIncentivizedInterstitial(PrepareCallback callback) {
    if (const Ad video = video_) return callback(video);
    if (std::exchange(isDownloading_, true)) return;
    context_.runtime.timers().start(*this, kDownloadDelay, [this, callback = std::move(callback)] {
        isDownloading_ = false;
        video_ = std::make_shared<AdObject>();
        // The callback gets a copy. If it shows the video at once, video_ is reset, and a
        // reference to the member would turn null in the callback's hands.
        callback(Ad(video_));
    });
}

void WFDummyIncentivizedInterstitial::showIncentivizedInterstitial(const Ad& ad, RewardCallback callback) {
    // Accepts just the video now held, compared by identity. The reset that follows means that a
    // second show of the same one is ignored.
    if (!ad || ad != video_) return;
    video_.reset();
    const auto onEnd = [this, callback = std::move(callback)](bool watched) {
        // Put off by a timer, so that the callback runs after the view has finished stopping and
        // not from within its onStop.
        context_.runtime.timers().start(*this, 0ms, std::bind_front(callback, watched));
    };
    context_.runtime.overlayLayer().add<VideoView>(context_, onEnd).gameObject_start();
}

}  // namespace wfkit
