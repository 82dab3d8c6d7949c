/*
 * Covers the title screen and the fade that screens change under. The title tests follow its
 * opening from black, the maker page, the back key and the way the play button leads to work. The
 * fade tests push a fade straight onto the stack and watch its callbacks and the touch lock, which
 * must not be left behind however the fade ends.
 */
#include "engine/ui/AlertView.h"
#include "game/Screens/ContentFade/ContentFade.h"
#include "game/Screens/ScreenHome/ScreenHome.h"
#include "game/Screens/ScreensTest.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Presentation/WFTouchLocker.h"
#include "wfkit/Store/WFMoreGames.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Title = ScreensTest;

TEST_F(Title, OpensAtBootFromBlackWithItsMusic) {
    boot();
    // Two steps are enough to load the title but not to uncover it: the scene is there and
    // visible, yet the middle of the screen is still black. A tap on play must do nothing at this
    // point, not even make its sound.
    step(2);
    ASSERT_EQ(scenePath(), homeScreenFile);
    EXPECT_TRUE(scene().content().isVisible);
    EXPECT_EQ(draw().at(context().screen.center()), engine::kBlack);
    tap(button("btPlay"));
    EXPECT_EQ(timesPlayed(kSFXMenuPlay), 0);

    settle();
    snapshot("title");
    EXPECT_TRUE(stack().isEmpty());
    EXPECT_EQ(timesPlayed(kBGMMenu), 1);
}

TEST_F(Title, MakerPageFallsBackFromTheApplicationToTheWeb) {
    settle();
    // No maker page is configured yet, so the button answers with a box and opens no address.
    tap(button("btFacebook"));
    EXPECT_THAT(device.openedURLs, IsEmpty());
    answerAlert("OK");

    settingsJson = R"({"makerPage": {"profileId": "4/2", "url": "https://example.com/maker"}})";
    // The new settings are read when the game starts again. The slash in the profile id is
    // escaped, so "4/2" arrives as "4%2F2" and stays one part of the address.
    restart();
    settle();
    tap(button("btFacebook"));
    EXPECT_THAT(device.openedURLs, ElementsAre("fb://profile/4%2F2"));

    // When the device refuses the application's address, the web address is tried next. Both are
    // refused here, so the list shows the order of the attempts.
    device.canOpenURLs = false;
    tap(button("btFacebook"));
    EXPECT_THAT(device.refusedURLs, ElementsAre("fb://profile/4%2F2", "https://example.com/maker"));
}

TEST_F(Title, BackKeyClosesMoreGamesAndThenAsksBeforeLeaving) {
    settle();
    tap(button("btMoreGames"));
    EXPECT_TRUE(context().moreGames.isPageOpen());
    pressKey("back");
    EXPECT_FALSE(context().moreGames.isPageOpen());

    // The first press was used up by the open page. This one reaches the title and only asks, and
    // the game leaves after the answer.
    pressKey("back");
    snapshot("exit");
    ASSERT_EQ(findAll<engine::AlertView>().size(), 1);
    EXPECT_FALSE(device.exitRequested);
    answerAlert(context().i18n.t("WFBackKeyListenerConfirmExit"));
    settle();
    EXPECT_TRUE(device.exitRequested);
}

TEST_F(Title, OnlyTheFirstPlayGoesStraightToWork) {
    settle();
    tap(button("btPlay"));
    // The title is already being left, so this tap must not lead to the settings instead.
    tap(button("btSettings"));
    settle();
    EXPECT_EQ(scenePath(), gameScreenFile);

    // The first play has been remembered across the restart, so the same button now leads to the
    // tab screen.
    restart();
    settle();
    tap(button("btPlay"));
    settle();
    EXPECT_EQ(scenePath(), tabScreenFile);
}

using Fade = ScreensTest;

TEST_F(Fade, CallsBackAtFullCoverAndAgainOnceItHasLeftAndUnlocked) {
    settle();
    std::vector<std::string> calls;
    // Records the moment of a callback as text, such as "in on" while the fade is on the stack or
    // "out off" once it has gone, with " locked" added if the stack still has a touch lock.
    const auto note = [&](const char* name) {
        const bool isLocked = wfkit::WFTouchLocker::touchLock(stack()) != nullptr;
        calls.push_back(name + std::string(stack().isEmpty() ? " off" : " on") + (isLocked ? " locked" : ""));
    };
    const auto& fade = stack().pushContentAndStart<ContentFade>(
        context(), FadeParams{.fadeInTime = 400ms, .onFadeIn = [&] { note("in"); }, .onFadeOut = [&] { note("out"); }});
    advance(200ms);
    EXPECT_NEAR(fade.alpha, 0.5, 0.05);
    EXPECT_TRUE(fade.isActive());
    EXPECT_THAT(calls, IsEmpty());
    // Brings the time to 450 ms, past the fade-in of 400 ms. By then both callbacks have run, and
    // neither found a lock.
    advance(250ms);
    EXPECT_THAT(calls, ElementsAre("in on", "out off"));
}

TEST_F(Fade, PoppedInAnyPhaseLeavesNoLock) {
    settle();
    // One step takes each fade to a different point: the default times, a slow fade-in and a slow
    // fade-out. Popping it from outside must lift the lock in each case.
    for (const FadeParams& params : {FadeParams{}, FadeParams{.fadeInTime = 400ms}, FadeParams{.fadeOutTime = 400ms}}) {
        stack().pushContentAndStart<ContentFade>(context(), params);
        step();
        stack().popAllContents();
        EXPECT_EQ(wfkit::WFTouchLocker::touchLock(stack()), nullptr);
    }
}

}  // namespace
}  // namespace game
