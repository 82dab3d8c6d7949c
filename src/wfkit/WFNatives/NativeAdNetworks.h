/// The networks that have a native kit, as a table: all that sets one apart from the others.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/AdNetworks.h"
#include "wfkit/WFNatives/AdNetworkAdapter.h"

namespace wfkit {

/// What a network's start-up depends on.
struct NetworkSettings {
    JsonView networkParams;
    bool isTablet = false;
    std::string appstoreID;
    std::string publisherId;
};

/// What a network makes of its settings.
struct NetworkSetup {
    /// Without them the kit's `init` is not called.
    std::optional<engine::AdNetwork::Ids> ids = engine::AdNetwork::Ids{};
    /// In the points of the platform's own views.
    engine::Size bannerSize{320, 50};
    engine::BannerFormat bannerFormat;
    /// Off where the network needs an id for that kind and has none.
    bool showsBanners = true;
    bool showsInterstitials = true;
};

struct NativeAdNetwork {
    /// Whether interstitials are prepared for each screen apart, and how the kit wants the screen named.
    enum class Placements { kNone, kAsGiven, kLowerCase };
    /// What becomes of the back key while one of the network's advertisements is up.
    enum class BackKey { kLeftToTheGame, kSwallowedOnAndroid, kForwarded };

    struct RequiredKeys {
        std::vector<std::string_view> allOf;
        std::vector<std::string_view> anyOf;
        std::string_view error;
        bool evenWithoutPlugin = true;
    };

    std::string_view name;
    std::string_view plugin;
    AdKinds kinds;
    RequiredKeys required;
    /// May throw for a value that the network cannot work with.
    NetworkSetup (*setUp)(const NetworkSettings&) = nullptr;

    Placements placements = Placements::kNone;
    BackKey backKey = BackKey::kLeftToTheGame;
    /// `plugin` is a factory, and "name-1" and "name-2" each get a kit of their own.
    bool hasInstances = false;
    /// The kit keeps one video ready by itself, for interstitials and rewards alike.
    bool keepsOneVideo = false;
    bool hasBlockInterface = true;
    bool takesContentPoints = false;
    /// Without its kit it does not even report that a banner failed.
    bool isSilentWithoutPlugin = false;
};

std::span<const NativeAdNetwork> nativeAdNetworks();

}  // namespace wfkit
