/// The description of a build: the debug switch, the store it targets and where the library finds its things. The game
/// fills these records once, before boot; each service declares a record of its own beside it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"

namespace engine {
class Runtime;
}

namespace wfkit {

struct ConfigWF {
    /// Logging, warnings, readable keys and the dummy backends.
    bool debug = false;
    /// The application's ids in the stores; empty when it has none.
    std::string appstoreID;
    std::string androidBundle;
    std::string nookAppEAN;

    std::string libPath = "wfkit.";
    std::string libFolder = "wfkit/";
    std::string libAssetsFolder = "wfkit/WFAssets/";
    std::string libConfigPath = "WFConfig.";
    /// Of the advertisement overlay's images.
    std::string assetsFolder;
};

enum class StoreName { kApple, kGoogle, kAmazon };
inline constexpr engine::EnumName<StoreName> kStoreNames[] = {
    {StoreName::kApple, "apple"}, {StoreName::kGoogle, "google"}, {StoreName::kAmazon, "amazon"}};

struct WFStore {
    StoreName target = StoreName::kGoogle;
    /// In a debug build, sells through the dummy backend.
    bool dummystore = false;
    /// Sells without waiting for the store's list of products.
    bool bypassOnlineProducts = false;

    bool apple() const { return target == StoreName::kApple; }
    bool google() const { return target == StoreName::kGoogle; }
    bool amazon() const { return target == StoreName::kAmazon; }
};

/// A value that differs from store to store.
template <class T>
struct PerStore {
    T iOS{};
    T android{};
    T amazon{};

    const T& of(const WFStore& store) const { return store.apple() ? iOS : store.amazon() ? amazon : android; }
};

/// From a module's name to the full path that is loaded in its place.
using WFRequireConfig = std::map<std::string, std::string, std::less<>>;

struct CoreConfig {
    ConfigWF configWF;
    WFStore store;
    WFRequireConfig redirects;
    /// What full-screen background art is drawn for.
    engine::Size backgroundSize{512, 384};
};

/// "WFBuildSettings.json" in the resources. A field that the file lacks is absent.
struct WFBuildSettingsInfo {
    /// Nothing when the file is missing or cannot be read.
    static std::optional<WFBuildSettingsInfo> read(engine::Runtime& runtime);

    std::optional<std::string> version;
    std::optional<std::string> versionCode;
    std::optional<std::string> bundleId;
    std::optional<std::string> appName;
};

}  // namespace wfkit
