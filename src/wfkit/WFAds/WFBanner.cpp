/*
 * Runs banner requests through a lock, so that one ends before another goes out. `showBanner`
 * takes the lock and calls a network; its report or the timeout reaches `onReport`, and
 * `endRequest` frees the lock and chooses what follows: cycling after a success that is still
 * wanted, otherwise the deferred request or a backfill network. Hiding during the wait only marks
 * the request as cancelled, since the network may still answer.
 */
#include "wfkit/WFAds/WFBanner.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Core/WFNotification.h"

namespace wfkit {
namespace {

constexpr engine::Millis kBannerLoadTimeoutTime = 15s;
/// A network is not called again from inside its own report.
constexpr engine::Millis kFailureDelay = 1ms;

}  // namespace

WFBanner::WFBanner(const Context& context, WFNetworkLoader& loader)
    : context_(context), networks_(context, loader, AdKind::kBanner, {.blockUI = [this] { onBlockUI(); }}) {}

std::vector<std::string> WFBanner::getAvailableNetworks() {
    return {"mopub", "mmedia", "smaato", "amazon", "applovin", "inmobi", "adx-1", "adx-2", "startapp", "dummyBanner"};
}

void WFBanner::setConfiguration(JsonView configuration) {
    cycleInterval_ = engine::Seconds(configuration["cyclingPeriod"].number(kDefaultCycleInterval.count()));
}

void WFBanner::showBanner(std::optional<std::string> networkName) {
    if (!networkName) networkName = networks_.drawByWeight();
    if (lock_ != Lock::kEmpty) {
        nextRequest_ = std::move(networkName);
        return;
    }

    // A debug network replaces the name asked for, even one chosen by backfill.
    currentNetwork_ = networks_.debugNetwork().value_or(*networkName);
    AdNetworkAdapter* network = networks_.find(currentNetwork_);
    if (!network) {
        return context_.runtime.log().print(
            "WFAds :: Warning : Trying to display banner from unavailable network or no network enabled");
    }

    const int request = ++requestCount_;
    unansweredRequest_ = request;
    lock_ = Lock::kWaiting;
    hasActiveBanner_ = true;
    // Started before the network is called, so that a report made inside that call finds a timer
    // to cancel.
    timeoutTimer_ =
        context_.runtime.timers().start(*this, kBannerLoadTimeoutTime, [this, request] { onReport(request, false); });
    network->showBanner(position_, anchorPoint_,
                        [this, request](bool loaded, const std::string&) { onReport(request, loaded); });
}

void WFBanner::hideBanner() {
    if (lock_ == Lock::kWaiting) lock_ = Lock::kCanceled;
    cycleTimer_.cancel();
    nextRequest_.reset();
    AdNetworkAdapter* network = networks_.find(currentNetwork_);
    // The flag is cleared as it is read, so a second hide does not reach the network.
    if (std::exchange(hasActiveBanner_, false) && network) network->hideBanner();
}

void WFBanner::onReport(int request, bool loaded) {
    if (loaded) usedBackfill_.clear();
    // Catches answers that come after the timeout and repeats of an answer; failures among them
    // are dropped silently.
    if (request != unansweredRequest_) {
        if (!loaded) return;
        return context_.runtime.log().print(
            "WFBanner :: Warning :: Somehow reached an unreachable state (late response)");
    }

    unansweredRequest_.reset();
    timeoutTimer_.cancel();
    if (loaded) return endRequest(true);
    // The lock stays taken during this delay, so a `showBanner` that falls into it is deferred and
    // picked up by `endRequest`.
    context_.runtime.timers().start(*this, kFailureDelay, [this] { endRequest(false); });
}

void WFBanner::endRequest(bool loaded) {
    const bool isWanted = std::exchange(lock_, Lock::kEmpty) == Lock::kWaiting;
    if (loaded && isWanted) return startCycling();

    // Copied because `hideBanner` clears `nextRequest_`.
    const std::optional<std::string> deferred = nextRequest_;
    // A banner that arrives after it was hidden is on screen all the same.
    if (loaded) hasActiveBanner_ = true;
    hideBanner();
    if (deferred) {
        showBanner(deferred);
    } else if (isWanted) {
        displayBackFillNetwork();
    }
}

void WFBanner::startCycling() {
    cycleTimer_.cancel();
    // A period of 0 or less leaves the banner up until it is hidden.
    if (cycleInterval_ <= 0s) return;
    cycleTimer_ = context_.runtime.timers().start(*this, cycleInterval_, [this] {
        hideBanner();
        showBanner();
    });
}

// The lowest priority above 0 goes first: with A at 2, B at 1 and C at 0, a failure of the drawn
// network D leads to B, then to A, and not to C. On a tie the first in the order of `byName` wins.
void WFBanner::displayBackFillNetwork() {
    std::optional<std::string> best;
    double bestPriority = 0;
    for (const auto& [name, network] : networks_.byName()) {
        const double priority = networks_.valueOf(*network, &NetworkConfiguration::backfillPriority);
        if (priority <= 0 || name == currentNetwork_ || usedBackfill_.contains(name)) continue;
        if (best && priority >= bestPriority) continue;
        best = name;
        bestPriority = priority;
    }
    // With every candidate tried the round ends without a banner, and the set is emptied for the
    // next request.
    if (!best) return usedBackfill_.clear();
    usedBackfill_.insert(*best);
    showBanner(best);
}

void WFBanner::onBlockUI() {
    cycleTimer_.cancel();
    context_.notifications.notify(kWFWillBlockUI);
}

}  // namespace wfkit
