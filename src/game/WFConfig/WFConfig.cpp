#include "game/WFConfig/WFConfig.h"

#include "game/Constants.h"
#include "game/WFConfig/SettingsReader.h"
#include "game/WFConfig/WFCreditsConfig.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "game/WFConfig/WFRatingConfig.h"

namespace game {
namespace {

wfkit::CoreConfig coreConfig(SettingsReader& settings) {
    wfkit::CoreConfig config{.redirects = {{"widget", "wfkit.widgetLibrary.widget"}}};
    settings.read("debug", config.configWF.debug);
    settings.read("appstoreID", config.configWF.appstoreID);
    settings.read("androidBundle", config.configWF.androidBundle);
    settings.read("store", config.store.target, wfkit::kStoreNames);
    settings.read("dummystore", config.store.dummystore);
    settings.read("bypassOnlineProducts", config.store.bypassOnlineProducts);
    return config;
}

wfkit::WFAnalyticsConfig analyticsConfig(SettingsReader& settings) {
    wfkit::WFAnalyticsConfig config;
    settings.read("analytics.propertyId", config.propertyId.emplace());
    settings.read("analytics.flurry", config.flurry.emplace());
    settings.read("analytics.url", config.url);
    return config;
}

wfkit::StoreHosts storeHosts(SettingsReader& settings) {
    wfkit::StoreHosts hosts;
    settings.read("storeHosts.apple", hosts.apple);
    settings.read("storeHosts.google", hosts.google);
    settings.read("storeHosts.amazon", hosts.amazon);
    return hosts;
}

wfkit::WFAdsConfig adsConfig(SettingsReader& settings) {
    wfkit::WFAdsConfig config{.noAdsCredit = std::string(kCreditNoAds),
                              .removeAdsProductName = std::string(kProductRemoveAds)};
    std::string server;
    settings.read("ads.server", server);
    if (server.ends_with('/')) server.pop_back();
    if (!server.empty()) {
        config.url = {.iOS = server + "/ads/bunwick-ads-ios.json",
                      .android = server + "/ads/bunwick-ads-and.json",
                      .amazon = server + "/ads/bunwick-ads-amz.json"};
    }
    settings.read("ads.url", config.url);
    settings.read("ads.makerUrl", config.makerUrl);
    settings.read("ads.publisherId", config.publisherId);
    return config;
}

wfkit::WFFBConfig fbConfig(SettingsReader& settings, const MakerPage& makerPage) {
    wfkit::WFFBConfig config{
        .shareStatus = {.name = "Bunwick",
                        .caption = "Free Game for iPhone, iPad and Android",
                        .description = "My shop has reached Top #%d on burger shop %s! Can you beat me? "
                                       "Available for FREE on the App Store and on Google Play."},
        .pageId = makerPage.profileId,
        .pageUrl = makerPage.url,
    };
    settings.read("social.appId", config.appId);
    settings.read("social.appToken", config.appToken);
    settings.read("social.graphUrl", config.graphUrl);
    settings.read("social.shareLink", config.shareStatus.link);
    return config;
}

wfkit::WFTwitterConfig twitterConfig(SettingsReader& settings) {
    wfkit::WFTwitterConfig config;
    settings.read("twitter.intentUrl", config.intentUrl);
    settings.read("twitter.apiUrl", config.apiUrl);
    settings.read("twitter.key", config.key);
    settings.read("twitter.secret", config.secret);
    settings.read("twitter.webURL", config.webURL);
    return config;
}

wfkit::WFPushConfig pushConfig(SettingsReader& settings) {
    wfkit::WFPushConfig config;
    settings.read("push.serviceURL", config.serviceURL);
    settings.read("push.appKey", config.appKey);
    settings.read("push.appSecret", config.appSecret);
    settings.read("push.linkBaseURL", config.linkBaseURL);
    settings.read("push.shortLinkURL", config.shortLinkURL);
    settings.read("push.linkRegex", config.linkRegex);
    return config;
}

wfkit::WFInterAppCommunicationConfig linkTargets(SettingsReader& settings) {
    wfkit::WFInterAppCommunicationConfig targets;
    for (const std::string& id : settings.namesIn("linkTargets")) {
        const std::string prefix = "linkTargets." + id;
        wfkit::LinkTarget& target = targets[id];
        settings.read(prefix + ".scheme", target.scheme);
        settings.read(prefix + ".appleID", target.storeIds.appleID);
        settings.read(prefix + ".nookAppEAN", target.storeIds.nookAppEAN);
        settings.read(prefix + ".bundleID", target.storeIds.bundleID);
    }
    return targets;
}

wfkit::WFTagsManagerConfig tagsConfig(SettingsReader& settings) {
    wfkit::WFTagsManagerConfig config{
        .fileList = {"DefaultTagsData/Settings.json", "DefaultTagsData/HardCurrency.json",
                     "DefaultTagsData/Customers.json", "DefaultTagsData/Upgradables.json",
                     "DefaultTagsData/Orders.json"},
    };
    settings.read("tags.googleId", config.googleId);
    settings.read("tags.appleId", config.appleId);
    settings.read("tags.amazonId", config.amazonId);
    return config;
}

}  // namespace

WFConfig gameConfig(const engine::Json& settings) {
    SettingsReader reader(settings);
    WFConfig config;
    reader.read("makerPage.profileId", config.makerPage.profileId);
    reader.read("makerPage.url", config.makerPage.url);
    config.core = coreConfig(reader);
    config.tableToDisk = {.primary = wfkit::TableBackend::kWFTableToDB,
                          .fallback = {wfkit::TableBackend::kWFTableToFile}};
    config.settings = {.defaults = {{"firstPlay", true}}};
    reader.read("dataAuth.key", config.dataAuth.key);
    config.analytics = analyticsConfig(reader);
    config.version = {.version = 1};
    config.storeHosts = storeHosts(reader);
    config.rating = ratingConfig();
    reader.read("moreGames.url", config.moreGames.emplace().url);
    config.ads = adsConfig(reader);
    config.fb = fbConfig(reader, config.makerPage);
    config.twitter = twitterConfig(reader);
    config.optionalServices = {.push = pushConfig(reader), .linkTargets = linkTargets(reader)};
    reader.read("promo.url", config.optionalServices.promo.url);
    config.tags = tagsConfig(reader);
    config.credits = creditsConfig;
    config.products = productsConfig;
    config.appTracker = {.developerKey = "Hk4TzQw9LnVb7YcFp2XsMa"};
    reader.read("appTracker.developerKey", config.appTracker.developerKey);

    reader.rejectUnknownKeys();
    return config;
}

}  // namespace game
