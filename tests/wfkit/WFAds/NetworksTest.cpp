/*
 * Drives ad adapters, dummy debug ads, an HTML interstitial and an ads overlay against fake kits,
 * a fake device and a loopback server. The fakes note each recorded call as text such as
 * "init|b|-", and the tests compare whole lists, so the order of calls and the absence of a call
 * matter as much as their arguments. Control runs both ways: a test calls the adapter or the
 * mediator, then plays the kit by firing its loaded and closed reports. Each kit is put in place
 * before the adapter that uses it is started. Results come back through callbacks that append to
 * lists, which the tests read by position.
 */
#include <filesystem>

#include "engine/scene/Scenes.h"
#include "engine/ui/Dialogs.h"
#include "support/engine/FakeSheets.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/Store/ShopNotifications.h"
#include "wfkit/WFAds/AdsTest.h"
#include "wfkit/WFAds/WFAdsOverlay.h"
#include "wfkit/WFAds/WFInterstitialHTML.h"
#include "wfkit/WFAds/WFNetworkLoader.h"
#include "wfkit/WFNatives/WFLeadbolt.h"
#include "wfkit/WFNatives/WFNativeInfo.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {
namespace {

using engine::Vec2;
using testing::ThrowsMessage;

// Hands out kit names in turn and starts over at the end: {"one", "two", "absent"} gives one, two,
// absent, then one again. With a single name, every call returns that same name.
class FakeAdXFactory final : public engine::AdXFactory {
public:
    // Must be filled before create() runs, since the index is taken modulo its size and an empty
    // list would divide by zero.
    Calls names;
    std::string create() override { return names.at(next_++ % names.size()); }

private:
    std::size_t next_ = 0;
};

class Adapters : public AdsTest {
protected:
    // Both values come back in the expected calls: "store" ends the mopub line "init|i|store" and
    // "42" opens the smaato line "init|42|b".
    Adapters() {
        config.core.configWF.appstoreID = "store";
        config.ads->publisherId = "42";
    }

    /// A fresh adapter, on the same library unless the device has changed.
    AdNetworkAdapter& load(const std::string& name) {
        // emplace destroys the loader from any earlier load(), so fetch a second instance from the
        // same loader through loader->getInstance() instead of calling load() again.
        return *loader.emplace(context(), *config.ads).getInstance(name);
    }
    // Initialises the adapter with the parameter block that the network() helper supplies for this
    // name, so tests that need particular ids or missing ones call load() and init() themselves.
    AdNetworkAdapter& started(const std::string& name, const AdCallbacks& callbacks = {}) {
        AdNetworkAdapter& adapter = load(name);
        adapter.init(network(name, {})["networkParams"], callbacks);
        return adapter;
    }
    // The order matters: the loader was built from context(), so it goes before quit(), and the
    // new device values are in place before the next context() call. Omitting the model clears the
    // one set earlier.
    void poseAs(const std::string& platformName, const std::string& model = "") {
        loader.reset();
        quit();
        device.deviceInfo.platformName = platformName;
        device.deviceInfo.model = model;
    }
    FakeAdXFactory& installFactory(const Calls& names) {
        auto& factory = device.plugins().install(std::make_shared<FakeAdXFactory>());
        factory.names = names;
        return factory;
    }
    // Appends every answer, null ones included, and nothing clears the list, so a test that loops
    // must look at answers.back() rather than a fixed index.
    auto keep() {
        return [this](const Ad& ad) { answers.push_back(ad); };
    }

    // As a member of the derived fixture it is destroyed before the AdsTest base, and so before
    // what the base owns.
    std::optional<WFNetworkLoader> loader;
    std::vector<Ad> answers;
};

TEST_F(Adapters, EachBannerNetworkGetsItsIdsItsFormatAndItsPlace) {
    struct Case {
        // The first is the adapter's name, also expected in the banner report; the second is the
        // name under which the fake kit is put in place.
        const char *name, *plugin;
        bool isTablet;
        // A null init means that the kit must not be started at all, as for mopub on a phone with
        // only a banner id. The format is the tail of the showBanner line, after the two
        // coordinates.
        const char *params, *init, *format;
        engine::Size size;
    };
    // The same size name can mean different sizes: on a tablet "smallBanner" is 480x60 for adx,
    // 600x90 for amazon and 468x60 for inmobi. A missing interstitial id is passed as "-", a
    // numeric id as its digits, and inmobi on a phone starts despite the unknown tablet size "x".
    const Case cases[] = {
        {"adx", "AdX", false, R"({"bannerId": "b"})", "init|b|-", "|phone", {320, 50}},
        {"mmedia", "WFNMMedia", false, R"({"bannerId": 7})", "init|7|-", "|true|smallBanner", {320, 50}},
        {"inmobi", "WFNInMobi", false, R"({"appId": "a", "tabletBannerSize": "x"})", "init|a", "|phone", {320, 50}},
        {"mopub", "WFNMoPub", false, R"({"phoneBannerId": "b"})", nullptr, "|b|true", {320, 50}},
        {"startapp",
         "WFNStartApp",
         false,
         R"({"devId": "d", "appId": "a", "phoneBannerSize": "smallLandscape"})",
         "init|d|a",
         "|smallLandscape",
         {480, 50}},
        {"adx", "AdX", true, R"({"bannerId": "b", "interstitialId": "i"})", "init|b|i", "|smallBanner", {480, 60}},
        {"mmedia",
         "WFNMMedia",
         true,
         R"({"bannerId": "b", "tabletBannerSize": "x"})",
         "init|b|-",
         "|false|x",
         {728, 90}},
        {"amazon", "WFNAmazonAds", true, R"({"appId": "a"})", "init|a", "|false|smallBanner", {600, 90}},
        {"inmobi", "WFNInMobi", true, R"({"appId": "a"})", "init|a", "|smallBanner", {468, 60}},
        {"mopub",
         "WFNMoPub",
         true,
         R"({"tabletBannerId": "b", "tabletInterstitialId": "i"})",
         "init|i|store",
         "|b|false",
         {728, 90}},
        {"smaato", "WFNSmaato", true, R"({"tabletBannerId": "b"})", "init|42|b", "|false", {728, 90}},
        {"startapp", "WFNStartApp", true, R"({"devId": "d", "appId": "a"})", "init|d|a", "|largePortrait", {768, 90}},
        {"applovin", "WFNAppLovin", true, "null", "init", "", {320, 50}},
    };
    // Once is enough for all cases, because the installed factory is still found after poseAs()
    // has quit and the context is made anew.
    installFactory({"AdX"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.params);
        poseAs("iPhone OS", c.isTablet ? "iPad" : "iPhone");
        FakeAdNetwork& plugin = kit(c.plugin);
        AdNetworkAdapter& adapter = load(c.name);
        // Initialises twice, as two mediators sharing one adapter would, while the expected list
        // holds at most one init.
        for (int mediator = 0; mediator < 2; ++mediator) adapter.init(Json::parse(c.params), {});
        Calls reports;
        adapter.showBanner({240, 320}, WFAds::bottomCenter, [&](bool, const auto& name) { reports.push_back(name); });
        plugin.bannerLoaded(true);

        // The banner hangs by its bottom centre from (240, 320). If native and content units were
        // equal, 320x50 would give 240 - 160 = 80 and 320 - 50 = 270, hence "showBanner|80|270"
        // plus the format.
        const engine::Size extent = context().nativeInfo.convertContentSizeToNative(c.size);
        Vec2 at{240 - extent.width / 2, 320 - extent.height};
        // Amazon is the one kit expected to get the point without this conversion. The string_view
        // makes this a comparison of text, not of pointers.
        if (c.name != std::string_view("amazon")) at = context().nativeInfo.convertContentPointToNative(at);
        Calls expected{fmt::format("showBanner|{:g}|{:g}{}", at.x, at.y, c.format)};
        if (c.init) expected.insert(expected.begin(), c.init);
        EXPECT_EQ(plugin.take(), expected);
        EXPECT_EQ(reports, Calls{c.name});
    }
}

TEST_F(Adapters, EachKitIsToldTheMediatorsListenersFirstAndThenStartedInItsOwnOrder) {
    // The third field is the exact order of setup calls. The two callbacks passed in below come
    // before init, the remaining listeners after it, and vungle gets no loaded listeners.
    const std::tuple<const char*, const char*, Calls> cases[] = {
        {"applovin",
         "WFNAppLovin",
         {"blockInterface", "interstitialClosed", "init", "videoStarted", "autorefresh", "bannerLoaded",
          "interstitialLoaded", "videoLoaded", "videoClosed"}},
        {"chartboost",
         "WFNChartboost",
         {"blockInterface", "interstitialClosed", "init", "videoStarted", "interstitialLoaded", "videoLoaded",
          "videoClosed"}},
        {"vungle", "WFNVungle", {"blockInterface", "interstitialClosed", "init", "videoStarted", "videoClosed"}},
    };
    for (const auto& [name, pluginName, expected] : cases) {
        FakeAdNetwork& plugin = kit(pluginName);
        started(name, {.blockUI = [] {}, .interstitialClosed = [] {}});
        EXPECT_EQ(plugin.setUp, expected) << name;
    }
}

TEST_F(Adapters, WithoutAKitRequestsFailAtOnceAndOnlySomeCheckTheirKeys) {
    // These adapters throw on empty parameters even though no kit is present; the five in the next
    // loop accept the same input.
    const Calls checkFirst{"adx", "mmedia", "mopub", "smaato", "playhaven", "chartboost", "vungle"};
    for (const std::string& name : checkFirst) EXPECT_THROW(load(name).init({}, {}), engine::Error) << name;
    for (const char* name : {"amazon", "inmobi", "startapp", "applovin", "mobilecore"}) load(name).init({}, {});
    EXPECT_EQ(device.timesPrinted("WFNStartApp missing."), 1);

    Calls reports;
    // With valid parameters and still no kit, each call must return without throwing. All four
    // answer the interstitial request with a null ad, but only applovin and adx-2 report on the
    // banner, and both report a failure, which is recorded under the adapter's name.
    for (const char* name : {"applovin", "mopub", "smaato", "adx-2"}) {
        AdNetworkAdapter& adapter = started(name);
        adapter.showBanner({}, {}, [&](bool loaded, const auto& from) { reports.push_back(loaded ? "loaded" : from); });
        adapter.prepareInterstitial("A", keep());
        adapter.displayInterstitial(std::make_shared<AdObject>(), "A");
        EXPECT_TRUE(adapter.validateCache(std::make_shared<AdObject>()));
    }
    EXPECT_EQ(reports, (Calls{"applovin", "adx-2"}));
    EXPECT_EQ(answers, std::vector<Ad>(4));
}

TEST_F(Adapters, AKindWithoutItsIdFailsAndABadSizeKeepsTheKitFromStarting) {
    poseAs("iPhone OS", "iPad");
    FakeAdNetwork &phoneOnly = kit("WFNMoPub"), &sized = kit("WFNInMobi");
    // Starts empty so that a missing report can be told from a reported false.
    std::optional<bool> banner;
    AdNetworkAdapter& adapter = started("mopub");
    adapter.showBanner({}, {}, [&](bool loaded, const auto&) { banner = loaded; });
    adapter.prepareInterstitial("A", keep());
    EXPECT_EQ(banner, false);
    EXPECT_THAT(answers, ElementsAre(nullptr));

    const Json params{{"appId", "a"}, {"tabletBannerSize", "huge"}};
    EXPECT_THAT([&] { load("inmobi").init(params, {}); }, ThrowsMessage<engine::Error>(HasSubstr("bannerSize: huge")));
    EXPECT_THAT([&] { load("inmobi").init({}, {}); }, ThrowsMessage<engine::Error>(HasSubstr("requires appId")));
    // Neither kit may have recorded anything: mopub had no usable id for this tablet, and inmobi
    // threw on the size or the missing appId before reaching its kit.
    EXPECT_TRUE(phoneOnly.take().empty() && sized.take().empty());
}

TEST_F(Adapters, InstancesHaveAKitEachAndOtherNumberedNamesShareOne) {
    // No kit is set up for "absent", the third name handed out, so the last adx instance ends as
    // one unhandled error while the other two still start. Only kit two is asked to cache, as
    // adx-2 carries the weight.
    FakeAdNetwork &one = kit("one"), &two = kit("two");
    installFactory({"one", "two", "absent"});
    start({network("adx-1", {"interstitial"}), network("adx-2", {"interstitial"}, {{"weight", 1}}),
           network("adx-3", {"interstitial"})},
          R"({"A": {}})");
    EXPECT_EQ(one.take(), Calls{"init|bannerId|interstitialId"});
    EXPECT_EQ(two.take(), (Calls{"init|bannerId|interstitialId", "cache"}));
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre(HasSubstr("absent")));

    // Asks the same loader for both names, since a second load() would build a new loader and make
    // the comparison meaningless.
    const AdNetworkAdapter* shared = &load("chartboost");
    EXPECT_EQ(loader->getInstance("chartboost-2"), shared);
}

TEST_F(Adapters, ARepeatedReportMakesTheEarlierAdStale) {
    FakeAdNetwork& plugin = kit("WFNSmaato");
    int closes = 0;
    AdNetworkAdapter& adapter = started("smaato", {.interstitialClosed = [&] { ++closes; }});
    adapter.prepareInterstitial("A", [](const Ad&) { FAIL() << "replaced by the later request"; });
    adapter.prepareInterstitial("A", keep());
    // Three reports to one request give three answers. The second report makes answers[0] stale,
    // while the failure that comes third leaves answers[1] fit to show.
    for (const bool loaded : {true, true, false}) plugin.interstitialLoaded(loaded, "");
    // Discards the calls made so far, so the checks below see only what displaying adds.
    plugin.take();

    adapter.displayInterstitial(answers.at(0), "A");
    EXPECT_THAT(plugin.take(), IsEmpty());
    // An ad can be shown once: the second attempt with the same object adds no "show".
    for (int twice = 0; twice < 2; ++twice) adapter.displayInterstitial(answers.at(1), "A");
    EXPECT_EQ(plugin.take(), Calls{"show"});

    plugin.interstitialClosed();
    // Once the loader is gone, the kit's late reports must reach nobody, so closes stays at 1 and
    // answers at 3.
    loader.reset();
    plugin.interstitialClosed();
    plugin.interstitialLoaded(true, "");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(Adapters, PlacementsArePreparedApartAndAnUnknownOneIsDropped) {
    FakeAdNetwork& plugin = kit("WFNPlayhaven");
    start({network("playhaven", {"interstitial"})}, R"({"GameOver": {}, "Home": {}})");
    advance(16s);
    // Asked for before anything has loaded, so the request has to wait. Reports for an unknown
    // placement or for "gameover" must not set it off; only the "home" report further down does.
    ads().showInterstitial("Home");
    plugin.interstitialLoaded(true, "unknown");
    plugin.interstitialLoaded(false, "unknown");
    plugin.interstitialLoaded(true, "gameover");
    advance(1s);
    // Placement names reach the kit in lower case, so "GameOver" is cached, reported and shown as
    // "gameover".
    EXPECT_EQ(plugin.take(), (Calls{"init|appToken|appSecret", "cache|gameover", "cache|home"}));

    plugin.interstitialLoaded(true, "home");
    step(2);
    plugin.interstitialClosed();
    ads().showInterstitial("GameOver");
    EXPECT_EQ(plugin.take(), (Calls{"show|home", "show|gameover"}));
}

TEST_F(Adapters, TheBackKeyIsKeptFromTheGameWhileTheirAdIsUp) {
    // The last field counts the back presses that reach the game while the ad is up: 0 if the
    // adapter holds the key, 1 if it does not. For mobilecore this depends on the platform.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"mobilecore", "WFNMobileCore", "Android", 0},
        {"mobilecore", "WFNMobileCore", "iPhone OS", 1},
        {"chartboost", "WFNChartboost", "iPhone OS", 0},
        {"applovin", "WFNAppLovin", "Android", 1},
    };
    for (const auto& [name, pluginName, platform, reachesGame] : cases) {
        SCOPED_TRACE(std::string(name) + platform);
        poseAs(platform);
        FakeAdNetwork& plugin = kit(pluginName);
        // Makes the kit answer inside prepareInterstitial(), so answers.back() is this case's ad
        // by the time it is displayed.
        plugin.answerAtOnce = true;
        int presses = 0;
        context().backKey.insertBackKeyListener(ads(), [&] { ++presses; });
        AdNetworkAdapter& adapter = started(name, {.interstitialClosed = [] {}});
        adapter.prepareInterstitial("A", keep());
        adapter.displayInterstitial(answers.back(), "A");
        pressKey("back");
        EXPECT_EQ(presses, reachesGame);
        plugin.interstitialClosed();
        step();
        pressKey("back");
        // After the close and one step the key goes back to the game, so the total rises by one in
        // each case: 0 to 1, or 1 to 2.
        EXPECT_EQ(presses, reachesGame + 1);
    }
}

// Sets up debug mode, where dummy ads stand in for the network although applovin is configured
// with a large weight. The real kit is there to show that it stays unused.
class DebugAds : public AdsTest {
protected:
    // Can be called again within a test to restart with changed device or config values, as the
    // simulator test does.
    void startDebug() {
        config.core.configWF.debug = true;
        config.ads->makerUrl = "https://maker.test";
        start({network("applovin", {"banner", "interstitial"}, {{"weight", 1000}})}, R"({"A": {"networks": []}})",
              R"({"debug": true})");
        advance(3s);
        // Covers the stage beneath the ads and notes any touch that gets through to the game.
        auto& game = stage().add<engine::Rect>(engine::Size{2000, 2000});
        game.on(engine::kTouch, game, [this] { return isGameTouched = true; });
    }
    // Lies 22 units in from the right edge and 22 down from the top, as y grows downwards.
    Vec2 closeButton() { return {context().screen.screenRight - 22, context().screen.screenTop + 22}; }

    FakeAdNetwork& real = kit("WFNAppLovin");
    bool isGameTouched = false;
};

// The countdown is five seconds, so after three the text says 2. Leaving with the back key then
// yields false, and the time that passes afterwards does not turn it into a reward. The second
// video is closed at 5.1 seconds and yields true.
TEST_F(DebugAds, TheVideoSwallowsTouchesAndPaysOnlyAfterItsCountdown) {
    startDebug();
    showVideo();
    tap({20, 160});
    advance(3s);
    tap({240, 250});
    snapshot("debug-video");
    EXPECT_THAT(shownTexts(), Contains("2 seconds left for reward"));
    pressKey("back");
    advance(3s);

    showVideo();
    advance(5100ms);
    tap(closeButton());
    step();
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_FALSE(isGameTouched);
    EXPECT_THAT(real.take(), IsEmpty());
}

TEST_F(DebugAds, ATouchFollowsTheInterstitialExceptOnTheSimulator) {
    startDebug();
    // A reference to a running count, so later checks read the current value without asking again.
    const int& closed = count(kWFInterstitialClosedEvent);
    // This finger goes down before the ad appears, so lifting it must not count as a touch on the
    // ad. Only the full tap that follows closes it.
    touchDown({100, 100});
    ads().showInterstitial("A");
    touchUp({100, 100});
    EXPECT_EQ(closed, 0) << "that finger was down before";
    tap({100, 100});
    EXPECT_EQ(closed, 1);

    device.deviceInfo.environment = "simulator";
    startDebug();
    ads().showInterstitial("A");
    // On the simulator this tap leaves the ad up and opens nothing. The single address checked
    // below comes from the tap made before the environment changed.
    tap({100, 100});
    snapshot("debug-interstitial");
    EXPECT_THAT(shownTexts(), Contains("Dummy Interstitial Ad\nA"));
    tap(closeButton());
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_EQ(device.openedURLs, Calls{"https://maker.test"});

    config.ads->disableDummyOnSimulator = true;
    startDebug();
    // With the dummies turned off the real kit is started at last. Its record covers all three
    // starts, so a lone "init" also proves that the first two left it alone.
    EXPECT_EQ(real.take(), Calls{"init"});
}

TEST_F(DebugAds, FollowingTheBannerSuspendsAndResumes) {
    using Type = engine::SystemEvent::Type;
    startDebug();
    std::vector<Type> events;
    const auto listener =
        runtime().events().on(engine::kSystem, [&](const engine::SystemEvent& event) { events.push_back(event.type); });
    ads().setBannerAnchorPoint(WFAds::bottomRight);
    ads().setBannerPosition({400, 300});
    ads().showBanner();
    snapshot("debug-banner");
    // The bottom right corner is anchored at (400, 300), so a 320x50 banner starts at 400 - 320 =
    // 80 and 300 - 50 = 250. The tap at (90, 260) falls just inside.
    EXPECT_EQ(runtime().overlayLayer().contentBounds(), (engine::Bounds{80, 250, 400, 300}));

    tap({90, 260});
    EXPECT_THAT(events, ElementsAre(Type::kApplicationSuspend, Type::kApplicationResume));
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_EQ(device.openedURLs, Calls{"https://maker.test"});
    EXPECT_FALSE(isGameTouched);
}

// Runs the HTML interstitial against a local server and fake web views, gathering clicks, closes
// and load results in one list so that their relative order can be checked.
class HtmlAds : public AdsTest {
protected:
    // Replaces the previous interstitial but keeps the events gathered so far, which lets one test
    // compare several runs in a single list.
    void open(const Json& params) {
        html.emplace(context());
        html->init(
            params, [this] { events.push_back("click"); }, [this] { events.push_back("close"); });
    }
    // Waits for the requests and then steps once, so the loaded or failed event is in the list
    // when this returns.
    void show() {
        html->showInterstitial("A", [this](bool loaded) { events.push_back(loaded ? "loaded" : "failed"); });
        finishRequests();
        step();
    }

    support::FakeWebViews& web = device.plugins().install(std::make_shared<support::FakeWebViews>());
    // Both replies carry the same body, so a missing page can be recognised only by its 404
    // status. The path is compared without the query, so "/ad?k%3D=..." still matches.
    support::LoopbackServer server{[](const support::LoopbackServer::Request& request) {
        return support::LoopbackServer::Reply{.status = request.path == "/ad" ? 200 : 404, .body = "<p>ad</p>"};
    }};
    std::optional<WFInterstitialHTML> html;
    Calls events;
};

TEST_F(HtmlAds, KeysAndValuesAreEncodedAndACachedPageIsNotFetchedAgain) {
    // The key and value hold characters that need encoding: "=" becomes %3D, the space +, "&" %26
    // and the newline %0D%0A. Each pair ends in "&", even the last.
    Json params{{"requestUrl", server.url("/ad")}, {"requestParams", {{"k=", "a b&c\n"}}}};
    open(params);
    html->cacheScreen("A");
    finishRequests();
    show();
    tap({context().screen.screenRight - 10, context().screen.screenTop + 10});
    EXPECT_FALSE(web.isOpen());
    show();
    EXPECT_EQ(events, (Calls{"loaded", "close", "loaded"}));

    params["requestType"] = "POST";
    open(params);
    show();
    const auto requests = server.requests();
    // One GET serves the caching and both shows, and the second request is the POST, which carries
    // the same encoded pairs in its body instead of the address.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/ad?k%3D=a+b%26c%0D%0A&");
    EXPECT_EQ(requests[1].body, "k%3D=a+b%26c%0D%0A&");
}

TEST_F(HtmlAds, ThePageLoadsOnlyItselfAndOpensOnlyWebLinks) {
    open({{"requestUrl", server.url("/ad")}});
    show();
    const engine::WebPage& page = web.pages.at(0);
    EXPECT_TRUE(page.isUntrusted);
    EXPECT_EQ(runtime().files().read(page.url, *page.baseDirectory), "<p>ad</p>");
    // The page's own file is the one address the view may load. The others are refused, and of
    // these only the https link is passed on to the device.
    EXPECT_TRUE(web.navigate({"file://" + runtime().files().resolve(page.url, *page.baseDirectory)}));
    for (const char* address : {"file:///etc/passwd", "tel:123", "bunwick://open", "nonsense"}) {
        EXPECT_FALSE(web.navigate({address})) << address;
    }
    advance(1s);
    EXPECT_FALSE(web.navigate({"https://shop.test/x"}));
    step();
    EXPECT_EQ(device.openedURLs, Calls{"https://shop.test/x"});

    show();
    web.navigate({.errorCode = engine::UrlRequest::kNotShown});
    step();
    // Following the link is reported as a click without a close, whereas a page that could not be
    // shown is reported as a close.
    EXPECT_EQ(events, (Calls{"loaded", "click", "loaded", "close"}));
}

TEST_F(HtmlAds, APageThatDidNotComeOrCouldNotBeWrittenIsAFailure) {
    for (const std::string& url : {std::string(), server.url("/missing")}) {
        open({{"requestUrl", url}});
        show();
    }
    open({{"requestUrl", server.url("/ad")}});
    // A directory now occupies the path where the page is to be written, so the write fails even
    // though the server delivers the page.
    std::filesystem::create_directory(
        runtime().files().resolve("interstitialHTML.html", engine::Directory::kTemporary));
    html->cacheScreen("A");
    finishRequests();
    show();
    // One failure for each show(); the caching that fails beforehand adds no event of its own.
    EXPECT_EQ(events, Calls(3, "failed"));
    EXPECT_THAT(web.pages, IsEmpty());
}

using OlderInterface = AdsTest;

TEST_F(OlderInterface, TheOverlayOffersTheProductUntilItIsOwnedAndClosesOnAnyOutcome) {
    config.products = [](const Context&) {
        return WFProductsConfig{{.name = "removeAds", .productId = "id", .purchaseCredits = {{"noAds", 1}}}};
    };
    Calls calls;
    const WFAdsOverlay::Hooks hooks{[&] { calls.push_back("show"); }, [&] { calls.push_back("hide"); }};
    engine::Scenes& scenes = context().runtime.scenes();
    scenes.registerScene("overlay", [&](const auto*) { return std::make_shared<WFAdsOverlay>(context(), hooks); });
    // An outcome may come from inside the call that buys.
    const auto refusal = context().notifications.registerListener(
        kNotificationWillBuyIAP, context().notifications.signal(kNotificationDidNotBuy));

    // The first round has the product on offer and so two buttons. Granting the noAds credit at
    // the end of that round leaves one button for the second.
    for (const std::size_t buttonCount : {2, 1}) {
        scenes.showOverlay("overlay");
        step();
        if (buttonCount == 2) snapshot("ads-overlay");
        ASSERT_EQ(findAll<Button>().size(), buttonCount);
        tap(*findAll<Button>().back());
        // Takes the list and empties it in one step, so each round checks only its own show and
        // hide.
        EXPECT_EQ(std::exchange(calls, {}), (Calls{"show", "hide"}));
        EXPECT_THAT(findAll<WFAdsOverlay>(), IsEmpty());
        advance(1s);
        while (runtime().dialogs().currentAlert()) answerAlert("OK");
        context().credits.setCredits("noAds", 1);
    }
}

TEST_F(OlderInterface, TheNativeNetworkStartsOnceAndHearsOnlyOfInterstitials) {
    // Records the app id, cache and show calls, and keeps the load callback so that the test can
    // fire it. The two empty methods leave no trace in the list.
    struct Kit final : engine::LeadboltNetwork {
        Calls calls;
        std::function<void(bool, const std::string&)> loaded;
        void init(const std::string& appId) override { calls.push_back(appId); }
        void registerAdsLoadedCallback(decltype(loaded) report) override { loaded = report; }
        void registerFakeSuspend(std::function<void()>) override {}
        void showInterstitial() override { calls.push_back("show"); }
        void interstitialEnabled(bool) override {}
        void cacheInterstitial() override { calls.push_back("cache"); }
    };
    Kit& plugin = device.plugins().install(std::make_shared<Kit>());
    EXPECT_THROW(WFLeadbolt(context()).init({}, {}, {}), engine::Error);

    WFLeadbolt adapter(context());
    // The second init must be ignored: only "first" appears among the calls.
    for (const char* appId : {"first", "second"}) adapter.init(Json{{"appId", appId}}, {}, {});
    adapter.cacheScreen("A");
    std::vector<bool> answers;
    adapter.showInterstitial("A", [&](bool loaded) { answers.push_back(loaded); });
    // A banner report must not answer the waiting interstitial request; otherwise answers would
    // begin with false. Calling loaded relies on init() having registered the callback, as an
    // empty std::function throws.
    plugin.loaded(false, "banner");
    plugin.loaded(true, "interstitial");
    EXPECT_EQ(plugin.calls, (Calls{"first", "cache", "show"}));
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace wfkit
