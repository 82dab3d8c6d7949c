/*
 * Drives the analytics wrapper on a simulated device and compares what reaches a recording
 * tracker, with each call written as one string of fields joined by "|". Tests set up `config` and
 * the device first, then launch, because a restart builds the context from them. `tracker.take()`
 * hands over the calls and empties the log, so an expectation covers just what happened since the
 * previous take. Sampling rates come from a scripted download that needs a few frames to arrive
 * after the start.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/device/NotificationEvent.h"
#include "engine/io/Encoding.h"
#include "support/engine/RecordingTracker.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Analytics : public support::LibraryTest {
protected:
    // The two ids differ so that a test can tell which store was chosen; the simulated device gets
    // the Android one, "UA-2".
    Analytics() { config.analytics.propertyId = {.iOS = "UA-1", .android = "UA-2"}; }

    /// Starts again, with the calls of the start itself forgotten.
    WFAnalytics& launch() {
        restart();
        tracker.take();
        return context().analytics;
    }
    // The address and the script must be in place before `launch()`. The two steps afterwards let
    // the response arrive, and the tracker calls it causes stay in the log for the caller to
    // inspect. The script copies `body` and `status`, since it can run after other code has
    // replaced the arguments.
    WFAnalytics& launchWithDocument(const std::string& body, int status = 200) {
        config.analytics.url = "https://example.test/rates.json";
        device.httpScript = [=](const engine::HttpRequest&) {
            return engine::HttpResponse{.status = status, .body = body};
        };
        WFAnalytics& analytics = launch();
        step(2);
        return analytics;
    }
    // Probes sampling by sending a view hit and looking for a trace of it. Earlier calls are
    // thrown away, so check the tracker's log before asking this.
    bool isCollecting() {
        tracker.take();
        context().analytics.sendViewHit();
        return !tracker.take().empty();
    }
    void open(const std::string& url) {
        runtime().sendSystemEvent({.type = engine::SystemEvent::Type::kApplicationOpen, .url = url});
    }

    // Installed on the device rather than in the runtime, which is why the same reference serves
    // across restarts.
    support::RecordingTracker& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
};

TEST_F(Analytics, StartsTheStoresTrackerAndWithoutAnAddressAsksForNothing) {
    boot();
    EXPECT_THAT(tracker.take(), Contains("tracker|UA-2"));
    EXPECT_EQ(runtime().http().pendingCount(), 0u);
}

// With A, B, C stacked, popping B takes it out of the middle silently. Popping C from the top then
// uncovers A, which is sent with a view. The first pop of A leaves nothing to restore, and the
// second finds no A and prints the message.
TEST_F(Analytics, PoppingRestoresTheScreenBelowOnlyFromTheTop) {
    WFAnalytics& analytics = launch();
    for (const char* name : {"A", "B", "C"}) analytics.pushScreenName(name);
    tracker.take();
    for (const char* name : {"B", "C", "A", "A"}) analytics.popScreenName(name);
    analytics.setGameLevel(2, 5);
    EXPECT_THAT(tracker.take(), ElementsAre("screen|A", "view", "screen|GameLevel-Pack2-Level5", "view"));
    EXPECT_EQ(device.timesPrinted("could not find stacked screenName A."), 1);
}

// A width of 2.5 up to 10 gives limits at 2.5, 5, 7.5 and 10. A value on a limit belongs to the
// segment above it: 2.5 falls in "2.5~5", and 10 already counts as ">10".
TEST_F(Analytics, AValueIsLabelledWithItsSegment) {
    WFAnalytics& analytics = launch();
    for (const double value : {1.0, 2.5, 9.9, 10.0}) {
        analytics.sendSegmentedValueHit("c", "a", WFAnalytics::buildSegments(2.5, 10), value);
    }
    EXPECT_THAT(tracker.take(),
                ElementsAre("event|c|a|<2.5|1", "event|c|a|2.5~5|2.5", "event|c|a|7.5~10|9.9", "event|c|a|>10|10"));
}

// A social hit is sent twice, once as a social call and once as an ordinary event. Outside the
// sample the screen name is still set on the tracker, but its view is dropped.
TEST_F(Analytics, OutsideTheSampleOnlyPurchasesAndErrorsAreSent) {
    // The take at the start removes the rate call that the downloaded document may have caused.
    const auto sendEverything = [&](WFAnalytics& analytics) {
        tracker.take();
        analytics.setScreenName("S");
        analytics.sendSocialHit("net", "share", "wall");
        analytics.sendTimingHit("load", 3, "n", "l");
        analytics.sendPurchaseHit("pack", 0.99, "USD");
        analytics.sendErrorHit("oops");
        return tracker.take();
    };
    EXPECT_THAT(sendEverything(launch()),
                ElementsAre("screen|S", "view", "social|net|share|wall", "event|WF-Social|net|share|-",
                            "timing|load|3|n|l", "purchase|pack|0.99|USD", "error|oops"));
    EXPECT_THAT(sendEverything(launchWithDocument(R"({"scriptSampleRate": {"android": 0, "iOS": 100}})")),
                ElementsAre("screen|S", "purchase|pack|0.99|USD", "error|oops"));
}

// The stored draw says "not collecting" at rate 100, an outcome a new draw at 100 could not give,
// so seeing it proves the old draw was kept. The rate 150 differs from the stored one and forces a
// new draw, which always succeeds. It is stored as 150, not cut to 100.
TEST_F(Analytics, ADrawHoldsUntilTheRateChanges) {
    context().settings.write("WFCurrentScriptSampleRate", Json{{"rate", 100}, {"collecting", false}});
    launchWithDocument("{}");
    EXPECT_FALSE(isCollecting());

    launchWithDocument(R"({"scriptSampleRate": 150})");
    EXPECT_TRUE(isCollecting());
    kill();
    EXPECT_EQ(context().settings.read("WFCurrentScriptSampleRate").json(), (Json{{"rate", 150}, {"collecting", true}}));
}

// "nativeSampleRate" wins over "sampleRate", and may be a number or an object by platform. An
// object without an "android" entry falls back to "sampleRate", and a rate that is no number ends
// as 100. A document that is not an object leaves the plugin's rate untouched. Script hits go on
// in each case.
TEST_F(Analytics, TheDocumentSetsThePluginsRateUnlessItIsOfTheWrongShape) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"nativeSampleRate": 20, "sampleRate": 30})", {"rate|20"}},
        {R"({"nativeSampleRate": {"android": 25}})", {"rate|25"}},
        {R"({"nativeSampleRate": {"iOS": 25}, "sampleRate": 30})", {"rate|30"}},
        {R"({"sampleRate": "half", "scriptSampleRate": "none"})", {"rate|100"}},
        {"[0]", {}},
        {"0", {}},
        {"<html>", {}},
    };
    for (const auto& [document, calls] : cases) {
        launchWithDocument(document);
        EXPECT_THAT(tracker.take(), ElementsAreArray(calls)) << document;
        EXPECT_TRUE(isCollecting()) << document;
    }
    // A rate of 0 would stop the hits if it were read, so collecting here shows that the body of a
    // failed response is ignored.
    launchWithDocument(R"({"scriptSampleRate": 0})", 500);
    EXPECT_TRUE(isCollecting());
    EXPECT_EQ(device.timesPrinted("WFAnalytics :: Error ::  Download of analytics information failed"), 1);
}

// The 2.7 days are cut to whole days and padded to two digits, giving "02". The second
// notification comes 200 ms after the open and has no "pretty" entry: it is reported as Unknown,
// without a day count.
TEST_F(Analytics, ANotificationReportsTheDaysSinceTheGameWasFirstLeft) {
    boot();
    suspend();
    device.epochSeconds += 2.7 * 86400;
    launch();
    open("");
    runtime().events().dispatch(engine::kNotification, {.custom = {{"pretty", "X"}}});
    advance(200ms);
    runtime().events().dispatch(engine::kNotification, {});
    EXPECT_THAT(tracker.take(), ElementsAre("event|WF-Notifications|Opened app via : X|Days Away: 02|-",
                                            "event|WF-Notifications|Opened app via : Unknown|-|-"));
}

// Four links give three events. The changed name no longer matches its digest and the "%zz" cannot
// be unescaped, so both are reported as Unknown; the link without ";" reports nothing. The name
// itself contains ";" to show that escaping keeps the payload whole.
TEST_F(Analytics, TheSenderOfALinkIsNamedOnlyWhenItsDigestHolds) {
    launch();
    Json envelope = context().dataAuth.secureData({{"appName", "Sister; App"}});
    // Captures `envelope` by reference, so the second call picks up the altered name.
    const auto link = [&] { return "bunwick://wrenfoldgames/data;" + engine::urlEscape(envelope.dump()); };
    open(link());
    envelope["contents"]["data"]["appName"] = "Impostor";
    open(link());
    open("bunwick://wrenfoldgames/data;%zz");
    open("bunwick://wrenfoldgames/data");
    EXPECT_THAT(tracker.take(), ElementsAre("event|WF-Cross Promotion|Opened app via : Sister; App|-|-",
                                            "event|WF-Cross Promotion|Opened app via : Unknown|-|-",
                                            "event|WF-Cross Promotion|Opened app via : Unknown|-|-"));
}

// Without a configuration the notification leaves no event, while the error still reaches the
// tracker and its dispatch reports it as handled.
TEST_F(Analytics, AnUnhandledErrorIsSentEvenWithoutAConfiguration) {
    config.analytics = {};
    launch();
    EXPECT_TRUE(runtime().events().dispatch(engine::kUnhandledError, {.errorMessage = "boom"}));
    runtime().events().dispatch(engine::kNotification, {});
    EXPECT_THAT(tracker.take(), ElementsAre("error|boom"));
    EXPECT_EQ(device.timesPrinted("Analytics configuration not found"), 1);
    takeUnhandledErrors();
}

// The sample rate of 0 does not silence the printing. An empty label is printed as "nil".
TEST_F(Analytics, ADebugBuildPrintsEveryHitAndSendsNone) {
    config.core.configWF.debug = true;
    launchWithDocument(R"({"scriptSampleRate": 0})").sendEventHit("Shop", "Buy", {}, 2);
    EXPECT_THAT(device.printed, Contains("WFAnalytics :: debug :: Sending event hit \tShop\tBuy\tnil\t2"));
    EXPECT_THAT(tracker.take(), IsEmpty());
}

// The simulated platform is not a phone until its name is changed, so the first launch neither
// starts the plugin nor logs. Keys and event names share one list, which also proves that the key
// is passed before the first event.
TEST_F(Analytics, FreeFormEventsAreLoggedOnPhonesOnly) {
    struct RecordingFlurry : engine::Flurry {
        void init(const std::string& apiKey) override { calls.push_back(apiKey); }
        void logEvent(const std::string& name, const engine::EventParameters&) override { calls.push_back(name); }
        std::vector<std::string> calls;
    };
    auto& flurry = device.plugins().install(std::make_shared<RecordingFlurry>());
    config.analytics.flurry = {.iOS = "APPLEKEY", .android = "ANDROIDKEY"};
    launch().logEvent("desktop");
    device.deviceInfo.platformName = "Android";
    launch().logEvent("phone");
    EXPECT_THAT(flurry.calls, ElementsAre("ANDROIDKEY", "phone"));
}

}  // namespace
}  // namespace wfkit
