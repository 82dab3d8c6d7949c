/*
 * Tests the pause, reset and tutorial popups over the title screen, mostly at awkward moments:
 * taps while a popup opens or closes, a second popup pushed above a closing one, and a touch that
 * outlasts its popup. Time moves through advance() and settle(), so a check placed before settle()
 * sees a popup in mid-animation and one placed after it sees the final state.
 */
#include "engine/display/Image.h"
#include "game/Screens/Popups/PopupPause.h"
#include "game/Screens/Popups/PopupResetConfirmation.h"
#include "game/Screens/Popups/PopupTutorial.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreensTest.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public ScreensTest {
protected:
    // Lets the title screen come to rest first, so that its own opening does not mix with that of
    // the popups.
    Popups() { settle(); }
};

TEST_F(Popups, PauseAnswersOnceAndOnlyWhenItHasClosed) {
    std::vector<std::string> heard;
    engine::Subscriptions listeners;
    for (const auto outcome : {kResumeNotification, kExitGameNotification}) {
        // The outcome is captured by value because the loop variable ends with each pass, long
        // before the listener is called. The check inside proves that the popup has left the stack
        // by the time the answer goes out.
        listeners.push_back(context().notifications.registerListener(outcome, [&, outcome] {
            EXPECT_TRUE(stack().isEmpty());
            heard.emplace_back(outcome.name);
        }));
    }

    for (const auto& [id, outcome] : {std::pair{"btResume", kResumeNotification}, {"btMenu", kExitGameNotification}}) {
        heard.clear();
        const auto& popup = stack().pushContentAndStart<PopupPause>(context());
        // After 200 ms the popup is still opening, so this tap must be ignored and the popup must
        // stay active.
        advance(200ms);
        tap(button(id));
        EXPECT_TRUE(popup.isActive());

        settle();
        // The settings button lies under the popup and must not react. The two taps after it stand
        // for an impatient player: one answer may come of them, and only after the closing has
        // ended.
        tap(button("btSettings"));
        tap(button(id));
        tap(button(id));
        EXPECT_THAT(heard, IsEmpty());
        settle();
        EXPECT_THAT(heard, ElementsAre(outcome.name));
        EXPECT_EQ(scenePath(), homeScreenFile);
    }
}

TEST_F(Popups, PauseShowsTheSavedSwitchesAndBringsTheDaysMusicBack) {
    // Switched off before the popup is built, so its check box has to take its state from the
    // saved setting.
    context().audio.setEnableBgm(false);
    stack().pushContentAndStart<PopupPause>(context());
    settle();
    snapshot("pause");
    EXPECT_FALSE(checkBox("MUSIC").currentState());
    EXPECT_TRUE(checkBox("SOUND").currentState());

    tap(checkBox("MUSIC"));
    // Switching the music on in the pause popup starts two tracks, the game music and the
    // restaurant background, once each.
    EXPECT_EQ(timesPlayed(kBGMGame), 1);
    EXPECT_EQ(timesPlayed(kBGMRestaurantBackground), 1);
}

TEST_F(Popups, AClosingPopupPopsItselfAndNotTheOneAbove) {
    int completions = 0;
    auto& lower = stack().pushContentAndStart<PopupResetConfirmation>(context());
    settle();
    // The second call arrives while the popup is already closing, and its callback must be
    // dropped, so completions ends at 1 and not 2.
    lower.finish([&] { ++completions; });
    lower.finish([&] { ++completions; });
    // Pushed while the lower popup is still closing. The handle is tested before use because it
    // would be empty if the lower one had popped whatever was on top.
    const engine::Handle<Popup> upper = stack().pushContentAndStart<PopupResetConfirmation>(context());
    settle();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(upper);
    EXPECT_TRUE(upper->isActive());

    tap(button("YES"));
    settle();
    EXPECT_TRUE(stack().isEmpty());
}

TEST_F(Popups, TutorialClosesOnATouchAndIsNotDueAgain) {
    stack().pushContentAndStart<PopupTutorial>(context(), *context().tutorialManager.getTutorialForDay(4));
    // The tap comes with no time to open, so it must not close the popup. The tutorial remains due
    // until it has really been closed.
    tap(context().screen.center());
    settle();
    snapshot("tutorial");
    ASSERT_TRUE(context().tutorialManager.getTutorialForDay(4));

    // What is left of the touch must not reach the button that the popup uncovers.
    const engine::Vec2 settings = button("btSettings").contentBounds().center();
    touchDown(settings);
    settle();
    touchUp(settings);
    settle();
    EXPECT_TRUE(stack().isEmpty());
    EXPECT_EQ(scenePath(), homeScreenFile);

    // The tutorial must no longer be due after kill(), so the mark that it was seen has to be
    // saved by then.
    kill();
    EXPECT_FALSE(context().tutorialManager.getTutorialForDay(4));
}

TEST_F(Popups, TutorialArrowStandsOnTheBalloonOrHangsUnderIt) {
    // Finds the arrow by counting pictures: a popup without one adds a single picture, and
    // otherwise the arrow is the last one added. The popups pile up on the stack, so the count is
    // taken anew on each call.
    const auto arrowOf = [&](const TutorialRecord& tutorial) -> std::optional<engine::Vec2> {
        const std::size_t pictures = findAll<engine::Image>().size();
        stack().pushContent<PopupTutorial>(context(), tutorial);
        const auto all = findAll<engine::Image>();
        if (all.size() == pictures + 1) return std::nullopt;
        return engine::Vec2{all.back()->x, std::round(all.back()->y)};
    };
    EXPECT_EQ(arrowOf({}), std::nullopt);
    EXPECT_EQ(arrowOf({.arrowXposition = 0}), (engine::Vec2{0, -81}));
    // The x position is passed through unchanged, while flipArrow moves the rounded y from -81 to
    // 21.
    EXPECT_EQ(arrowOf({.arrowXposition = 35, .flipArrow = true}), (engine::Vec2{35, 21}));
}

}  // namespace
}  // namespace game
