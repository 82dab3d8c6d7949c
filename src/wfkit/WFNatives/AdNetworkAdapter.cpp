/*
 * Stores the weights that mediators set by kind and by screen, and looks them up field by field; a
 * second setting for the same key replaces the first. Also turns the ids among a network's
 * parameters into text.
 */
#include "wfkit/WFNatives/AdNetworkAdapter.h"

#include <fmt/format.h>

namespace wfkit {

bool AdKinds::has(AdKind kind) const {
    switch (kind) {
        case AdKind::kBanner: return banner;
        case AdKind::kInterstitial: return interstitial;
        case AdKind::kIncentivizedInterstitial: return rewarded;
        case AdKind::kMoreGames: return moreGames;
    }
    return false;
}

void AdNetworkAdapter::addConfiguration(AdKind kind, NetworkConfiguration configuration) {
    kindConfigurations_[kind] = configuration;
}

void AdNetworkAdapter::addExtraConfiguration(AdKind kind, const std::string& screen,
                                             NetworkConfiguration configuration) {
    screenConfigurations_[{kind, screen}] = configuration;
}

std::optional<double> AdNetworkAdapter::getConfigurationField(AdKind kind, const std::string& screen,
                                                              NetworkField field) const {
    const auto ofScreen = screenConfigurations_.find({kind, screen});
    // The fallback works for each field apart: a screen with a weight of 2 but no backfill
    // priority gives 2 for the weight and the kind's value for the priority.
    if (ofScreen != screenConfigurations_.end() && ofScreen->second.*field) return ofScreen->second.*field;
    const auto ofKind = kindConfigurations_.find(kind);
    return ofKind == kindConfigurations_.end() ? std::nullopt : ofKind->second.*field;
}

std::string AdNetworkAdapter::toString() const {
    return fmt::format("[network: {} @ {}]", name, fmt::ptr(this));
}

std::optional<std::string> networkId(JsonView networkParams, std::string_view key) {
    const JsonView id = networkParams[key];
    // A number such as 123 becomes the text "123"; what is neither number nor text gives nothing.
    return id.number() ? encodeJson(id.json()) : id.text();
}

}  // namespace wfkit
