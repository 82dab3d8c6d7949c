/*
 * Runs the game's advertising from one document, read from a file or over HTTP when the object is
 * built. Its configs go to the mediators first, then its networks, then the screens of the
 * interstitials, and last the rewarded videos are set up. Until the document arrives the mediators
 * exist but have been given nothing from it. The public calls pass to the mediator of their kind,
 * with showingBanner_ recording whether the banner is wanted, and a suspend of the application
 * hides it.
 */
#include "wfkit/WFAds/WFAds.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/WFAds/WFAdsMoreGames.h"
#include "wfkit/WFAds/WFBanner.h"
#include "wfkit/WFAds/WFIncentivizedInterstitial.h"
#include "wfkit/WFAds/WFInterstitial.h"
#include "wfkit/WFAds/WFNetworkLoader.h"

namespace wfkit {
namespace {

/// Of "file:PATH", "file://PATH" or a plain path; nothing for any other address.
std::optional<std::string> localPathOf(const std::string& address) {
    for (const std::string_view prefix : {"file://", "file:"}) {
        if (address.starts_with(prefix)) return address.substr(prefix.size());
    }
    return address.find("://") == std::string::npos ? std::optional(address) : std::nullopt;
}

/// Empty when it cannot be read. A FIFO, a device or a file larger than any document is not waited for nor read.
std::string readDocument(const std::string& path) {
    try {
        // A missing file and a failed read both become empty text, which onDocument reports as a
        // failed download.
        return engine::readFile(path).value_or("");
    } catch (const engine::Error&) {
        return "";
    }
}

}  // namespace

// The order of the members matters. The loader comes first because the others take it, and
// interstitial precedes rewarded, which takes it in turn. The lambda given to interstitial refers
// to rewarded before that is built, so it must not be called during construction.
struct WFAds::Mediators {
    Mediators(const Context& context, const WFAdsConfig& config)
        : loader(context, config),
          banner(context, loader),
          interstitial(context, loader, [this] { return rewarded.isOnScreen(); }),
          rewarded(context, loader, interstitial),
          moreGames(context, loader) {}

    WFNetworkLoader loader;
    WFBanner banner;
    WFInterstitial interstitial;
    WFIncentivizedInterstitial rewarded;
    WFAdsMoreGames moreGames;
};

WFAds::WFAds(const Context& context, const std::optional<WFAdsConfig>& config)
    : context_(context),
      isConfigured_(config.has_value()),
      config_(config.value_or(WFAdsConfig{})),
      mediators_(std::make_unique<Mediators>(context, config_)) {
    // Covers a real suspend and the one that WFDummyBanner broadcasts. The resume is not handled
    // here, so the banner stays down until it is shown again.
    systemEvents_ = context.runtime.events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::kApplicationSuspend) hideBanner();
    });
    context.moreGames.setAdWall(*this);
    fetchDocument(config_.url.of(context.store));
}

WFAds::~WFAds() = default;

void WFAds::fetchDocument(const std::string& address) {
    // No address means no document: nothing is requested and no error is printed.
    if (address.empty()) return;
    if (const std::optional<std::string> path = localPathOf(address)) {
        // Like an answer from the network, it comes when the boot is over.
        return context_.runtime.post(*this, [this, path] { onDocument(readDocument(*path)); });
    }
    context_.runtime.http().request(*this, {.url = address}, [this](const engine::HttpResponse& response) {
        // A failed request is turned into empty text, so that it takes the same path as an
        // unreadable file.
        onDocument(response.ok() ? response.body : "");
    });
}

void WFAds::onDocument(const std::string& text) {
    if (text.empty()) return print("WFAds :: Error ::  Download of ads information failed");
    const engine::Json json = decodeJson(text);
    const JsonView document = json;
    if (!document.isObject()) return print("WFAds :: Error :: Ad info response contained invalid json");

    // Configs go before networks because of debug mode: AddedNetworks turns other networks away
    // only once the mode is on, and does not drop those it has already taken.
    applyConfigs(document["configs"]);
    for (const JsonView entry : document["networks"].items()) addNetwork(entry);
    // An empty table of screens may well be written as a list.
    if (const JsonView screens = document["types"]["interstitials"]; screens.isTable()) {
        mediators_->interstitial.addScreensInfo(screens);
    }
    // Comes last, when the networks and the configuration of the rewarded videos are in place.
    mediators_->rewarded.setup();
}

void WFAds::applyConfigs(JsonView configs) {
    // The document cannot switch on dummy advertisements by itself: the library's debug flag must
    // be set too, and on a simulator disableDummyOnSimulator must be off. More games has no debug
    // mode to switch.
    const bool allowsDummies =
        context_.configWF.debug && !(context_.platform.simulator && config_.disableDummyOnSimulator);
    if (configs["debug"].boolean(false) && allowsDummies) {
        print("WFAds :: Warning ::  Using Dummy Ads !!!");
        mediators_->banner.setDebugMode(true);
        mediators_->interstitial.setDebugMode(true);
        mediators_->rewarded.setDebugMode(true);
    }

    const auto configure = [configs](auto& mediator, std::string_view kind) {
        // A section that is missing or not an object leaves the mediator's configuration as it
        // was.
        if (configs[kind].isObject()) mediator.setConfiguration(configs[kind]);
    };
    configure(mediators_->banner, "banner");
    configure(mediators_->interstitial, "interstitial");
    configure(mediators_->rewarded, "incentivizedInterstitial");
    configure(mediators_->moreGames, "moreGames");
}

// One entry may list several kinds and then goes to each of their mediators. The no-ads credit is
// read as the document arrives: with it banners and interstitials get no networks, while more
// games and rewarded videos still do.
void WFAds::addNetwork(JsonView entry) {
    const std::vector<JsonView> kinds = entry["type"].items();
    const auto serves = [&kinds](std::string_view kind) {
        return std::ranges::any_of(kinds, [kind](JsonView listed) { return listed.text() == kind; });
    };
    if (serves("banner") && !hasNoAdsCredits()) mediators_->banner.addNetwork(entry);
    if (serves("interstitial") && !hasNoAdsCredits()) mediators_->interstitial.addNetwork(entry);
    if (serves("moreGames")) mediators_->moreGames.addNetwork(entry);
    if (serves("incentivizedInterstitial")) mediators_->rewarded.addNetwork(entry);
    if (serves("alert")) print("alert network");
    if (serves("sound")) print("sound network");
}

bool WFAds::hasNoAdsCredits() const {
    // Without a configured credit name nobody counts as having paid to be rid of advertising.
    return !config_.noAdsCredit.empty() && context_.credits.getCredits(config_.noAdsCredit) > 0;
}

void WFAds::showBanner() {
    // The exchange makes a repeated call do nothing, so the mediator hears a show only after a
    // hide. hideBanner mirrors it.
    if (!std::exchange(showingBanner_, true)) mediators_->banner.showBanner();
}

void WFAds::showBannerIfNoCredits() {
    if (mayShowAds()) showBanner();
}

void WFAds::hideBanner() {
    if (std::exchange(showingBanner_, false)) mediators_->banner.hideBanner();
}

void WFAds::setBannerPosition(engine::Vec2 position) {
    // Read before hideBanner clears the flag. A visible banner is taken down and shown again at
    // the new place, while a hidden one stays hidden.
    const bool wasShowing = showingBanner_;
    hideBanner();
    mediators_->banner.setBannerPosition(position);
    if (wasShowing) showBanner();
}

void WFAds::setBannerAnchorPoint(BannerAnchor anchor) {
    mediators_->banner.setAnchorPoint(anchor);
}

bool WFAds::showInterstitial(const std::string& screen) {
    // Done before the outcome is known, so the banner stays down even when the result is false.
    hideBanner();
    return mediators_->interstitial.showInterstitial(screen);
}

bool WFAds::showInterstitialIfNoCredits(const std::string& screen) {
    // The check comes first, so that when advertising is not allowed the call returns false and
    // leaves the banner alone.
    return mayShowAds() && showInterstitial(screen);
}

void WFAds::ignorePendingInterstitial() {
    mediators_->interstitial.ignorePendingInterstitial();
}

Ad WFAds::hasInterstitialReadyForScreen(const std::string& screen) {
    return mediators_->interstitial.hasInterstitialReady(screen);
}

std::vector<std::string_view> WFAds::getIncentivizedOfferTypesAvaible() {
    if (!mediators_->rewarded.hasOfferAvailable()) return {};
    return {kWFAdsIncentivizedInterstitialType};
}

void WFAds::showIncentivizedOffer(std::function<void(bool)> callback, std::string_view offerType,
                                  const IncentivizedOfferParams& params) {
    engine::require(callback != nullptr, "WFAds :: Error :: showIncentivizedInterstitial requires a callback function");
    engine::require(!offerType.empty(), "WFAds :: Error must specify and incentivedOffer type");
    // Any other offer type ends here, without a call to the callback.
    if (offerType != kWFAdsIncentivizedInterstitialType) return;

    // A reward of "Coins" is reported as "Reward : Coins", and one left out as "Reward : Unknown".
    const std::string label = "Reward : " + params.reward.value_or("Unknown");
    mediators_->rewarded.showIncentivizedInterstitial([this, label, callback = std::move(callback)](bool completed) {
        // An error thrown by the game's callback is caught here and does not reach the mediator
        // that reports the end. The analytics hit is sent just for a video watched to its end, and
        // before the callback.
        context_.runtime.protect([&] {
            if (completed) context_.analytics.sendEventHit("WF-Ads", "Watched video ad", label);
            callback(completed);
        });
    });
}

bool WFAds::hasMoreGamesNetwork() const {
    return mediators_->moreGames.hasMoreGamesNetwork();
}

void WFAds::showMoreGames() {
    mediators_->moreGames.showMoreGames();
}

void WFAds::print(std::string_view line) const {
    context_.runtime.log().print(line);
}

}  // namespace wfkit
