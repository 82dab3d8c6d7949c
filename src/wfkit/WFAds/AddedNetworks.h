/// The networks that one mediator has taken from the document, by the names they have there.
#pragma once

#include "wfkit/Context.h"
#include "wfkit/WFAds/WFNetworkOrdering.h"

namespace wfkit {

class WFNetworkLoader;

class AddedNetworks {
public:
    using ByName = std::map<std::string, AdNetworkAdapter*>;

    AddedNetworks(const Context& context, WFNetworkLoader& loader, AdKind kind, AdCallbacks callbacks = {});

    /// Takes an entry that is enabled and serves the kind. One that fails to start is left out, with a warning.
    void add(JsonView entry);
    /// In debug mode the kind's debug network is added, and no other is taken.
    void setDebugMode(bool enabled);
    /// Its name while in debug mode.
    std::optional<std::string> debugNetwork() const;

    const ByName& byName() const { return networks_; }
    /// Null when it was not added.
    AdNetworkAdapter* find(const std::string& name) const;
    /// Those of these names that were added; an adapter with several names comes once.
    NetworkList select(const std::vector<std::string>& names) const;
    NetworkList all() const;

    /// As configured for the kind; 0 when it is not.
    double valueOf(const AdNetworkAdapter& network, NetworkField field) const;
    /// Empty when no network has weight.
    std::string drawByWeight() const;

private:
    void start(const std::string& name, JsonView networkParams, NetworkConfiguration configuration);

    const Context& context_;
    WFNetworkLoader& loader_;
    const AdKind kind_;
    const AdCallbacks callbacks_;
    ByName networks_;
    bool debugMode_ = false;
};

}  // namespace wfkit
