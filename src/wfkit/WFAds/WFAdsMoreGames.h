/// Lets a network's wall of other games stand in for the maker's own page. Its close is announced as the page's is.
#pragma once

#include "wfkit/WFAds/AddedNetworks.h"

namespace wfkit {

class WFAdsMoreGames : public engine::Trackable {
public:
    WFAdsMoreGames(const Context& context, WFNetworkLoader& loader);

    static std::vector<std::string> getAvailableNetworks() { return {"chartboost"}; }

    void setConfiguration(JsonView configuration);
    void addNetwork(JsonView entry) { networks_.add(entry); }

    bool hasMoreGamesNetwork() const { return !weightedNetworks().empty(); }
    void showMoreGames();

private:
    NetworkList weightedNetworks() const;

    const Context& context_;
    AddedNetworks networks_;
};

}  // namespace wfkit
