/// The order in which networks are tried for one kind and one screen: a first choice drawn by weight, then those with a
/// backfill priority above 0, smallest first. Equal priorities keep the order they were given in.
#pragma once

#include <vector>

#include "wfkit/WFNatives/AdNetworkAdapter.h"

namespace engine {
class Random;
}

namespace wfkit {

using NetworkList = std::vector<AdNetworkAdapter*>;

std::string toString(const NetworkList& networks);

class WFNetworkOrdering {
public:
    WFNetworkOrdering(engine::Random& random, AdKind networkType, std::string screenName, NetworkList networks);

    std::optional<double> getNetworkField(const AdNetworkAdapter& network, NetworkField field) const;
    /// Whether or not the present order holds it.
    bool hasNetwork(const AdNetworkAdapter* network) const;

    const NetworkList& generateNewOrderedNetworkList();
    /// The last one generated, or a first one.
    const NetworkList& getOrderedNetworkList();

private:
    engine::Random& random_;
    AdKind networkType_;
    std::string screenName_;
    NetworkList networks_;
    std::optional<NetworkList> lastOrderedNetworkList_;
};

}  // namespace wfkit
