/*
 * Builds the library as one `Services` struct, whose member order decides which service may use
 * which. The context is made early from references to the members, most of them not yet built, and
 * is handed to the services as they are constructed. Once all stand, the constructor of
 * `WFLibrary` defines the modules and last checks whether the build is outdated. On the way down
 * the dependents are released first, and then the members go in reverse order.
 */
#include "wfkit/WFLibrary.h"

#include "engine/Runtime.h"
#include "wfkit/Achievements/WFGameNetwork.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Core/Boot.h"
#include "wfkit/Core/WFCore.h"
#include "wfkit/Core/WFDebug.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Economy/WFTagsManager.h"
#include "wfkit/LibraryConfig.h"
#include "wfkit/Persistent/WFDB.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Presentation/WFLoadingScreen.h"
#include "wfkit/Presentation/WFSavingAlert.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Social/WFFB.h"
#include "wfkit/Social/WFRegister.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/Storage/WFVersion.h"
#include "wfkit/Store/WFMoreGames.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"
#include "wfkit/Store/WFShopTransaction.h"
#include "wfkit/Store/WFStoreRedirector.h"
#include "wfkit/WFAds/WFAds.h"
#include "wfkit/WFContents/ServiceModules.h"
#include "wfkit/WFContents/WFVersionChecker.h"
#include "wfkit/WFInteraction/WFInteractionManager.h"
#include "wfkit/WFInteraction/WFRating.h"
#include "wfkit/WFNatives/WFNativeInfo.h"
#include "wfkit/old/LegacyModules.h"

namespace wfkit {
namespace {

bool initVersion(const Context& context, const WFVersionConfig& config) {
    // Without build settings there is no version to pass on, and `init` gets an empty one. The
    // `WFVersion` lives only for this call; its boolean result is what stays.
    const std::optional<WFBuildSettingsInfo> build = WFBuildSettingsInfo::read(context.runtime);
    WFVersion version({context.settings, context.tableToDisk}, context.runtime.log(), config);
    return version.init(build ? build->version : std::nullopt,
                        [&](const auto&... texts) { context.analytics.sendEventHit(texts...); });
}

// The maker holds references to the context and to `config`, so both must outlive it. That is why
// the caller passes the configuration kept in `Services`.
void defineGameNetwork(const Context& context, const WFGameNetworkConfig& config) {
    context.modules.define<WFGameNetwork>(context.configWF.libPath + std::string(kGameNetworkPath),
                                          [&] { return std::make_shared<WFGameNetwork>(context, config); });
}

void blockOutdatedBuild(const Context& context) {
    if (!WFVersionChecker::validateAppVersion(context)) WFVersionChecker::showBlockedVersionPopup(context);
}

}  // namespace

/// The members are built from top to bottom, and that is the boot order: loading screen, style, analytics, settings,
/// saved-data version, texts and the alert that saving fails, rating, more games, advertising, audio, install report,
/// shop, products, credits, debug aids, back key, social-network client. A service that an earlier one needs stands
/// just before that one.
struct WFLibrary::Services {
    Services(engine::Runtime& host, const LibraryConfig& given) : runtime(host), config(given) {}
    // The body of a destructor runs before the members are destroyed, so the dependents are let go
    // while the services they refer to still exist.
    ~Services() { core.releaseDependents(); }

    engine::Runtime& runtime;
    // A copy, declared ahead of the services, so that references into it last as long as they do.
    const LibraryConfig config;
    // Must precede the context, whose first part it supplies.
    WFCore core = boot<WFCore>("WFCore", runtime, config.core);

    /// Ahead of the services, so that they can keep it. While one is being built it may use only those above it.
    const Context context{
        core.context(), loadingScreen,   style,        database,        tableToDisk, settings,   dataAuth, analytics,
        i18n,           storeRedirector, interactions, rating,          moreGames,   nativeInfo, ads,      audio,
        tags,           credits,         products,     shopTransaction, shop,        debug,      backKey,  fb,
    };

    WFLoadingScreen loadingScreen{context};
    WFStyle style{context};
    // Needs just the log, and so can stand ahead of the storage, the analytics and the tags, which
    // all take it.
    ErrorHits errorHits{runtime.log()};
    WFDB database{runtime.files()};
    // Without a configuration of its own the game gets defaults that depend on whether it runs in
    // a simulator.
    WFTableToDisk tableToDisk{runtime.files(), errorHits,
                              config.tableToDisk.value_or(WFTableToDiskConfig::defaults(context.platform.simulator))};
    WFSettings settings = boot<WFSettings>("WFSettings", tableToDisk, runtime.events(), config.settings);
    const WFDataAuth dataAuth{config.dataAuth};
    WFAnalytics analytics = boot<WFAnalytics>("WFAnalytics", context, settings, dataAuth, errorHits, config.analytics);
    // Being a member gives this step its place in the order: it uses the settings, the table and
    // the analytics, so it cannot move above them.
    const bool savedDataWasVersioned = bootStep("WFVersion", [this] { return initVersion(context, config.version); });
    WFI18n i18n = boot<WFI18n>("WFI18n", context, tableToDisk.tableToFile(), config.i18n);
    const WFSavingAlert savingAlert{runtime, i18n, tableToDisk};
    const WFStoreRedirector storeRedirector{context, config.storeHosts};
    // Has to stand above the rating, whose constructor registers listeners on the
    // `notificationCenter` of this manager.
    WFInteractionManager interactions =
        boot<WFInteractionManager>("WFInteractionManager", context, tableToDisk, config.interactions.get());
    WFRating rating = boot<WFRating>("WFRating", context, config.rating);
    WFMoreGames moreGames{context, config.moreGames, config.storeHosts};
    // `NativeAdAdapter` converts banner sizes and positions with it, so it stands above the
    // advertising.
    const WFNativeInfo nativeInfo{context};
    WFAds ads = boot<WFAds>("WFAds", context, config.ads);
    WFAudio audio = boot<WFAudio>("WFAudio", context, settings);
    const WFRegister installReport{runtime, config.fb};
    WFTagsManager tags =
        boot<WFTagsManager>("WFTagsManager", context, tableToDisk.tableToFile(), errorHits, config.tags);
    // The game's function receives the finished tags, so these must come first. It is called
    // inside the step, so an error in it belongs to the boot of `WFCredits`. Without a function
    // the credits get no configuration.
    WFCredits credits = bootStep("WFCredits", [this] {
        return WFCredits(runtime, tableToDisk, config.credits ? std::optional(config.credits(tags)) : std::nullopt);
    });
    // The game's function gets the whole context, but at this point it may use the services down
    // to the credits only; the products themselves, the shop and all below are not built yet.
    WFProducts products = bootStep("WFProducts", [this] {
        return WFProducts(tableToDisk, credits, runtime.events(),
                          config.products ? config.products(context) : WFProductsConfig{});
    });
    WFShopTransaction shopTransaction = boot<WFShopTransaction>("WFShopTransaction", context, config.appTracker);
    // Takes the transaction directly, and so must follow it.
    WFShop shop = boot<WFShop>("WFShop", context, shopTransaction);

    WFDebug debug = boot<WFDebug>("WFDebug", context);
    // May stand below the advertising because `NativeAdAdapter` turns to it when an advertisement
    // is shown or closed, not while being built.
    WFBackKeyListeners backKey{context, i18n};
    WFFB fb = boot<WFFB>("WFFB", context, config.fb);
};

WFLibrary::WFLibrary(engine::Runtime& runtime, const LibraryConfig& config)
    : services_(std::make_unique<Services>(runtime, config)) {
    // The modules come after the services, since they are given the finished context.
    defineLegacyModules(context(), services_->config);
    defineServiceModules(context(), config.blockedVersion);
    defineGameNetwork(context(), services_->config.gameNetwork);
    // Comes last, so that the popup finds all services built and the modules defined.
    bootStep("WFVersionChecker", [this] { blockOutdatedBuild(context()); });
}

// Defined here because `unique_ptr` needs the complete `Services` to destroy it.
WFLibrary::~WFLibrary() = default;

const Context& WFLibrary::context() const {
    return services_->context;
}

void WFLibrary::releaseDependents() {
    // The destructor of `Services` makes the same call again, so after an early release it runs a
    // second time.
    services_->core.releaseDependents();
}

}  // namespace wfkit
