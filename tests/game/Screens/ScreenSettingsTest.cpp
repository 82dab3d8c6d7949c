/*
 * Operates the settings screen: the switches, the reset, the ways back to the title and the
 * Facebook login. Fakes for the reminders and the social kit are installed before the screen
 * opens, and tests then tap a control and compare what the device or the fake recorded. Several
 * tests restart the game or open the screen again, to show that a choice was saved and that
 * nothing piles up.
 */
#include "engine/device/LocalNotifications.h"
#include "engine/ui/Dialogs.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenSettings/FacebookConnector.h"
#include "game/Screens/ScreensTest.h"
#include "game/Utils/Background.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "support/engine/ScriptedSocialKit.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Keeps the texts of the reminders that are scheduled at the moment. Cancelling everything empties
// the list, but cancelling a single id leaves it as it is, and each reminder gets the same id 1.
struct ReminderList final : engine::LocalNotifications {
    std::vector<std::string> alerts;

    std::optional<engine::NotificationId> scheduleNotification(const engine::DeliveryTime&,
                                                               const engine::LocalNotification& reminder) override {
        alerts.push_back(reminder.alert);
        return 1;
    }
    void cancelAllNotifications() override { alerts.clear(); }
    void cancelNotification(engine::NotificationId) override {}
    void setBadgeNumber(int) override {}
};

class Settings : public ScreensTest {
protected:
    // A failed ASSERT returns from this helper alone, so the calling test goes on even when the
    // screen did not open.
    void openSettings() {
        settle();
        tap(button("btSettings"));
        settle();
        ASSERT_EQ(scenePath(), settingsScreenFile);
    }

    BackgroundColor tint() { return findAll<Background>().front()->currentColor(); }
};

TEST_F(Settings, SwitchesActAtOnceAndOutliveARestart) {
    openSettings();
    snapshot("settings");
    tap(checkBox("SOUND"));
    // Switching the sound off takes effect before the button's own click, so that click is not
    // heard.
    EXPECT_EQ(timesPlayed(kSFXGenericButton3), 0);
    tap(checkBox("MUSIC"));
    tap(checkBox("ALERTS"));

    restart();
    // Clears what was played so far, so the list below holds just the sounds since the restart.
    // MUSIC is switched on while the sound is still off and adds only the track, and SOUND then
    // adds its own click.
    device.playedSounds.clear();
    openSettings();
    for (const char* label : {"MUSIC", "SOUND", "ALERTS"}) EXPECT_FALSE(checkBox(label).currentState()) << label;
    tap(checkBox("MUSIC"));
    tap(checkBox("SOUND"));
    EXPECT_THAT(device.playedSounds, ElementsAre(kBGMMenu.file, kSFXGenericButton3.file));
}

TEST_F(Settings, AlertsCancelAndScheduleTheReminder) {
    const auto& reminders = device.plugins().install(std::make_shared<ReminderList>());
    openSettings();
    // Alerts start switched on, so the first tap cancels, the second schedules one reminder and
    // the third cancels again.
    tap(checkBox("ALERTS"));
    tap(checkBox("ALERTS"));
    EXPECT_THAT(reminders.alerts, ElementsAre("Come and play Bunwick!"));
    tap(checkBox("ALERTS"));
    EXPECT_THAT(reminders.alerts, IsEmpty());
}

TEST_F(Settings, ResetTakesAYes) {
    // A saved day 1 makes day 2 the current one. "No" has to be tried first, since "YES" takes the
    // game back to day 1.
    context().gameManager.saveGame({.day = 1});
    openSettings();
    for (const auto& [answer, day] : {std::pair{"No", 2}, {"YES", 1}}) {
        tap(button("RESET"));
        settle();
        snapshot("reset");
        EXPECT_EQ(tint(), BackgroundColor::kRed);
        tap(button(answer));
        // The day is read right after the tap, before the popup has closed, so the reset does not
        // wait for the animation.
        EXPECT_EQ(context().gameManager.getCurrentDay(), day);
        settle();
        EXPECT_EQ(tint(), BackgroundColor::kBlue);
        EXPECT_TRUE(stack().isEmpty());
    }
}

TEST_F(Settings, BackLeavesOnceEvenFromUnderThePopupAndLeavesNothingBehind) {
    settle();
    // Counted on the title before the first visit. Two visits later the number must be the same,
    // or something of the settings screen or its popup has survived.
    const std::size_t objects = runtime().displayObjectCount();
    openSettings();
    tap(button("btBack"));
    settle();
    EXPECT_EQ(scenePath(), homeScreenFile);

    openSettings();
    tap(button("RESET"));
    // Pressed while the popup is still opening, and the screen starts to leave from under it. The
    // tap on "No" and the second press below must not start another departure.
    pressKey("back");
    // The popup's opening ends under the fade, and lifts the stack's lock.
    advance(320ms);
    tap(button("No"));
    pressKey("back");
    settle();
    EXPECT_EQ(scenePath(), homeScreenFile);
    // One sound belongs to the back button of the first visit and one to the back key of the
    // second. A third would mean that the screen had left twice.
    EXPECT_EQ(timesPlayed(kSFXButtonOut), 2);
    EXPECT_EQ(runtime().displayObjectCount(), objects);
    EXPECT_EQ(runtime().tweens().activeCount(), 0);
}

TEST_F(Settings, ABoxThatIsOpenAboveKeepsTheBackKey) {
    const engine::Trackable box;
    int presses = 0;
    // Registered before the settings screen opens, yet the key must still go to this listener and
    // not to the newer screen.
    context().backKey.insertBackKeyListener(box, [&] { ++presses; });
    openSettings();
    pressKey("back");
    EXPECT_EQ(presses, 1);
}

TEST_F(Settings, WithoutAStoreOrANetworkNoButtonLeavesThePlayerWaiting) {
    openSettings();
    // Neither service is there, so each button must end in a box that can be answered, with no
    // activity indicator left turning. The box is closed before the next button is tried.
    for (const char* name : {"btRestore", "LOGIN"}) {
        tap(button(name));
        settle();
        snapshot(std::string("without-") + name);
        EXPECT_FALSE(runtime().dialogs().isActivityIndicatorShown()) << name;
        answerAlert("OK");
    }
    EXPECT_THAT(shownTexts(), IsSupersetOf({"LOGIN", "Log in to Facebook"}));
}

TEST_F(Settings, ConnectorFollowsTheLoginAndFitsALongName) {
    auto& kit = device.plugins().install(std::make_shared<support::ScriptedSocialKit>());
    settingsJson = R"({"social": {"appId": "42"}})";
    const std::string line = "Logged in as: Wilhelmina-Maximiliana";
    openSettings();
    tap(button("LOGIN"));
    settle();
    // A cancelled login must leave the button usable, as the next tap starts the login again.
    kit.answerLogin(engine::LoginPhase::kLoginCancelled);
    settle();

    tap(button("LOGIN"));
    settle();
    // The client opens a session first, and then makes the login that was asked for.
    kit.grant();
    kit.grant();
    settle();
    kit.answer(R"({"id": "7", "first_name": "Wilhelmina-Maximiliana"})");
    settle();
    snapshot("logged-in");
    EXPECT_THAT(shownTexts(), IsSupersetOf({std::string("LOGOUT"), line}));
    // The long name would make the line too wide, so the connector is fitted to exactly its
    // maximum width.
    EXPECT_NEAR(findAll<FacebookConnector>().front()->contentWidth(), FacebookConnector::kMaxWidth, 1e-6);

    pressKey("back");
    // Empties the record of requests, so the "GET me" found later must come from the second visit.
    // The saved name is shown at once on that visit and replaced when the new answer arrives.
    kit.take();
    openSettings();
    EXPECT_THAT(shownTexts(), IsSupersetOf({std::string("LOGOUT"), line}));
    EXPECT_THAT(kit.take(), Contains("GET me"));
    kit.answer(R"({"id": "7", "first_name": "Mina"})");
    settle();
    EXPECT_THAT(shownTexts(), Contains("Logged in as: Mina"));

    tap(button("LOGOUT"));
    settle();
    kit.answerLogin(engine::LoginPhase::kLogout);
    settle();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"LOGIN", "Log in to Facebook"}));
}

}  // namespace
}  // namespace game
