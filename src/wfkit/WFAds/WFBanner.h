/// Shows one banner at a time. The network is drawn by weight; when it fails or stays silent the others follow by
/// backfill priority, and a banner that is shown is replaced after a period. Only one request is ever out: a second
/// waits for the first to end, even if that one has been hidden meanwhile.
#pragma once

#include <set>

#include "engine/motion/Timers.h"
#include "wfkit/WFAds/AddedNetworks.h"

namespace wfkit {

class WFBanner : public engine::Trackable {
public:
    WFBanner(const Context& context, WFNetworkLoader& loader);

    static std::vector<std::string> getAvailableNetworks();

    void setDebugMode(bool enabled) { networks_.setDebugMode(enabled); }
    void setConfiguration(JsonView configuration);
    void addNetwork(JsonView entry) { networks_.add(entry); }

    /// Both hold for later requests.
    void setBannerPosition(engine::Vec2 position) { position_ = position; }
    void setAnchorPoint(BannerAnchor anchor) { anchorPoint_ = anchor; }

    void showBanner(std::optional<std::string> networkName = std::nullopt);
    void hideBanner();

private:
    static constexpr engine::Seconds kDefaultCycleInterval = 30s;

    enum class Lock { kEmpty, kWaiting, kCanceled };

    void onReport(int request, bool loaded);
    void endRequest(bool loaded);
    void startCycling();
    void displayBackFillNetwork();
    void onBlockUI();

    const Context& context_;
    AddedNetworks networks_;
    engine::Vec2 position_;
    BannerAnchor anchorPoint_;
    engine::Seconds cycleInterval_ = kDefaultCycleInterval;

    std::string currentNetwork_;
    bool hasActiveBanner_ = false;
    Lock lock_ = Lock::kEmpty;
    /// Requests are numbered, so that a report counts only for its own, and only once.
    int requestCount_ = 0;
    std::optional<int> unansweredRequest_;
    std::optional<std::string> nextRequest_;
    /// Since the last banner that loaded.
    std::set<std::string> usedBackfill_;
    engine::Timer timeoutTimer_, cycleTimer_;
};

}  // namespace wfkit
