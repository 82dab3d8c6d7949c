/// What the mediators of `WFAds` expect of an advertising network. An adapter overrides the operations of the kinds it
/// serves, and carries the weights that the mediators have given it. It may answer inside the call or at any later
/// time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit {

class AdNetworkAdapter;

enum class AdKind { kBanner, kInterstitial, kIncentivizedInterstitial, kMoreGames };

struct AdKinds {
    bool banner = false;
    bool interstitial = false;
    bool rewarded = false;
    bool moreGames = false;

    bool has(AdKind kind) const;
};

/// Stands for an advertisement that a network holds ready. Only its identity counts.
struct AdObject {
    /// Where the network prepares for each screen apart.
    std::optional<std::string> screen;
    /// Set by the mediator.
    AdNetworkAdapter* network = nullptr;
};
using Ad = std::shared_ptr<AdObject>;

/// The point of a banner that is put at its position, as fractions of its size.
struct BannerAnchor {
    double dx = 0;
    double dy = 0;

    engine::Vec2 topLeftOf(engine::Size banner, engine::Vec2 position) const {
        return {position.x - dx * banner.width, position.y - dy * banner.height};
    }
};

struct NetworkConfiguration {
    /// Above 0, the network's share of the first choice.
    std::optional<double> weight;
    /// Above 0, its place among the later choices, smallest first.
    std::optional<double> backfillPriority;
};
using NetworkField = std::optional<double> NetworkConfiguration::*;

/// Each mediator gives only its own.
struct AdCallbacks {
    /// A banner is taking over the screen.
    std::function<void()> blockUI;
    std::function<void()> interstitialClosed;
    /// An advertisement that was handed out as an interstitial has been used up in another way.
    std::function<void(const Ad&)> invalidate;
    std::function<void()> moreGamesClosed;
};

class AdNetworkAdapter : public engine::Trackable {
public:
    using BannerCallback = std::function<void(bool loaded, const std::string& networkName)>;
    /// Null when nothing could be loaded.
    using PrepareCallback = std::function<void(const Ad&)>;
    using RewardCallback = std::function<void(bool giveReward)>;

    /// The last name that it was asked for under.
    std::string name;
    /// By screen, for the network's own use; the orderings do not read it.
    std::map<std::string, NetworkConfiguration> extraConfig;

    /// Called by every mediator that uses the network. Throws when a required parameter is missing.
    virtual void init(JsonView /*networkParams*/, const AdCallbacks&) {}

    virtual void showBanner(engine::Vec2 /*position*/, BannerAnchor, BannerCallback) {}
    virtual void hideBanner() {}

    virtual void prepareInterstitial(const std::string& /*screen*/, PrepareCallback callback) { callback(nullptr); }
    virtual void displayInterstitial(const Ad&, const std::string& /*screen*/) {}
    virtual Ad getPreparedInterstitial(const std::string& /*screen*/) { return nullptr; }
    /// False, and forgotten, when it can no longer be shown.
    virtual bool validateCache(const Ad&) { return true; }

    virtual void prepareIncentivizedInterstitial(PrepareCallback callback) { callback(nullptr); }
    /// The callback is called once at most, when the video closes.
    virtual void showIncentivizedInterstitial(const Ad&, RewardCallback) {}
    virtual Ad getPreparedIncentivizedInterstitial() { return nullptr; }

    virtual void showMoreGames() {}
    virtual void enableMoreGamesCache() {}

    void addConfiguration(AdKind kind, NetworkConfiguration configuration);
    void addExtraConfiguration(AdKind kind, const std::string& screen, NetworkConfiguration configuration);
    /// The screen's value, or else the kind's.
    std::optional<double> getConfigurationField(AdKind kind, const std::string& screen, NetworkField field) const;

    std::string toString() const;

private:
    std::map<AdKind, NetworkConfiguration> kindConfigurations_;
    std::map<std::pair<AdKind, std::string>, NetworkConfiguration> screenConfigurations_;
};

/// An id among a network's parameters, which may be written as a text or as a number.
std::optional<std::string> networkId(JsonView networkParams, std::string_view key);

}  // namespace wfkit
