/// Makes the adapter of a network by its name, once, and keeps it for the run. A name may end in "-" and digits: that
/// is a further instance of a network that has instances ("adx-2"), and another name for any other ("mopub-7").
#pragma once

#include "wfkit/Context.h"
#include "wfkit/WFNatives/AdNetworkAdapter.h"

namespace engine {
class AdNetwork;
class AdXFactory;
}  // namespace engine

namespace wfkit {

struct NativeAdNetwork;
struct WFAdsConfig;

class WFNetworkLoader {
public:
    /// Keeps a reference to `config`.
    WFNetworkLoader(const Context& context, const WFAdsConfig& config) : context_(context), config_(config) {}

    static bool networkExists(std::string_view name);
    static bool serves(std::string_view name, AdKind kind);
    /// Empty for the kind that has none.
    static std::string_view debugNetworkOf(AdKind kind);

    /// Null for an unknown name. Throws when a factory names a kit that is not there.
    AdNetworkAdapter* getInstance(const std::string& name);
    /// Lays the given fields over the adapter's `extraConfig` for the screen.
    void addExtraConfigurationToNetwork(const std::string& name, const std::string& screen,
                                        NetworkConfiguration configuration);

private:
    std::unique_ptr<AdNetworkAdapter> make(std::string_view name);
    engine::AdNetwork* pluginFor(const NativeAdNetwork& network);

    const Context& context_;
    const WFAdsConfig& config_;
    std::map<std::string, std::unique_ptr<AdNetworkAdapter>> adapters_;
    /// Nothing until it has been looked for.
    std::optional<engine::AdXFactory*> factory_;
};

}  // namespace wfkit
