/*
 * Prepares an advertisement by asking networks one after another, and keeps the results. Each
 * network's turn is an Attempt, and the attempts share a Chain whose triedCount says who is next.
 * A slow network is joined by the next one and may still win, so several attempts can be pending
 * at once. Those that succeed report, while a failure reports null just when no network is left to
 * take over.
 */
#include "wfkit/WFAds/FullScreenAds.h"

#include <algorithm>

namespace wfkit {
namespace {

/// Shared by its attempts.
struct Chain {
    engine::Timers& timers;
    engine::Lifetime owner;
    NetworkList order;
    Preparation preparation;
    // Also the index in order of the next network to ask.
    std::size_t triedCount = 0;
};

/// One network's turn. It is kept alive by its timers and by the callback that the network holds.
class Attempt : public std::enable_shared_from_this<Attempt> {
public:
    Attempt(std::shared_ptr<Chain> chain, AdNetworkAdapter& network) : chain_(std::move(chain)), network_(network) {}

    /// False when every network has had its turn.
    static bool startNext(const std::shared_ptr<Chain>& chain) {
        if (chain->triedCount == chain->order.size()) return false;
        std::make_shared<Attempt>(chain, *chain->order[chain->triedCount++])->start();
        return true;
    }

private:
    void start() {
        // Nobody else owns the attempt, so every callback below captures self to keep it alive.
        const auto self = shared_from_this();
        const auto after = [this](engine::Millis delay, std::function<void()> callback) {
            return chain_->timers.start(chain_->owner, delay, std::move(callback));
        };
        const auto onAnswer = engine::guarded(chain_->owner, [self](const Ad& ad) { self->end(ad); });
        tryNextTimer_ = after(chain_->preparation.timeToTryNext, [self] { self->tryNext(); });
        abortTimer_ = after(chain_->preparation.timeLimit, [self] { self->end(nullptr); });
        // Asked on a later step, when both timers are set. A network may answer within the call,
        // and end must then find the timers to cancel them.
        after(0ms, [self, onAnswer] { self->chain_->preparation.ask(self->network_, onAnswer); });
    }

    /// Whether another network has taken over from this one, now or earlier.
    bool tryNext() {
        // Remembered, so that the timer and a later failure together start one successor and not
        // two.
        if (!hasSuccessor_) hasSuccessor_ = startNext(chain_);
        return hasSuccessor_;
    }

    void end(const Ad& ad) {
        const Preparation& preparation = chain_->preparation;
        // A wrong screen leaves the attempt running, with its timers. An advertisement that names
        // no screen passes.
        if (hasEnded_ || (ad && ad->screen && ad->screen != preparation.screen)) return;
        hasEnded_ = true;
        tryNextTimer_.cancel();
        abortTimer_.cancel();

        // Set before the report, because AdCache::firstIn finds advertisements by their network.
        if (ad) ad->network = &network_;
        if (ad || !tryNext()) preparation.report(ad);
    }

    std::shared_ptr<Chain> chain_;
    AdNetworkAdapter& network_;
    engine::Timer tryNextTimer_, abortTimer_;
    bool hasSuccessor_ = false;
    bool hasEnded_ = false;
};

}  // namespace

void prepareInTurn(engine::Timers& timers, engine::Lifetime owner, NetworkList order, Preparation preparation) {
    Attempt::startNext(
        std::make_shared<Chain>(Chain{timers, std::move(owner), std::move(order), std::move(preparation)}));
}

void AdCache::add(const Ad& ad) {
    // An advertisement added again moves to the end, the newest place, instead of being listed
    // twice.
    remove(ad);
    ads_.push_back(ad);
}

Ad AdCache::firstIn(const NetworkList& order) const {
    for (const AdNetworkAdapter* network : order) {
        // Searched from the back, for the newest. The order of networks outranks age: an old one
        // of the first network beats a new one of the second.
        const auto found =
            std::find_if(ads_.rbegin(), ads_.rend(), [&](const Ad& ad) { return ad->network == network; });
        if (found != ads_.rend()) return *found;
    }
    return nullptr;
}

void OnScreenMark::set() {
    clear();
    // The callback is empty because the running timer is itself the mark: isSet asks whether it is
    // active.
    timer_ = timers_.start(*this, timeLimit_, [] {});
}

}  // namespace wfkit
