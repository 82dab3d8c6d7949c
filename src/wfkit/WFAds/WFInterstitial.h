/// Shows full-screen advertisements at the game's named screens. They are prepared ahead, one screen at a time and
/// never while one is up. A request shows one that is ready at once; otherwise it shows one as soon as it is ready,
/// unless `ignorePendingInterstitial` comes first.
#pragma once

#include <deque>
#include <limits>

#include "engine/core/Subscription.h"
#include "wfkit/WFAds/AddedNetworks.h"
#include "wfkit/WFAds/FullScreenAds.h"

namespace engine {
struct SystemEvent;
}

namespace wfkit {

class WFInterstitial : public engine::Trackable {
public:
    WFInterstitial(const Context& context, WFNetworkLoader& loader, std::function<bool()> isVideoOnScreen);

    /// Those of a screen that names none.
    static std::vector<std::string> getAvailableNetworks();

    /// The parts of the document, to be given in this order.
    void setDebugMode(bool enabled) { networks_.setDebugMode(enabled); }
    void setConfiguration(JsonView configuration);
    void addNetwork(JsonView entry) { networks_.add(entry); }
    void addScreensInfo(JsonView screens);

    /// True when one was shown or is pending. A screen that the document does not list is "defaultScreen".
    bool showInterstitial(const std::string& screenName);
    /// The one that would be shown now, or null.
    Ad hasInterstitialReady(const std::string& screenName);
    void ignorePendingInterstitial();
    bool isOnScreen() const { return onScreen_.isSet(); }

    void printDebugInformation() const;

private:
    struct Screen {
        std::string name;
        WFNetworkOrdering ordering;
        double probability = 1;
        double initialLoadPriority = 0;
        /// In seconds.
        double cutOffTimer = -1;
        /// From the moment the document lists the screen or the game asks for it.
        std::optional<AdCache> cache;
        bool mayDisplay = false;

        Ad readyAd() { return cache ? cache->firstIn(ordering.getOrderedNetworkList()) : nullptr; }
    };
    struct QueuedScreen {
        Screen* screen = nullptr;
        bool displayWhenReady = false;
    };

    Screen& configureScreen(const std::string& name, JsonView entry);
    NetworkList configureNetworksOf(const std::string& screenName, JsonView listed);
    Screen* findScreen(const std::string& name);

    void countRequest();
    std::optional<std::string_view> reasonToRefuse(const Screen* screen) const;
    bool displayHeldAd(Screen& screen);
    bool displayScreen(Screen& screen);
    void displayInterstitialObject(const Ad& ad, Screen& screen);
    void didClose();

    void queuedCacheScreen(Screen& screen, bool displayWhenReady = false);
    void queueScreensWithoutAd();
    void startWorker();
    void cacheScreen(Screen& screen);
    void finishPreparation(bool succeeded);

    void addToCaches(const Ad& ad);
    void removeFromCaches(const Ad& ad);
    void invalidateInterstitialAndCache(const Ad& ad);
    void onSystemEvent(const engine::SystemEvent& event);
    void validateCaches();

    void soon(std::function<void()> action);
    void print(std::string_view line) const;

    const Context& context_;
    const std::function<bool()> isVideoOnScreen_;
    AddedNetworks networks_;
    OnScreenMark onScreen_;
    std::map<std::string, Screen> screens_;
    /// The first is being prepared while `isPreparing_`.
    std::deque<QueuedScreen> queue_;
    bool isPreparing_ = false;

    double cutOffTimer_ = -1;
    double showAfterCalls_ = 0;
    /// Every request ever made on this device, the refused ones too.
    double showCount_;
    engine::Seconds lastRequestTime_{-std::numeric_limits<double>::infinity()};
    double suspendedAt_;
    engine::Subscription systemEvents_;
};

}  // namespace wfkit
