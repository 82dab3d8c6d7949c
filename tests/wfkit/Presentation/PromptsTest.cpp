// The small services that ask the player, or the device, for something.
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "support/engine/FakeSheets.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Persistent/WFDB.h"
#include "wfkit/Presentation/WFAlert.h"
#include "wfkit/Presentation/WFInternet.h"
#include "wfkit/Presentation/WFPopUp.h"
#include "wfkit/Presentation/WFTextField.h"
#include "wfkit/Presentation/WFVibrate.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using testing::ElementsAre;

// Tests alerts whose display is limited by counts or by time. What is registered lives as long as
// one run, while counts and times are kept in the database across restarts.
class LimitedAlerts : public support::LibraryTest {
protected:
    // The title is the key under which an alert is stored. Its quote and SQL text make sure that
    // it reaches the database as plain data.
    static constexpr const char* kTitle = "Don't go'); DROP TABLE alerts; --";

    // The service is tied to one runtime and database, so it has to be built anew after a restart.
    WFAlert& newRun() {
        restart();
        return alerts.emplace(runtime(), context().database);
    }
    // Answers the alert it finds, which runs the callback and leaves no dialog open to be mistaken
    // for the next one.
    bool shows() {
        alerts->displayAlert(kTitle);
        if (!runtime().dialogs().currentAlert()) return false;
        answerAlert("OK");
        return true;
    }

    std::optional<WFAlert> alerts;
};

// The default is one display per run, so the second request in a run is refused. With
// timesToDisplay = 2 the third run shows nothing, because the two displays of the earlier runs
// count.
TEST_F(LimitedAlerts, CountsHoldPerRunAndOverAllRuns) {
    int answers = 0;
    for (const bool isShown : {true, true, false}) {
        newRun();
        // Registrations do not survive a restart: before addAlert() the title is unknown to the
        // new run.
        EXPECT_FALSE(shows());
        alerts->addAlert({.alert = {kTitle}, .callback = [&](auto) { ++answers; }, .timesToDisplay = 2});
        EXPECT_EQ(shows(), isShown);
        EXPECT_FALSE(shows());
    }
    EXPECT_EQ(answers, 2);

    // 0 displays per session means no limit. dontShowAgain() overrides even that until
    // resetAlert() clears the record.
    alerts->addAlert({.alert = {kTitle}, .timesPerSession = 0});
    EXPECT_TRUE(shows() && shows());
    alerts->dontShowAgain(kTitle);
    EXPECT_FALSE(shows());
    alerts->resetAlert(kTitle);
    EXPECT_TRUE(shows());
}

// The minutes add up from step to step. At 29 the alert is not due, at 40 it is shown, 29 later it
// is refused again and at 30 it returns. Registering it again in a new run must not restart the
// wait, or the 11-minute step would show nothing.
TEST_F(LimitedAlerts, ATimeControlledAlertWaitsFromRegistrationAndFromEachDisplay) {
    for (const auto& [minutes, isShown] : {std::pair{0, false}, {29, false}, {11, true}, {29, false}, {1, true}}) {
        device.epochSeconds += 60 * minutes;
        newRun().addTimeControledAlert({.alert = {kTitle}}, 30min);
        EXPECT_EQ(shows(), isShown) << minutes;
    }
    EXPECT_NEAR(*alerts->getLastTimeDisplayed(kTitle), device.epochSeconds, 1);
    EXPECT_EQ(alerts->getLastTimeDisplayed("Other"), std::nullopt);

    // With its table gone, a database error must come through to the caller and not be swallowed.
    context().database.db().execute("DROP TABLE alerts");
    EXPECT_THROW(alerts->resetAlert(kTitle), SqlError);
}

using PopUp = support::LibraryTest;

// The story string records the order of events. Opening a second box first cleans the first one,
// the tap beside the box is held back from the scene, and the close callback runs when the overlay
// layer is already empty.
TEST_F(PopUp, IsModalAndLeavesNothingBehind) {
    struct Box final : engine::Rect, CleanablePopUp {
        Box(engine::Runtime& runtime, std::string* story) : Rect(runtime, {200, 100}), story(story) {
            setPosition({240, 160});
        }
        // Writes "late" if it is called after the box has left the stage, so the expected story
        // also proves that cleaning comes before removal.
        void clean() override { *story += isRemoved() ? "late " : "clean "; }
        std::string* story;
    };
    std::string story;
    auto& scene = stage().add<engine::Rect>(engine::Size{2000, 2000});
    scene.fillColor = {0.1, 0.4, 0.7};
    scene.on(engine::kTap, scene, [&] { story += "tap "; });
    // The parameter decides whether the module returns an object. With false it returns null,
    // which must print an error and leave no cover that would catch the last tap.
    context().modules.defineValue<PopUpModule<bool>>(
        "Box", [&](bool isBuilt) { return isBuilt ? std::make_shared<Box>(runtime(), &story) : nullptr; });

    WFPopUp popUps(context());
    popUps.openPopUp("Box", true);
    popUps.openPopUp("Box", true);
    tap({20, 20});
    snapshot("pop-up");
    popUps.closePopUp([&] { story += std::to_string(runtime().overlayLayer().numChildren()) + " left "; });
    popUps.openPopUp("Box", false);
    tap({20, 20});
    EXPECT_EQ(story, "clean clean 0 left tap ");
    EXPECT_EQ(device.timesPrinted("Module Box must return a table object"), 1);
}

// The builder opens another pop-up before its own object exists, so the inner one is in place
// before the outer one arrives. A single close has to clear both.
TEST_F(PopUp, OneThatIsOpenedWhileAnotherIsBeingBuiltIsClosedToo) {
    WFPopUp popUps(context());
    context().modules.defineValue<PopUpModule<bool>>("Box", [&](bool opensAnother) {
        if (opensAnother) popUps.openPopUp("Box", false);
        return std::make_shared<engine::Group>(runtime());
    });
    popUps.openPopUp("Box", true);
    popUps.closePopUp();
    EXPECT_EQ(runtime().overlayLayer().numChildren(), 0U);
}

using Internet = support::LibraryTest;

// Until the probe answers, executeIfInternet() returns nullopt and queues its pair of actions. The
// queue then runs from the back, B before A, while C comes after the answer and runs at once.
// Capital letters mark the online action: even a status of 500 proves a connection.
TEST_F(Internet, WaitingActionsRunLastFirstOnceTheProbeAnswers) {
    const struct {
        const char* url;
        engine::HttpResponse response;
        const char* ran;
    } cases[] = {{"http://example.test/", {.status = 500}, "BAC"},
                 {"http://example.test/", engine::HttpResponse::failure("no route"), "bac"},
                 {"", {.status = 200}, "bac"}};
    for (const auto& probe : cases) {
        device.httpScript = [&](const auto&) { return probe.response; };
        WFInternet internet(context(), probe.url);
        std::string ran;
        const auto run = [&](char online, char offline) {
            return internet.executeIfInternet([&ran, online] { ran += online; }, [&ran, offline] { ran += offline; });
        };
        EXPECT_EQ(run('A', 'a'), std::nullopt);
        run('B', 'b');
        step(2);
        EXPECT_EQ(run('C', 'c'), probe.ran[0] == 'B');
        EXPECT_EQ(ran, probe.ran);
    }
}

// The environment is changed between runs, since the library must see it from its start.
// cancelWebPopup() has to clear away whichever form was shown.
TEST_F(Internet, TheSimulatorShowsARectangleForAWebPopup) {
    const auto& views = device.plugins().install(std::make_shared<support::FakeWebViews>());
    for (const bool isSimulator : {false, true}) {
        quit();
        device.deviceInfo.environment = isSimulator ? "simulator" : "device";
        WFInternet internet(context(), "");
        internet.showWebPopup({.url = "http://example.test/", .frame = {10, 10, 200, 100}});
        EXPECT_EQ(views.isOpen(), !isSimulator);
        EXPECT_EQ(findAll<engine::Rect>().size(), isSimulator ? 1U : 0U);
        internet.cancelWebPopup();
        EXPECT_TRUE(!views.isOpen() && findAll<engine::Rect>().empty());
    }
}

using Vibration = support::LibraryTest;

// Vibration is on by default, and enabling it stores nothing, so reading the setting with a
// default of false still gives false. Switching it off is stored and holds after the kill, which
// is why the motor has run only once.
TEST_F(Vibration, IsOnUntilSwitchedOffForGood) {
    const auto& motor = device.plugins().install(std::make_shared<support::FakeVibrator>());
    WFVibrate vibration(device.plugins(), context().settings);
    vibration.vibrate();
    vibration.setEnabled(true);
    EXPECT_FALSE(context().settings.read("kWFVibrateEnabled", false));
    vibration.setEnabled(false);

    kill();
    WFVibrate(device.plugins(), context().settings).vibrate();
    EXPECT_EQ(motor.vibrations, 1);
}

// Both callbacks write into one story, so the tests can compare the order of edits and submits.
class EditableText : public support::EngineTest {
protected:
    WFTextField& addField(TextFieldParams params) {
        params.x = 240;
        params.y = 160;
        params.callback = [this](const std::string& text) { story.push_back(text); };
        params.submittedCallback = [this](const std::string& text) { story.push_back("submit " + text); };
        return stage().add<WFTextField>(params);
    }

    std::vector<std::string> story;
};

// Enter, a line break within typed text and a tap elsewhere must each end the edit with one
// submit. The text is kept between edits and so grows from "a" to "aaa". Input that holds a line
// break is dropped whole: neither x nor y arrives.
TEST_F(EditableText, EveryWayOfEndingAnEditSubmitsOnce) {
    WFTextField& field = addField({});
    const std::function<void()> endings[] = {[&] { pressKey("enter"); }, [&] { typeText("x\ny"); },
                                             [&] {
                                                 tap({5, 5});
                                             }};
    for (const auto& end : endings) {
        tap(field);
        typeText("a");
        end();
        typeText("ignored");
    }
    tap(field);
    // Removing the field during an edit submits nothing, but it has to release both the touch
    // focus and the keyboard.
    field.removeSelf();
    step();
    EXPECT_THAT(story, ElementsAre("a", "submit a", "aa", "submit aa", "aaa", "submit aaa"));
    EXPECT_EQ(runtime().input().focus(1), nullptr);
    EXPECT_EQ(runtime().input().keyboardFocus(), nullptr);
}

// The limit counts bytes in UTF-8, where é takes two. "aéb" has 4 bytes and another é would make
// 6, so it is dropped whole instead of being cut in half; then c fits as the fifth byte and d does
// not. The mask shows one sign per character, with a different sign once the edit is over.
TEST_F(EditableText, APasswordIsMaskedAndCutBetweenCharacters) {
    WFTextField& field = addField({.maxLength = 5, .isPasswordField = true});
    tap(field);
    typeText("aébé");
    EXPECT_THAT(shownTexts(), ElementsAre("•••"));
    typeText("cd");
    pressKey("enter");
    EXPECT_THAT(story, ElementsAre("aéb", "aébc", "submit aébc"));
    EXPECT_THAT(shownTexts(), ElementsAre("****"));
}

// A line breaks after the space, which stays at the end of the first line. The empty line between
// the two line breaks is not shown.
TEST_F(EditableText, WrapsBetweenWordsAndDropsEmptyLines) {
    addField({.text = "two patties - no onion\n\nto go", .width = 80, .backgroundColor = {0.2, 0.4, 0.7}});
    EXPECT_THAT(shownTexts(), ElementsAre("two patties - ", "no onion", "to go"));
    snapshot("text-field");
}

}  // namespace
}  // namespace wfkit
