/*
 * Checks when local notifications are delivered and which link a push message opens. The first
 * fixture sets the device clock to a fixed local time and launches the library anew, so that a
 * test can see what survives a restart; the fake platforms list what was scheduled. The second
 * broadcasts remote events to a WFPush object and collects the addresses the device was told to
 * open.
 */
#include <ctime>

#include <gmock/gmock.h>

#include "engine/device/NotificationEvent.h"
#include "support/engine/FakeNotifications.h"
#include "support/engine/LoopbackServer.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Social/WFLocalNotifications.h"
#include "wfkit/Social/WFPush.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalNotifications : public support::LibraryTest {
protected:
    /// At 06:30, local time.
    LocalNotifications() {
        // Months count from 0 and years from 1900, so this is 10 July 2024. With -1, mktime works
        // out daylight saving itself, which keeps it 06:30 in any time zone.
        std::tm morning{.tm_min = 30, .tm_hour = 6, .tm_mday = 10, .tm_mon = 6, .tm_year = 124, .tm_isdst = -1};
        device.epochSeconds = static_cast<double>(std::mktime(&morning));
    }

    WFLocalNotifications launch(WFLocalNotificationsConfig catalogue = {}) {
        restart();
        return {context(), context().settings, std::move(catalogue)};
    }

    support::FakeLocalNotifications& platform =
        device.plugins().install(std::make_shared<support::FakeLocalNotifications>());
};

TEST_F(LocalNotifications, ADeliveryMovesToTheNextStartOfItsWindowAndNeverIntoThePast) {
    const struct {
        TimeWindow window;
        engine::Seconds wanted, used;
    } cases[] = {
        {{9, 21}, 16h, 26h + 30min},         {{9, 21}, 45min, 2h + 30min},        {{9, 21}, 2h + 30min, 2h + 30min},
        {{9, 21}, 14h + 29min, 14h + 29min}, {{9, 21}, 14h + 30min, 26h + 30min}, {{6, 6}, 10min, 23h + 30min},
    };
    auto notifications = launch();
    for (const auto& [window, wanted, used] : cases) {
        const ScheduleResult result = notifications.registerNotification({.timeWindow = window}, wanted);
        EXPECT_EQ(result.deliveries.at(0).rescheduled, used != wanted);
        EXPECT_EQ(platform.pending.back().delay(), used.count());
    }
}

TEST_F(LocalNotifications, RepeatsAreScheduledAllOrNone) {
    auto notifications = launch();
    const Reminder strict{.timeWindow = TimeWindow{9, 21, true}};
    // The strict window refuses instead of moving. The deliveries would be at 10:30, 16:30 and
    // 22:30, and the last one rules out all three; a day apart they all fall at 10:30, the last
    // after 4 + 48 hours.
    EXPECT_FALSE(notifications.registerNotification(strict, 4h, {2, 6h}).scheduled);
    EXPECT_THAT(platform.pending, IsEmpty());
    EXPECT_TRUE(notifications.registerNotification(strict, 4h, {2, 24h}).scheduled);
    ASSERT_EQ(platform.pending.size(), 3u);
    EXPECT_EQ(platform.pending[2].delay(), 52 * 3600);
}

TEST_F(LocalNotifications, TheSwitchCancelsIsKeptAndDoesNotHoldBackADate) {
    auto first = launch();
    first.registerIfEnabled({}, 1h);
    first.setEnableLocalNotifications(false);
    EXPECT_THAT(platform.pending, IsEmpty());

    auto notifications = launch();
    EXPECT_TRUE(notifications.registerIfEnabled({}, 1h).disabled);
    notifications.registerUTC({}, WFLocalNotifications::formatUTCDate(1'700'000'000));
    // Switching off again leaves the dated notification alone; the second argument, used below,
    // cancels that too.
    notifications.setEnableLocalNotifications(false);
    ASSERT_EQ(platform.pending.size(), 1u);
    EXPECT_EQ(std::get<engine::UTCDate>(platform.pending[0].when), (engine::UTCDate{2023, 11, 14, 22, 13, 20}));
    notifications.setEnableLocalNotifications(false, true);
    EXPECT_THAT(platform.pending, IsEmpty());
}

TEST_F(LocalNotifications, NewerAndroidsUseTheNativeSchedulerAndIOSIsAskedAtOnce) {
    auto& native = device.plugins().install(std::make_shared<support::FakeNativeLocalNotifications>());
    device.deviceInfo.platformName = "Android";
    for (const char* version : {"4.4", "5.0"}) {
        device.deviceInfo.platformVersion = version;
        auto notifications = launch({{"Basic", {.content = {.alert = "Hi", .sound = "default"}}}});
        notifications.registerNotification(notifications.reminder("Basic"), 1h);
    }
    EXPECT_EQ(platform.pending.size(), 1u);
    ASSERT_EQ(native.pending.size(), 1u);
    EXPECT_EQ(native.pending[0].content, (engine::LocalNotification{.alert = "Hi", .custom = {{"pretty", "Basic"}}}));

    device.deviceInfo.platformName = "iPhone OS";
    // Launching alone schedules one notification, which does not stay pending: the count of those
    // ever scheduled rises while the pending one remains from Android 4.4.
    launch();
    EXPECT_EQ(platform.everScheduled, 2);
    EXPECT_EQ(platform.pending.size(), 1u);
}

class Push : public support::EngineTest {
protected:
    std::vector<std::string> receive(const std::string& text, const std::string& state = "inactive") {
        runtime().broadcast(
            engine::kNotification,
            {.type = engine::NotificationEvent::Type::kRemote, .alert = text, .applicationState = state});
        // Empties the list as it is read, so each message is judged by its own links.
        return std::exchange(device.openedURLs, {});
    }
};

TEST_F(Push, TheTokenIsRegisteredEncodedAndNeverInTheClear) {
    const support::LoopbackServer server({.status = 500});
    const WFPush push(runtime(), {.serviceURL = server.url(""), .appKey = "key", .appSecret = "secret"});
    runtime().broadcast(engine::kRemoteRegistration, {"ab/../c?d"});
    finishRequests();
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    // Slashes, dots and question mark stay within one path segment, so a token cannot change the
    // address that is called.
    EXPECT_EQ(request.target, "/api/device_tokens/ab%2F..%2Fc%3Fd");
    EXPECT_EQ(request.headers.at("Authorization"), "Basic a2V5OnNlY3JldA==");

    EXPECT_THROW(WFPush(runtime(), {.serviceURL = "http://push.test"}), engine::Error);
}

TEST_F(Push, ALinkWinsOverAPhraseAndTheForegroundIsAskedFirst) {
    const WFPush push(runtime(), {.shortLinkURL = "https://s.test/"});
    EXPECT_THAT(receive("Try this: http://a.test/x now"), ElementsAre("http://a.test/x"));
    // The phrase runs from the word "try" to the punctuation, in lower case and joined by hyphens.
    // The "try" in "country" below is not a word of its own.
    EXPECT_THAT(receive("New! TRY our Big game! Today."), ElementsAre("https://s.test/try-our-big-game"));
    EXPECT_THAT(receive("A country fair at https://a.test"), IsEmpty());

    EXPECT_THAT(receive("try it", "active"), IsEmpty());
    answerAlert("Close");
    // In the foreground nothing opens until the alert is answered, so the address is read from the
    // device afterwards.
    EXPECT_THAT(receive("try that", "active"), IsEmpty());
    answerAlert("View");
    EXPECT_THAT(device.openedURLs, ElementsAre("https://s.test/try-that"));
}

TEST_F(Push, AConfiguredPhraseIsEncoded) {
    const WFPush push(runtime(), {.linkBaseURL = "https://b.test/", .linkRegex = "<(.*)>"});
    // The bracketed part of the expression supplies the phrase: spaces become hyphens and other
    // special characters are escaped.
    EXPECT_THAT(receive("See <A/b ?c>"), ElementsAre("https://b.test/a%2Fb-%3Fc"));
    EXPECT_THROW(WFPush(runtime(), {.linkRegex = "("}), engine::Error);
}

}  // namespace
}  // namespace wfkit
