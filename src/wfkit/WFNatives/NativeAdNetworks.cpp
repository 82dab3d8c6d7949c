/*
 * Builds the constant table that tells the shared adapter how each network differs from the
 * others. A row joins plain data with a set-up function, which turns the parsed parameters and the
 * device class into ids, a banner size, a banner format and the kinds that can be shown. Small
 * helpers below read the ids and choose between phone and tablet values. The set-up functions keep
 * no state, so what they return depends on the settings alone.
 */
#include "wfkit/WFNatives/NativeAdNetworks.h"

#include <fmt/format.h>

namespace wfkit {
namespace {

using engine::Size;
using Ids = engine::AdNetwork::Ids;
using Placements = NativeAdNetwork::Placements;
using BackKey = NativeAdNetwork::BackKey;

constexpr Size kPhoneBanner{320, 50};
constexpr Size kLargeBanner{728, 90};
constexpr std::string_view kSmallBannerName = "smallBanner";

// Yields one entry for each key, in the order given, and a missing id keeps its place as an empty
// entry. Callers and kits can therefore rely on positions.
Ids idsOf(const NetworkSettings& settings, std::initializer_list<std::string_view> keys) {
    Ids ids;
    for (const std::string_view key : keys) ids.push_back(networkId(settings.networkParams, key));
    return ids;
}

std::string tabletBannerSize(const NetworkSettings& settings) {
    return settings.networkParams["tabletBannerSize"].text(kSmallBannerName);
}

// A phone gets the fixed name "phone" whatever "tabletBannerSize" says, so a bad tablet value does
// no harm there.
std::string bannerSizeName(const NetworkSettings& settings) {
    return settings.isTablet ? tabletBannerSize(settings) : "phone";
}

// On a tablet, a name other than "smallBanner" gives 728x90, even a misspelt one. Only the small
// size differs by network: 480x60 for those with an id per kind, 600x90 for Amazon.
Size bannerSize(const NetworkSettings& settings, Size smallOnTablet) {
    if (!settings.isTablet) return kPhoneBanner;
    return tabletBannerSize(settings) == kSmallBannerName ? smallOnTablet : kLargeBanner;
}

/// For the networks with one id for banners and one for interstitials.
NetworkSetup withIdPerKind(const NetworkSettings& settings, engine::BannerFormat format) {
    // The order of the keys fixes what the flags below read: `ids[0]` is the banner, `ids[1]` the
    // interstitial. With only "interstitialId" given, the list still has two entries, the first of
    // them empty, and banners are off.
    const Ids ids = idsOf(settings, {"bannerId", "interstitialId"});
    // `ids` is copied and not moved, because the initializers run in order and the two flags still
    // read it afterwards.
    return {.ids = ids,
            .bannerSize = bannerSize(settings, {480, 60}),
            .bannerFormat = std::move(format),
            .showsBanners = ids[0].has_value(),
            .showsInterstitials = ids[1].has_value()};
}

// Reads only the key of the present device class. A tablet that is given just "phoneBannerId" has
// no banner id, and there is no falling back to the other key.
std::optional<std::string> bannerIdOfDevice(const NetworkSettings& settings) {
    return networkId(settings.networkParams, settings.isTablet ? "tabletBannerId" : "phoneBannerId");
}

std::optional<std::string> interstitialIdOfDevice(const NetworkSettings& settings) {
    return networkId(settings.networkParams, settings.isTablet ? "tabletInterstitialId" : "phoneInterstitialId");
}

/// For those that have both once for phones and once for tablets.
NetworkSetup withIdPerDevice(const NetworkSettings& settings) {
    // Starts without ids, which would keep the kit's `init` from being called; the set-up
    // functions that build on this one decide whether to fill them in.
    return {.ids = std::nullopt,
            .bannerSize = settings.isTablet ? kLargeBanner : kPhoneBanner,
            .bannerFormat = {.isPhone = !settings.isTablet},
            .showsBanners = bannerIdOfDevice(settings).has_value(),
            .showsInterstitials = interstitialIdOfDevice(settings).has_value()};
}

// The default set-up holds an empty list of ids, not an absent one, so the kit's `init` is still
// due, just without ids.
NetworkSetup setUpWithoutIds(const NetworkSettings&) {
    return {};
}

NetworkSetup setUpAdX(const NetworkSettings& settings) {
    return withIdPerKind(settings, {.sizeName = bannerSizeName(settings)});
}

NetworkSetup setUpMMedia(const NetworkSettings& settings) {
    // The size name is the tablet's even on a phone, where `isPhone` tells the two apart. AdX
    // above has no such flag set and gets the name "phone" instead.
    return withIdPerKind(settings, {.isPhone = !settings.isTablet, .sizeName = tabletBannerSize(settings)});
}

NetworkSetup setUpAmazon(const NetworkSettings& settings) {
    return {.ids = idsOf(settings, {"appId"}),
            .bannerSize = bannerSize(settings, {600, 90}),
            .bannerFormat = {.isPhone = !settings.isTablet, .sizeName = tabletBannerSize(settings)}};
}

NetworkSetup setUpInMobi(const NetworkSettings& settings) {
    const std::map<std::string, Size> sizes{
        {"phone", kPhoneBanner}, {"smallBanner", {468, 60}}, {"largeBanner", kLargeBanner}};
    const std::string name = bannerSizeName(settings);
    // Can fail only on a tablet, since a phone's name is in the map. The check comes before `at`,
    // so that an unknown name is reported with this message and not as a bare out-of-range error.
    engine::require(sizes.contains(name), fmt::format("WFAds :: Error :: WFInMobi received unknown bannerSize: {0} "
                                                      "(tablet: true, info.tabletBannerSize: {0})",
                                                      name));
    return {.ids = idsOf(settings, {"appId"}), .bannerSize = sizes.at(name), .bannerFormat = {.sizeName = name}};
}

NetworkSetup setUpMoPub(const NetworkSettings& settings) {
    NetworkSetup setup = withIdPerDevice(settings);
    // The interstitial id and the app store id go to the kit's `init`, and the banner id travels
    // in the banner format instead. With no interstitial id for this device the ids stay absent,
    // so `init` is skipped while banners can still be shown.
    if (setup.showsInterstitials) setup.ids = Ids{interstitialIdOfDevice(settings), settings.appstoreID};
    setup.bannerFormat.bannerId = bannerIdOfDevice(settings);
    return setup;
}

NetworkSetup setUpSmaato(const NetworkSettings& settings) {
    NetworkSetup setup = withIdPerDevice(settings);
    // Filled in whether or not there is a banner id, so `init` is due in both cases. The publisher
    // id comes first, and the second entry may be empty.
    setup.ids = Ids{settings.publisherId, bannerIdOfDevice(settings)};
    return setup;
}

NetworkSetup setUpStartApp(const NetworkSettings& settings) {
    const std::map<std::string, Size> sizes{
        {"smallLandscape", {480, 50}}, {"largePortrait", {768, 90}}, {"largeLandscape", {1024, 90}}};
    // The phone's default, "smallPortrait", is deliberately absent from the map: it ends at 320x50
    // through the fallback below, as an unknown name does. A tablet without a setting gets
    // "largePortrait", 768x90. Unlike InMobi's, an unknown name is no error, and the kit receives
    // it unchanged.
    const std::string name = settings.isTablet ? settings.networkParams["tabletBannerSize"].text("largePortrait")
                                               : settings.networkParams["phoneBannerSize"].text("smallPortrait");
    return {.ids = idsOf(settings, {"devId", "appId"}),
            .bannerSize = sizes.contains(name) ? sizes.at(name) : kPhoneBanner,
            .bannerFormat = {.sizeName = name}};
}

NetworkSetup setUpPlayhaven(const NetworkSettings& settings) {
    return {.ids = idsOf(settings, {"appToken", "appSecret"})};
}

NetworkSetup setUpChartboost(const NetworkSettings& settings) {
    return {.ids = idsOf(settings, {"appId", "appSignature"})};
}

NetworkSetup setUpVungle(const NetworkSettings& settings) {
    return {.ids = idsOf(settings, {"appId"})};
}

}  // namespace

// The table is built at the first call and lives until the program ends. That matters because the
// adapter keeps a reference to its row, and the span owns nothing.
std::span<const NativeAdNetwork> nativeAdNetworks() {
    static constexpr AdKinds kBannerAndInterstitial{.banner = true, .interstitial = true};
    static const std::vector<std::string_view> kIdsPerKind{"bannerId", "interstitialId"};
    // Covers both device classes, so an id for phones alone meets the requirement on a tablet too,
    // where set-up then turns both kinds off.
    static const std::vector<std::string_view> kIdsPerDevice{"phoneBannerId", "phoneInterstitialId", "tabletBannerId",
                                                             "tabletInterstitialId"};
    // Fields left out keep the defaults of the struct, and those that are given must follow its
    // order of declaration. `setUp` defaults to null, so a new row has to name one even if the
    // network needs no ids.
    static const std::vector<NativeAdNetwork> kNetworks{
        {.name = "adx",
         .plugin = engine::AdXFactory::kName,
         .kinds = kBannerAndInterstitial,
         .required = {.anyOf = kIdsPerKind,
                      .error = "WFAds :: Error :: WFAdX requires at least a bannerId or an interstitialId"},
         .setUp = setUpAdX,
         .hasInstances = true},
        {.name = "amazon",
         .plugin = "WFNAmazonAds",
         .kinds = {.banner = true},
         .required = {.allOf = {"appId"},
                      .error = "WFAds :: Error :: WFAmazonAds requires appId",
                      .evenWithoutPlugin = false},
         .setUp = setUpAmazon,
         .takesContentPoints = true},
        {.name = "inmobi",
         .plugin = "WFNInMobi",
         .kinds = kBannerAndInterstitial,
         .required = {.allOf = {"appId"},
                      .error = "WFAds :: Error :: WFInMobi requires appId",
                      .evenWithoutPlugin = false},
         .setUp = setUpInMobi},
        {.name = "mmedia",
         .plugin = "WFNMMedia",
         .kinds = kBannerAndInterstitial,
         .required = {.anyOf = kIdsPerKind,
                      .error = "WFAds :: Error :: WFMMedia requires at least a bannerId or an interstitialId"},
         .setUp = setUpMMedia},
        {.name = "mopub",
         .plugin = "WFNMoPub",
         .kinds = kBannerAndInterstitial,
         .required = {.anyOf = kIdsPerDevice,
                      .error = "WFAds :: Error :: WFMoPub requires at least one bannerId or one interstitialId"},
         .setUp = setUpMoPub,
         .isSilentWithoutPlugin = true},
        {.name = "smaato",
         .plugin = "WFNSmaato",
         .kinds = kBannerAndInterstitial,
         .required = {.anyOf = kIdsPerDevice,
                      .error = "WFAds :: Error :: WFSmaato requires at least one bannerId or one interstitialId"},
         .setUp = setUpSmaato,
         .isSilentWithoutPlugin = true},
        {.name = "startapp",
         .plugin = "WFNStartApp",
         .kinds = kBannerAndInterstitial,
         .required = {.allOf = {"devId", "appId"},
                      .error = "WFAds :: Error :: WFStartApp requires devId and appId",
                      .evenWithoutPlugin = false},
         .setUp = setUpStartApp},
        {.name = "mobilecore",
         .plugin = "WFNMobileCore",
         .kinds = {.interstitial = true},
         .setUp = setUpWithoutIds,
         .backKey = BackKey::kSwallowedOnAndroid,
         .hasBlockInterface = false},
        {.name = "playhaven",
         .plugin = "WFNPlayhaven",
         .kinds = {.interstitial = true},
         .required = {.allOf = {"appToken", "appSecret"},
                      .error = "WFAds :: Error :: WFPlayhaven requires appToken and appSecret"},
         .setUp = setUpPlayhaven,
         .placements = Placements::kLowerCase},
        {.name = "applovin",
         .plugin = "WFNAppLovin",
         .kinds = {.banner = true, .interstitial = true, .rewarded = true},
         .setUp = setUpWithoutIds},
        {.name = "chartboost",
         .plugin = "WFNChartboost",
         .kinds = {.interstitial = true, .rewarded = true, .moreGames = true},
         .required = {.allOf = {"appId", "appSignature"}, .error = "WFChartboost - missing app info"},
         .setUp = setUpChartboost,
         .placements = Placements::kAsGiven,
         .backKey = BackKey::kForwarded},
        {.name = "vungle",
         .plugin = "WFNVungle",
         .kinds = {.interstitial = true, .rewarded = true},
         .required = {.allOf = {"appId"}, .error = "WFVungle - missing app info"},
         .setUp = setUpVungle,
         .keepsOneVideo = true},
    };
    return kNetworks;
}

}  // namespace wfkit
