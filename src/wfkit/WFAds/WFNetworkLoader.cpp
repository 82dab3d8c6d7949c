/*
 * Looks networks up by name in two tables, the debug networks listed here and the native ones of
 * `nativeAdNetworks`, and builds an adapter when a name is first asked for. Lookups ignore a
 * number at the end of the name, and the debug table is asked first. The loader owns the adapters
 * in a map, and callers get plain pointers that last as long as the loader does.
 */
#include "wfkit/WFAds/WFNetworkLoader.h"

#include <algorithm>

#include "wfkit/WFAds/DebugNetworks.h"
#include "wfkit/WFAds/WFAdsConfig.h"
#include "wfkit/WFNatives/NativePlugin.h"
#include "wfkit/WFNatives/WFVungle.h"

namespace wfkit {
namespace {

struct DebugNetwork {
    std::string_view name;
    AdKind kind;
    std::unique_ptr<AdNetworkAdapter> (*make)(const Context&, const std::string& makerUrl);
};

// Gives each adapter class the one signature that the table's `make` field needs.
template <class Adapter>
std::unique_ptr<AdNetworkAdapter> makeDebug(const Context& context, const std::string& makerUrl) {
    return std::make_unique<Adapter>(context, makerUrl);
}

constexpr DebugNetwork kDebugNetworks[] = {
    {"dummyBanner", AdKind::kBanner, makeDebug<WFDummyBanner>},
    {"dummyInterstitial", AdKind::kInterstitial, makeDebug<WFDummyInterstitial>},
    {"dummyIncentivizedInterstitial", AdKind::kIncentivizedInterstitial, makeDebug<WFDummyIncentivizedInterstitial>},
};

// "adx-2" gives "adx". "adx2" and "adx-" stay whole, as does a name of digits alone, and "a-1-2"
// loses only its last number.
std::string_view withoutNumber(std::string_view name) {
    const std::size_t dash = name.find_last_not_of("0123456789");
    const bool isNumbered = dash != std::string_view::npos && dash + 1 < name.size() && name[dash] == '-';
    return isNumbered ? name.substr(0, dash) : name;
}

template <class Network>
const Network* findIn(std::span<const Network> networks, std::string_view name) {
    const auto found = std::ranges::find(networks, withoutNumber(name), &Network::name);
    return found == networks.end() ? nullptr : &*found;
}

const DebugNetwork* findDebug(std::string_view name) {
    // The type is spelled out because a span's element type is not deduced from an array.
    return findIn<DebugNetwork>(kDebugNetworks, name);
}

const NativeAdNetwork* findNative(std::string_view name) {
    return findIn(nativeAdNetworks(), name);
}

}  // namespace

bool WFNetworkLoader::networkExists(std::string_view name) {
    return findDebug(name) || findNative(name);
}

bool WFNetworkLoader::serves(std::string_view name, AdKind kind) {
    // A debug network serves exactly one kind, a native one any set of kinds. An unknown name
    // serves none.
    if (const DebugNetwork* debug = findDebug(name)) return debug->kind == kind;
    const NativeAdNetwork* native = findNative(name);
    return native && native->kinds.has(kind);
}

std::string_view WFNetworkLoader::debugNetworkOf(AdKind kind) {
    const auto* found = std::ranges::find(kDebugNetworks, kind, &DebugNetwork::kind);
    return found == std::end(kDebugNetworks) ? std::string_view() : found->name;
}

AdNetworkAdapter* WFNetworkLoader::getInstance(const std::string& name) {
    if (!networkExists(name)) return nullptr;
    const NativeAdNetwork* native = findNative(name);
    // The key decides who shares an adapter: "adx-2" has its own because its network has
    // instances, while "mopub-7" and "mopub" get the same one. Debug networks share in the same
    // way.
    std::unique_ptr<AdNetworkAdapter>& adapter =
        adapters_[native && native->hasInstances ? name : std::string(withoutNumber(name))];
    // When `make` throws, the entry stays null and the next call tries again.
    if (!adapter) adapter = make(name);
    // A shared adapter carries the name it was last asked for by.
    adapter->name = name;
    return adapter.get();
}

void WFNetworkLoader::addExtraConfigurationToNetwork(const std::string& name, const std::string& screen,
                                                     NetworkConfiguration configuration) {
    AdNetworkAdapter* adapter = getInstance(name);
    if (!adapter) return;
    // A field that is not given keeps its earlier value: weight 5, then a call with only priority
    // 2, leaves both set. An unknown network is skipped.
    NetworkConfiguration& extra = adapter->extraConfig[screen];
    if (configuration.weight) extra.weight = configuration.weight;
    if (configuration.backfillPriority) extra.backfillPriority = configuration.backfillPriority;
}

// The name must be a known one, as `getInstance` has checked, because the native lookup is
// dereferenced untested.
std::unique_ptr<AdNetworkAdapter> WFNetworkLoader::make(std::string_view name) {
    if (const DebugNetwork* debug = findDebug(name)) return debug->make(context_, config_.makerUrl);
    const NativeAdNetwork& network = *findNative(name);
    // May be null; the adapter is built all the same and is handed the null.
    engine::AdNetwork* plugin = pluginFor(network);
    if (network.keepsOneVideo) return std::make_unique<WFVungle>(context_, network, plugin, config_.publisherId);
    return std::make_unique<NativeAdAdapter>(context_, network, plugin, config_.publisherId);
}

engine::AdNetwork* WFNetworkLoader::pluginFor(const NativeAdNetwork& network) {
    engine::Runtime& runtime = context_.runtime;
    if (!network.hasInstances) return findNativePlugin<engine::AdNetwork>(runtime, network.plugin);

    // An empty optional means not looked for yet, a null inside it means looked for and not found.
    // So the search is made once, even when it fails.
    if (!factory_) factory_ = findNativePlugin<engine::AdXFactory>(runtime, network.plugin);
    if (!*factory_) return nullptr;
    // Each call creates a further plugin instance. The map in `getInstance` keeps that to one for
    // each name.
    const std::string instance = (*factory_)->create();
    auto* plugin = runtime.device().plugins().find<engine::AdNetwork>(instance);
    engine::require(plugin != nullptr, "WFAds :: Error :: WFAdX could not load its plugin " + instance);
    return plugin;
}

}  // namespace wfkit
