/// What the mediators of interstitials and of rewarded videos have in common: the chain of attempts that prepares an
/// advertisement, the cache that holds it, and the mark that it is on screen.
#pragma once

#include "engine/motion/Timers.h"
#include "wfkit/WFAds/WFNetworkOrdering.h"

namespace wfkit {

struct Preparation {
    /// A network that has been silent for this long gets the next one as a companion.
    engine::Millis timeToTryNext{};
    /// And after this long it has failed.
    engine::Millis timeLimit{};
    /// An advertisement that is for another screen than this one is no answer.
    std::optional<std::string> screen;
    std::function<void(AdNetworkAdapter&, AdNetworkAdapter::PrepareCallback)> ask;
    /// Hears of every success, and with null of the failure of the last network, even while an earlier one is pending.
    AdNetworkAdapter::PrepareCallback report;
};

/// Asks the networks in turn, from the next step on and for as long as `owner` lives. `order` must not be empty.
void prepareInTurn(engine::Timers& timers, engine::Lifetime owner, NetworkList order, Preparation preparation);

class AdCache {
public:
    void add(const Ad& ad);
    void remove(const Ad& ad) { std::erase(ads_, ad); }
    /// The newest of the first network in `order` that has any; null when none has.
    Ad firstIn(const NetworkList& order) const;
    const std::vector<Ad>& ads() const { return ads_; }

private:
    std::vector<Ad> ads_;
};

/// It clears by itself after a time, because a network may never report the close.
class OnScreenMark : public engine::Trackable {
public:
    OnScreenMark(engine::Timers& timers, engine::Millis timeLimit) : timers_(timers), timeLimit_(timeLimit) {}

    void set();
    void clear() { timer_.cancel(); }
    bool isSet() const { return timer_.isActive(); }

private:
    engine::Timers& timers_;
    engine::Millis timeLimit_;
    engine::Timer timer_;
};

inline constexpr std::string_view kInterstitialOnScreenWarning =
    "WFAds :: WARNING :: Interstitial currently on screen, ignoring call";
inline constexpr std::string_view kVideoOnScreenWarning =
    "WFAds :: WARNING :: Incentivized interstitial currently on screen, ignoring call";

}  // namespace wfkit
