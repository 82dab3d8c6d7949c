/*
 * Follows advertising from the downloaded document to the calls that reach the networks. The
 * document decides which networks are set up and in what order they are tried; interstitials,
 * videos and banners then go through their own rounds of requests, time limits and fallbacks.
 * Scripted kits record the calls made to them and answer when a test says so, or at once if
 * answerAtOnce is set. Counters and kits must be in place before the event that they are to
 * observe, and time moves just through advance() and step().
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "support/engine/RecordingTracker.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/WFAds/AdsTest.h"
#include "wfkit/WFAds/WFNetworkLoader.h"
#include "wfkit/WFAds/WFNetworkOrdering.h"

namespace wfkit {
namespace {

const Calls kBanner{"banner"}, kInterstitial{"interstitial"}, kVideo{"incentivizedInterstitial"};

using Document = AdsTest;

TEST_F(Document, WithoutOneEveryRequestIsRefusedAtOnce) {
    FakeAdNetwork& network = kit("WFNAppLovin");
    const std::string good = R"({"networks": [{"name": "applovin", "enabled": true, "type": ["interstitial"]}],
                                 "types": {"interstitials": {"A": {}}}})";
    // The first reply carries a valid document, so the status alone makes it fail. The last is
    // valid JSON too, but an array where an object is expected.
    const std::pair<support::LoopbackServer::Reply, const char*> cases[] = {
        {{.status = 500, .body = good}, "Download of ads information failed"},
        {{.body = ""}, "Download of ads information failed"},
        {{.body = "{"}, "invalid json"},
        {{.body = "[" + good + "]"}, "invalid json"},
    };
    for (const auto& [reply, message] : cases) {
        device.printed.clear();
        serve(reply);
        EXPECT_EQ(device.timesPrinted(message), 1) << reply.body;
        EXPECT_FALSE(ads().showInterstitialIfNoCredits("A"));
        EXPECT_FALSE(ads().hasIncentivizedOfferAvailable() || ads().hasMoreGamesNetwork());
        // The request is dropped without calling back, not even with false, as the empty rewards
        // show after the loop.
        showVideo();
        advance(1s);
    }
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_THAT(network.take(), IsEmpty());

    // The same document with a good status works, so the refusals above were due to the replies
    // and not to its content.
    serve({.body = good});
    EXPECT_TRUE(ads().showInterstitialIfNoCredits("A"));
}

TEST_F(Document, AFileThatIsNoDocumentIsAFailedDownload) {
    kit("WFNAppLovin");
    const std::string folder = device.paths.temporary + "/";
    std::ofstream(folder + "ads.json")
        << R"({"networks": [{"name": "applovin", "enabled": true, "type": ["interstitial"]}],
                                             "types": {"interstitials": {"A": {}}}})";
    // Opening a pipe for reading blocks while nobody writes to it, and /dev/zero never ends.
    // Booting must get past both and report a failed download. The regular file comes last and
    // shows that a file address works as such.
    ASSERT_EQ(::mkfifo((folder + "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder + "endless");
    for (const std::string name : {"fifo", "endless", "ads.json"}) {
        device.printed.clear();
        quit();
        config.ads->url.android = "file:" + folder + name;
        boot();
        step();
        EXPECT_EQ(device.timesPrinted("Download of ads information failed"), name == "ads.json" ? 0 : 1) << name;
    }
    EXPECT_TRUE(ads().showInterstitialIfNoCredits("A"));
}

TEST_F(Document, WrongTypesTakeTheirDefaultsAndABrokenNetworkIsLeftOut) {
    FakeAdNetwork &good = kit("WFNAppLovin"), &off = kit("WFNInMobi"), &broken = kit("WFNChartboost");
    good.answerAtOnce = true;
    // The entries before applovin fall out one by one: a number, an object without a name, a text
    // for enabled, a text for type, a video entry for InMobi, and a Chartboost entry with just one
    // of its ids.
    start({7, Json{{"type", kInterstitial}}, network("inmobi", kInterstitial, {{"enabled", "yes"}}),
           network("inmobi", {}, {{"type", "interstitial"}}), network("inmobi", kVideo),
           network("chartboost", kInterstitial, {{"networkParams", {{"appId", "a-secret"}}}}),
           network("applovin", kInterstitial, {{"weight", "x"}, {"interstitialBackfillPriority", {1}}})},
          R"({"A": {"prob": "0", "networks": 3, "initialLoadPriority": "-1"}})",
          R"({"debug": true, "interstitial": {"showAfterCalls": "9"}})");

    EXPECT_TRUE(ads().showInterstitial("A"));
    EXPECT_EQ(good.take(), (Calls{"init", "cache", "show"}));
    EXPECT_TRUE(off.take().empty() && broken.take().empty());
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre("WFChartboost - missing app info"));
    EXPECT_EQ(device.timesPrinted("Network 'chartboost': Couldn't load module"), 1);
    EXPECT_EQ(device.timesPrinted("a-secret"), 0);
}

TEST_F(Document, TheNoAdsCreditEndsBannersAndInterstitialsButNotVideos) {
    FakeAdNetwork& all = kit("WFNAppLovin");
    all.answerAtOnce = true;
    const Json entry = network("applovin", {"banner", "interstitial", "incentivizedInterstitial"}, {{"weight", 1}});
    start({entry}, R"({"A": {}})");
    EXPECT_EQ(all.take(), (Calls{"init", "cache", "cacheVideo"}));

    // Gained while the library runs, the credit stops banners and interstitials on their next
    // request.
    context().credits.setCredits("noAds", 1);
    ads().showBannerIfNoCredits();
    EXPECT_FALSE(ads().showInterstitialIfNoCredits("A"));
    EXPECT_THAT(all.take(), IsEmpty());

    // The credit is saved, so after this start the interstitial is not even cached. The video
    // still is, and the plain show calls reach no network either.
    start({entry}, R"({"A": {}})");
    ads().showBanner();
    ads().showInterstitial("A");
    advance(1s);
    EXPECT_EQ(all.take(), (Calls{"init", "cacheVideo"}));
    EXPECT_TRUE(ads().hasIncentivizedOfferAvailable());
}

using Ordering = AdsTest;

TEST_F(Ordering, TheFirstIsDrawnByWeightAndTheRestFollowByPriority) {
    constexpr AdKind kKind = AdKind::kInterstitial;
    // Weight and priority of A to E. A is drawn first in 60 of 100 cases, B in 30 and E in 10. The
    // others follow by rising priority, B, A, C, and a priority of 0 keeps a network out of that
    // part. So E appears just when it is drawn, and D, with 0 for both, not at all.
    const NetworkConfiguration numbers[] = {{60, 2}, {30, 1}, {0, 3}, {0, 0}, {10, 0}};
    AdNetworkAdapter adapters[5];
    NetworkList networks;
    for (std::size_t i = 0; i < 5; ++i) {
        adapters[i].name = std::string(1, "ABCDE"[i]);
        adapters[i].addConfiguration(kKind, numbers[i]);
        // For this screen all weights are 0, so nothing is drawn and the priorities alone give
        // BAC.
        adapters[i].addExtraConfiguration(kKind, "unweighted", {.weight = 0});
        networks.push_back(&adapters[i]);
    }
    const auto draw = [&](const std::string& screen) {
        WFNetworkOrdering ordering(runtime().random(), kKind, screen, networks);
        std::map<std::string, int> orders;
        for (int i = 0; i < 1000; ++i) {
            std::string order;
            for (const AdNetworkAdapter* network : ordering.generateNewOrderedNetworkList()) order += network->name;
            ++orders[order];
        }
        return orders;
    };
    const auto about = [](const char* order, int times) {
        // For 1000 draws the spread of the largest group is about 15, so a margin of 50 is more
        // than three times that.
        return testing::Pair(order, testing::AllOf(testing::Gt(times - 50), testing::Lt(times + 50)));
    };
    EXPECT_THAT(draw("any"), ElementsAre(about("ABC", 600), about("BAC", 300), about("EBAC", 100)));
    EXPECT_THAT(draw("unweighted"), ElementsAre(about("BAC", 1000)));
}

// A known name may be followed by a hyphen and one number, which lets a document list one network
// several times. A missing hyphen, a missing number, a second number or an unknown name is
// refused.
TEST_F(Ordering, OneNumberMayFollowAName) {
    for (const char* name : {"mopub", "mopub-7", "adx-12", "dummyBanner-1"}) {
        EXPECT_TRUE(WFNetworkLoader::serves(name, AdKind::kBanner)) << name;
    }
    for (const char* name : {"", "7", "-7", "foo-3", "adx-", "adx1", "adx-1-2", "leadbolt"}) {
        EXPECT_FALSE(WFNetworkLoader::networkExists(name)) << name;
    }
}

class Interstitials : public AdsTest {
protected:
    /// They are tried in this order.
    void startAll(std::string_view screens, std::string_view configs = "{}") {
        // AppLovin has the one weight and is drawn first. InMobi follows on its default priority,
        // ahead of StartApp with 2. The order of the entries in the document plays no part.
        start({network("startapp", kInterstitial, {{"interstitialBackfillPriority", 2}}),
               network("inmobi", kInterstitial), network("applovin", kInterstitial, {{"weight", 1}})},
              screens, configs);
    }
    // Time has to pass after the close before the next request, as the follow-up work is not done
    // inside the report.
    void closeAd() {
        a.interstitialClosed();
        advance(200ms);
    }

    FakeAdNetwork &a = kit("WFNAppLovin"), &b = kit("WFNInMobi"), &c = kit("WFNStartApp");
};

TEST_F(Interstitials, ASlowNetworkGetsACompanionAndAFailingOneHandsOverAtOnce) {
    startAll(R"({"A": {}})");
    EXPECT_TRUE(ads().showInterstitial("A"));
    advance(4900ms);
    // The first network has been silent for 4.9 s and is still alone. By 6 s the second has been
    // asked beside it. When that one fails, the third is asked in the next step, without another
    // delay.
    EXPECT_EQ(a.count("cache") + b.count("cache"), 1);
    advance(1100ms);
    EXPECT_EQ(b.count("cache") + c.count("cache"), 1);
    b.interstitialLoaded(false, "");
    step();
    EXPECT_EQ(c.count("cache"), 1);

    // Registered after startAll, because the counters are tied to the running library and end with
    // it.
    const int &blocked = count(kWFWillBlockUI), &closed = count(kWFInterstitialClosedEvent);
    a.interstitialLoaded(true, "");
    step(2);
    EXPECT_EQ(a.count("show"), 1);
    EXPECT_FALSE(ads().showInterstitial("A"));
    advance(1s);
    EXPECT_EQ(a.count("cache"), 1) << "nothing is prepared behind an advertisement";

    // This answer arrives while another advertisement is on screen. It must not be shown then, but
    // it serves the next request without being loaded again.
    c.interstitialLoaded(true, "");
    closeAd();
    EXPECT_EQ(a.count("cache"), 2);
    EXPECT_EQ(c.count("show"), 0);
    EXPECT_TRUE(ads().showInterstitial("A"));
    EXPECT_EQ(c.count("show"), 1) << "the late one was kept";
    EXPECT_EQ(std::pair(blocked, closed), std::pair(2, 1));
}

TEST_F(Interstitials, ASilentNetworkFailsAtItsLimitAndItsLateAdWaitsForTheNextRequest) {
    // The priorities give the order in which screens are prepared, the lower first: B, then A. C
    // has -1 and is not prepared in advance at all, so StartApp is never asked.
    startAll(R"({"A": {"networks": ["inmobi"], "initialLoadPriority": 2},
                 "B": {"networks": ["applovin"], "initialLoadPriority": 1},
                 "C": {"networks": ["startapp"], "initialLoadPriority": -1}})");
    ads().showInterstitial("B");
    advance(14900ms);
    EXPECT_EQ(b.count("cache"), 0) << "one screen at a time, by priority";
    // Between 14.9 and 15.1 s the silent network is given up, which frees the turn for screen A
    // and also ends the pending show of B.
    advance(200ms);
    EXPECT_EQ(b.count("cache"), 1);

    // The late advertisement is kept but does not pop up by itself a minute later; the next
    // request for B shows it at once.
    a.interstitialLoaded(true, "");
    advance(1min);
    EXPECT_EQ(a.count("show") + c.count("cache"), 0);
    EXPECT_TRUE(ads().showInterstitial("B"));
    EXPECT_EQ(a.count("show"), 1);
}

TEST_F(Interstitials, APendingShowCanBeWithdrawnAndASharedAdServesOnce) {
    // Screen C names the same network but sets weight and priority to 0, which leaves it with no
    // network to use.
    startAll(R"({"A": {}, "B": {}, "C": {"networks": [{"name": "applovin", "interstitialWeight": 0,
                                                       "interstitialBackfillPriority": 0}]}})");
    ads().showInterstitial("A");
    ads().ignorePendingInterstitial();
    a.interstitialLoaded(true, "");
    advance(1s);
    EXPECT_EQ(a.count("show"), 0);
    // A and B draw on the same loaded advertisement, so they must agree, and showing it for B
    // takes it from A as well.
    EXPECT_EQ(ads().hasInterstitialReadyForScreen("A"), ads().hasInterstitialReadyForScreen("B"));
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("C"));

    EXPECT_TRUE(ads().showInterstitial("B"));
    EXPECT_EQ(a.count("show"), 1);
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("A"));
}

TEST_F(Interstitials, TheFirstRequestsOfADeviceAreSkippedAndTheRefusedOnesCount) {
    a.answerAtOnce = true;
    // Refused because there is no document yet, but counted all the same. The count outlives the
    // restarts: this is the first request, the two after the starts are the second and third, and
    // the fourth is shown.
    EXPECT_FALSE(ads().showInterstitial("A"));
    const char* configs = R"({"interstitial": {"showAfterCalls": 3}})";
    startAll(R"({"A": {}})", configs);
    EXPECT_FALSE(ads().showInterstitial("A"));
    startAll(R"({"A": {}})", configs);
    EXPECT_FALSE(ads().showInterstitial("A"));
    EXPECT_TRUE(ads().showInterstitial("A"));
}

TEST_F(Interstitials, TheCutOffRunsFromTheLastRequestThatPassedIt) {
    a.answerAtOnce = true;
    startAll(R"({"A": {}, "Free": {"ignoreCutOff": true}})", R"({"interstitial": {"cutOffTimer": 60}})");
    // Counted from the start, the requests come at about 1, 51, 61, 91, 131 and 151 s. The refused
    // one at 51 does not restart the 60 s. "Free" ignores the limit at 91 but does restart it,
    // which is why 131 is refused and 151 passes, 60 s later. That makes four shows.
    const std::tuple<engine::Millis, const char*, bool> requests[] = {
        {1s, "A", true}, {50s, "A", false}, {10s, "A", true}, {30s, "Free", true}, {40s, "A", false}, {20s, "A", true}};
    for (const auto& [wait, screen, isShown] : requests) {
        advance(wait);
        EXPECT_EQ(ads().showInterstitial(screen), isShown) << screen << " at " << runtime().now().count();
        closeAd();
    }
    EXPECT_EQ(a.count("show"), 4);
}

TEST_F(Interstitials, TheProbabilityThinsThemOutAndZeroShowsNone) {
    a.answerAtOnce = true;
    startAll(R"({"Half": {"prob": 0.5}, "Never": {"prob": 0, "networks": ["applovin"]}, "Late": {}})");
    const auto timesShown = [this](const char* screen) {
        a.take();
        for (int i = 0; i < 200; ++i) {
            ads().showInterstitial(screen);
            closeAd();
        }
        return static_cast<double>(a.count("show"));
    };
    // 200 requests at a probability of 0.5 give about 100. A screen that the document does not
    // list is shown about 60 times, roughly three in ten.
    EXPECT_NEAR(timesShown("Half"), 100, 20);
    EXPECT_NEAR(timesShown("Unlisted"), 60, 20);
    EXPECT_EQ(timesShown("Never"), 0);

    // Now the network holds one that no cache knows of.
    ads().showInterstitial("Late");
    a.interstitialLoaded(true, "");
    advance(20s);
    a.take();
    EXPECT_FALSE(ads().showInterstitial("Never"));
    EXPECT_THAT(a.take(), IsEmpty());
}

TEST_F(Interstitials, AMissingCloseAndALongSuspensionAreRepaired) {
    a.answerAtOnce = true;
    startAll(R"({"A": {}})");
    const int& closed = count(kWFInterstitialClosedEvent);
    // Only the wall clock moves while the library is suspended, so the length of the absence has
    // to be taken from it and not from the running time.
    const auto stayAway = [this](engine::Seconds time) {
        suspend();
        device.epochSeconds += time.count();
        resume();
    };
    ads().showInterstitial("A");
    // No close is reported for the first advertisement. It blocks the next one for about 15 s and
    // is then taken as gone.
    advance(14900ms);
    EXPECT_FALSE(ads().showInterstitial("A"));
    advance(200ms);
    EXPECT_TRUE(ads().showInterstitial("A"));
    advance(1s);

    // Coming back after 30 s still leaves the advertisement open, while 31 s count as closed.
    stayAway(30s);
    EXPECT_EQ(closed, 0);
    stayAway(31s);
    EXPECT_EQ(closed, 1);

    advance(1s);
    // The kit now says that it has nothing, yet after 8 h the cached advertisement still counts as
    // ready. One second more and it is dropped, and the next step loads a new one.
    a.isReady = false;
    stayAway(8h);
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("A"));
    stayAway(8h + 1s);
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("A"));
    step();
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("A"));
}

using Videos = AdsTest;

TEST_F(Videos, AWatchedVideoIsRewardedAndCountedOnceAndTheNextIsPrepared) {
    auto& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    config.analytics.propertyId = {.android = "id"};
    FakeAdNetwork& a = kit("WFNAppLovin");
    start({network("applovin", kVideo)});
    const int &loaded = count(kWFAdsIncentivizedInterstitialLoaded), &started = count(kWFAdsWillStartVideo),
              &stopped = count(kWFAdsDidStopVideo);

    // No video is loaded yet, so this request reaches no network and calls nobody back.
    showVideo();
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
    advance(1s);
    EXPECT_EQ(a.take(), (Calls{"init", "cacheVideo"}));
    a.videoLoaded(true);
    // An unknown type must leave the callback alone, even though a video is ready.
    ads().showIncentivizedOffer([](bool) { FAIL(); }, "another type");
    tracker.take();

    showVideo({.reward = "coins"});
    a.videoStarted();
    EXPECT_EQ(std::tuple(loaded, started, stopped), std::tuple(1, 1, 0));
    a.videoStopped();
    a.videoClosed(true);
    // A repeated close must not reward twice. The second video is closed as not completed, so it
    // gives false and no event, and the log holds just the first.
    a.videoClosed(true);
    a.answerAtOnce = true;
    step(2);
    showVideo();
    a.videoClosed(false);

    EXPECT_EQ(stopped, 1);
    EXPECT_THAT(rewards, ElementsAre(true, false));
    EXPECT_EQ(a.take(), (Calls{"showVideo", "cacheVideo", "showVideo"}));
    EXPECT_EQ(tracker.take(), Calls{"event|WF-Ads|Watched video ad|Reward : coins|-"});
}

TEST_F(Videos, NetworksAreTriedInTurnWithinTheirTimeLimits) {
    FakeAdNetwork &a = kit("WFNChartboost"), &b = kit("WFNAppLovin");
    // Chartboost has the weight and is asked first. AppLovin gets its turn after about 120 s of
    // silence.
    start({network("applovin", kVideo), network("chartboost", kVideo, {{"incentivizedInterstitialWeight", 1}})});
    advance(119s);
    EXPECT_EQ(b.count("cacheVideo"), 0);
    advance(2s);
    EXPECT_EQ(b.count("cacheVideo"), 1);

    advance(238s);
    // At 359 s the round is still running, so this question must not begin another. Otherwise
    // Chartboost would be asked a second time before 361 s.
    ads().hasIncentivizedOfferAvailable();
    advance(2s);
    EXPECT_EQ(a.count("cacheVideo"), 1) << "the preparation was still under way";
    b.videoLoaded(true);
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable()) << "too late for its attempt";
    step();
    // The new round begins with Chartboost, which fails. AppLovin still holds the video that came
    // too late, so it is used without another cacheVideo.
    a.videoLoaded(false);
    step();
    EXPECT_TRUE(ads().hasIncentivizedOfferAvailable());
    EXPECT_EQ(b.count("cacheVideo"), 1);
}

TEST_F(Videos, OnlyOneFullScreenAdIsUpAtATime) {
    FakeAdNetwork& a = kit("WFNAppLovin");
    start({network("applovin", {"interstitial", "incentivizedInterstitial"})}, R"({"A": {}})");
    a.videoLoaded(true);
    ads().showInterstitial("A");
    // The interstitial is merely pending here, so the video goes first. The interstitial that
    // loads behind it must not be shown on top.
    showVideo();
    a.interstitialLoaded(true, "");
    showVideo();
    EXPECT_THAT(rewards, IsEmpty());
    advance(59s);
    EXPECT_FALSE(ads().showInterstitial("A"));
    EXPECT_EQ(a.count("show"), 0);

    advance(2s);
    EXPECT_TRUE(ads().showInterstitial("A")) << "a video that never closes is given up";
    // The interstitial is up now, so this request shows no video. Three requests in total end in
    // one showVideo and two callbacks, both false.
    showVideo();
    step();
    EXPECT_THAT(rewards, ElementsAre(false, false));
    EXPECT_EQ(a.count("showVideo"), 1);
}

TEST_F(Videos, OneVideoServesAsInterstitialOrForARewardWhicheverComesFirst) {
    FakeAdNetwork& shared = kit("WFNVungle");
    start({network("vungle", {"interstitial", "incentivizedInterstitial"})}, R"({"A": {}})");
    advance(1s);
    // The network reports nothing ready, but the cached state still counts until the video is used
    // for one of the two purposes. Showing it for a reward therefore takes it from the
    // interstitials, and further down the other way round.
    shared.isReady = false;
    ASSERT_TRUE(ads().hasInterstitialReadyForScreen("A"));
    showVideo();
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("A"));
    shared.isReady = true;
    shared.videoClosed(true);
    advance(1s);

    ASSERT_TRUE(ads().hasIncentivizedOfferAvailable());
    ads().showInterstitial("A");
    shared.isReady = false;
    shared.interstitialClosed();
    showVideo();
    step();
    EXPECT_THAT(rewards, ElementsAre(true, false));
    EXPECT_EQ(shared.take(), (Calls{"init|appId", "showVideo", "show|A"}));
}

class Banners : public AdsTest {
protected:
    /// The first is always drawn.
    void startBoth(std::string_view configs = "{}") {
        // The number belongs to the entry, while the kit is that of MoPub. It has the one weight
        // and is drawn first, and AppLovin is the fallback.
        start({network("mopub-7", kBanner, {{"bannerWeight", 1}}),
               network("applovin", kBanner, {{"bannerBackfillPriority", 2}})},
              "null", configs);
        a.take();
        b.take();
        ads().showBanner();
    }
    static long requestsIn(const Calls& calls) {
        return std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("showBanner"); });
    }

    FakeAdNetwork &a = kit("WFNMoPub"), &b = kit("WFNAppLovin");
    // The recorded call carries more than its name, so it is matched by a part of it.
    const testing::Matcher<std::string> kShown = HasSubstr("showBanner");
};

TEST_F(Banners, ANumberedNetworksBannerCyclesUntilItIsTouchedOrHidden) {
    a.answerAtOnce = true;
    startBoth(R"({"banner": {"cyclingPeriod": 20}})");
    // A second request while a banner is up must not load another: one call is recorded until the
    // period of 20 s is over.
    ads().showBanner();
    advance(19s);
    EXPECT_THAT(a.take(), ElementsAre(kShown));
    advance(2s);
    EXPECT_THAT(a.take(), ElementsAre("hideBanner", kShown));

    const int& blocked = count(kWFWillBlockUI);
    // Touching the banner takes it down and ends the cycle. Neither a minute, three periods long,
    // nor a suspension brings it back.
    a.blockInterface();
    advance(1min);
    suspend();
    resume();
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(a.take(), Calls{"hideBanner"});
    EXPECT_THAT(b.take(), IsEmpty());
}

TEST_F(Banners, AChainOfFailuresEnds) {
    // False makes the kits refuse at once, while leaving it unset keeps them silent. The chain
    // stops after three requests, two to the first network and one to the second.
    a.answerAtOnce = b.answerAtOnce = false;
    startBoth();
    advance(2min);
    EXPECT_EQ(requestsIn(a.take()), 2);
    EXPECT_EQ(requestsIn(b.take()), 1);
}

TEST_F(Banners, AStaleReportNeitherStopsTheLiveRequestsTimeLimitNorHidesItsBanner) {
    startBoth(R"({"banner": {"cyclingPeriod": 0}})");
    advance(16s);
    EXPECT_THAT(a.take(), ElementsAre(kShown, "hideBanner"));
    // The first network was given up after about 15 s and now reports twice. Neither report may
    // touch the second network's request, whose own limit must still run out at about 30 s.
    a.bannerLoaded(true);
    a.bannerLoaded(false);
    advance(13s);
    EXPECT_THAT(b.take(), ElementsAre(kShown));
    EXPECT_EQ(device.timesPrinted("(late response)"), 1);

    advance(2s);
    a.bannerLoaded(true);
    // Now the roles are reversed: the first network's banner is up, and a late failure of the
    // second must not take it down.
    b.bannerLoaded(false);
    advance(2min);
    EXPECT_EQ(b.take(), Calls{"hideBanner"});
    EXPECT_THAT(a.take(), ElementsAre(kShown));
}

TEST_F(Banners, AMoveWaitsForTheRequestThatIsOutAndAHideForgetsIt) {
    startBoth();
    const Calls first = a.take();
    // The request is still out, so the move hides the banner and waits. The answer then leads to a
    // hide and a new request, which differs from the first by its position.
    ads().setBannerPosition({100, 50});
    EXPECT_EQ(a.take(), Calls{"hideBanner"});
    a.bannerLoaded(true);
    EXPECT_THAT(a.take(), ElementsAre("hideBanner", testing::AllOf(kShown, testing::Ne(first.at(0)))));

    ads().setBannerPosition({0, 0});
    // Hiding cancels the move that was waiting, so the answer that follows must not start a new
    // request.
    ads().hideBanner();
    a.bannerLoaded(false);
    advance(1min);
    EXPECT_EQ(requestsIn(a.take()) + requestsIn(b.take()), 0);
}

using Wall = AdsTest;

TEST_F(Wall, StandsInForTheMakersPageWhenItHasWeight) {
    FakeAdNetwork& wall = kit("WFNChartboost");
    // The weight of the kind goes before the general one: 0 for moreGames wins over 5, so no
    // network is left for the wall.
    start({network("chartboost", {"moreGames"}, {{"weight", 5}, {"moreGamesWeight", 0}})});
    EXPECT_FALSE(ads().hasMoreGamesNetwork());

    start({network("chartboost", {"moreGames"})}, "null", R"({"moreGames": {"cache": true, "delayCacheFor": 5000}})");
    advance(4900ms);
    // Dropping the calls at 4.9 s means that the cacheMoreGames found later was made after that,
    // in line with the delay of 5000 ms.
    wall.take();
    advance(200ms);
    const int& closed = count(kMoreGamesClosedNotification);
    context().moreGames.open();
    EXPECT_FALSE(context().moreGames.isPageOpen());
    // The open wall receives the back key. After it has closed, the second press must not reach
    // it, so a single "backKey" is recorded.
    pressKey("back");
    wall.moreGamesClosed();
    pressKey("back");
    EXPECT_EQ(wall.take(), (Calls{"cacheMoreGames", "showMoreGames", "backKey"}));
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace wfkit
