/*
 * Turns the networks of one screen into the order in which they are tried. They are sorted by
 * backfill priority once, at construction, while weights are read again for each new order, so a
 * weight changed later counts from the next draw. The latest order is kept and handed out until
 * another is generated.
 */
#include "wfkit/WFAds/WFNetworkOrdering.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "wfkit/Core/WFMath.h"

namespace wfkit {

std::string toString(const NetworkList& networks) {
    std::vector<std::string> texts;
    for (const AdNetworkAdapter* network : networks) texts.push_back(network->toString());
    return fmt::format("{{ {} }}", fmt::join(texts, ", "));
}

WFNetworkOrdering::WFNetworkOrdering(engine::Random& random, AdKind networkType, std::string screenName,
                                     NetworkList networks)
    : random_(random), networkType_(networkType), screenName_(std::move(screenName)), networks_(std::move(networks)) {
    // A network without a priority sorts as infinity, behind those that have one.
    std::ranges::stable_sort(networks_, {}, [this](const AdNetworkAdapter* network) {
        return getNetworkField(*network, &NetworkConfiguration::backfillPriority)
            .value_or(std::numeric_limits<double>::infinity());
    });
}

std::optional<double> WFNetworkOrdering::getNetworkField(const AdNetworkAdapter& network, NetworkField field) const {
    return network.getConfigurationField(networkType_, screenName_, field);
}

bool WFNetworkOrdering::hasNetwork(const AdNetworkAdapter* network) const {
    return std::ranges::find(networks_, network) != networks_.end();
}

// With A (priority 1), B (weight 3) and C (weight 1, priority 2), a draw of B gives B, A, C. A
// draw of C gives C, A: B has no priority and drops out of that order.
const NetworkList& WFNetworkOrdering::generateNewOrderedNetworkList() {
    Distribution<AdNetworkAdapter*> candidates;
    for (AdNetworkAdapter* network : networks_) {
        candidates.push_back({getNetworkField(*network, &NetworkConfiguration::weight).value_or(0), network});
    }
    // Null when nothing is drawn; the order then consists of the backfills alone, and may be
    // empty.
    AdNetworkAdapter* const first = drawNumberFromDistribution(candidates, random_).value_or(nullptr);

    // Replaces the previous order in place, so a reference returned earlier is not a lasting copy.
    NetworkList& order = lastOrderedNetworkList_.emplace();
    if (first) order.push_back(first);
    for (AdNetworkAdapter* network : networks_) {
        // A missing priority compares as not above 0, so it is no backfill.
        const bool isBackfill = getNetworkField(*network, &NetworkConfiguration::backfillPriority) > 0;
        if (isBackfill && network != first) order.push_back(network);
    }
    return order;
}

const NetworkList& WFNetworkOrdering::getOrderedNetworkList() {
    return lastOrderedNetworkList_ ? *lastOrderedNetworkList_ : generateNewOrderedNetworkList();
}

}  // namespace wfkit
