/*
 * Turns entries of the ad document into started adapters for one kind of advertisement. Both add
 * and setDebugMode end in start, which gets the adapter from the loader, initialises it and enters
 * it in networks_, the map that the lookups, the selection and the weighted draw read. The map
 * holds plain pointers, so the loader's instances must outlive it. Debug mode filters what is
 * added afterwards and removes nothing, so it has to be switched on before the entries come.
 */
#include "wfkit/WFAds/AddedNetworks.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Core/WFMath.h"
#include "wfkit/WFAds/WFNetworkLoader.h"

namespace wfkit {
namespace {

constexpr NetworkConfiguration kDebugConfiguration{.weight = 100, .backfillPriority = 1};

// The kind's own key wins over the shared "weight", and without either the weight is 0. An entry
// with weight 30 and bannerWeight 50 gives 50 for banners and 30 for interstitials. A backfill
// priority has no shared key and falls back to 1.
NetworkConfiguration configurationIn(JsonView entry, AdKind kind) {
    const auto read = [entry](std::string_view weight, std::string_view backfillPriority) {
        return NetworkConfiguration{entry[weight].number(entry["weight"].number(0)), entry[backfillPriority].number(1)};
    };
    switch (kind) {
        case AdKind::kBanner: return read("bannerWeight", "bannerBackfillPriority");
        case AdKind::kInterstitial: return read("interstitialWeight", "interstitialBackfillPriority");
        case AdKind::kIncentivizedInterstitial:
            return read("incentivizedInterstitialWeight", "incentivizedInterstitialBackfill");
        case AdKind::kMoreGames: return {.weight = entry["moreGamesWeight"].number(1)};
    }
    return {};
}

}  // namespace

AddedNetworks::AddedNetworks(const Context& context, WFNetworkLoader& loader, AdKind kind, AdCallbacks callbacks)
    : context_(context), loader_(loader), kind_(kind), callbacks_(std::move(callbacks)) {}

void AddedNetworks::add(JsonView entry) {
    const std::string name = entry["name"].text("");
    // When the kind has no debug network, debugNetwork() is empty and so differs from every name:
    // debug mode then takes nothing.
    if (debugMode_ && name != debugNetwork()) return;
    if (!entry["enabled"].boolean(false) || !WFNetworkLoader::serves(name, kind_)) return;
    start(name, entry["networkParams"], configurationIn(entry, kind_));
}

void AddedNetworks::start(const std::string& name, JsonView networkParams, NetworkConfiguration configuration) {
    const bool isAdded = context_.runtime.protect([&] {
        AdNetworkAdapter& network = *loader_.getInstance(name);
        network.init(networkParams, callbacks_);
        network.addConfiguration(kind_, configuration);
        // Entered last, so that a network whose init or configuration throws does not get into the
        // map.
        networks_[name] = &network;
    });
    if (isAdded) return;
    context_.runtime.log().print(
        fmt::format("WFAds :: Warning :: Network '{}': Couldn't load module or failed to initialize.", name));
}

void AddedNetworks::setDebugMode(bool enabled) {
    debugMode_ = enabled;
    // The lookup keeps a repeated call from starting the network again. With debug mode off the
    // name is empty and nothing starts.
    if (const auto name = debugNetwork(); name && !find(*name)) start(*name, {}, kDebugConfiguration);
}

std::optional<std::string> AddedNetworks::debugNetwork() const {
    const std::string_view name = WFNetworkLoader::debugNetworkOf(kind_);
    return debugMode_ && !name.empty() ? std::optional(std::string(name)) : std::nullopt;
}

AdNetworkAdapter* AddedNetworks::find(const std::string& name) const {
    const auto found = networks_.find(name);
    return found == networks_.end() ? nullptr : found->second;
}

NetworkList AddedNetworks::select(const std::vector<std::string>& names) const {
    NetworkList selected;
    for (const std::string& name : names) {
        AdNetworkAdapter* network = find(name);
        // The result keeps the order of the names, so a caller sets the priority by the list it
        // passes.
        if (network && std::ranges::count(selected, network) == 0) selected.push_back(network);
    }
    return selected;
}

NetworkList AddedNetworks::all() const {
    std::vector<std::string> names;
    for (const auto& [name, network] : networks_) names.push_back(name);
    return select(names);
}

double AddedNetworks::valueOf(const AdNetworkAdapter& network, NetworkField field) const {
    return network.getConfigurationField(kind_, {}, field).value_or(0);
}

std::string AddedNetworks::drawByWeight() const {
    Distribution<std::string> candidates;
    for (const auto& [name, network] : networks_) {
        candidates.push_back({valueOf(*network, &NetworkConfiguration::weight), name});
    }
    return drawNumberFromDistribution(candidates, context_.runtime.random()).value_or("");
}

}  // namespace wfkit
