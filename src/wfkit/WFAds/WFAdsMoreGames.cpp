/*
 * Draws one of the added networks by weight to open its wall of games, and can have the networks
 * that carry a weight cache their walls ahead.
 */
#include "wfkit/WFAds/WFAdsMoreGames.h"

#include "engine/Runtime.h"
#include "engine/motion/Timers.h"
#include "wfkit/Store/WFMoreGames.h"

namespace wfkit {

WFAdsMoreGames::WFAdsMoreGames(const Context& context, WFNetworkLoader& loader)
    : context_(context),
      networks_(context, loader, AdKind::kMoreGames,
                {.moreGamesClosed = context.notifications.signal(kMoreGamesClosedNotification)}) {}

void WFAdsMoreGames::setConfiguration(JsonView configuration) {
    if (!configuration["cache"].boolean(false)) return;
    // Even without a delay this comes after the networks have been added.
    context_.runtime.timers().start(*this, engine::Millis(configuration["delayCacheFor"].number(0)), [this] {
        for (AdNetworkAdapter* network : weightedNetworks()) network->enableMoreGamesCache();
    });
}

void WFAdsMoreGames::showMoreGames() {
    // Nothing opens when the drawn name matches no added network.
    if (AdNetworkAdapter* network = networks_.find(networks_.drawByWeight())) network->showMoreGames();
}

// A weight of 0 or less takes a network out: with weights 3 and 0 only the first is cached, and
// with 0 alone `hasMoreGamesNetwork` is false.
NetworkList WFAdsMoreGames::weightedNetworks() const {
    NetworkList networks = networks_.all();
    std::erase_if(networks, [this](const AdNetworkAdapter* network) {
        return networks_.valueOf(*network, &NetworkConfiguration::weight) <= 0;
    });
    return networks;
}

}  // namespace wfkit
