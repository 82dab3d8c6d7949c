/*
 * Walks once through the title, the settings, the popups and the service boxes, and repeats the
 * walk for three screen sizes. Each stop is opened and given time to settle before look() takes a
 * snapshot and checks that its content is in sight. The stops share one running game, so each box
 * is closed before the next opens, and the blocked version popup, which nothing closes here, comes
 * last.
 */
#include <regex>

#include <fmt/format.h>

#include "game/Managers/TutorialManager.h"
#include "game/Screens/Popups/PopupPause.h"
#include "game/Screens/Popups/PopupShop.h"
#include "game/Screens/Popups/PopupTutorial.h"
#include "game/Screens/ScreensTest.h"
#include "game/Utils/Background.h"
#include "wfkit/Presentation/StateImage.h"
#include "wfkit/WFContents/WFVersionChecker.h"
#include "wfkit/WFInteraction/WFRating.h"

namespace game {
namespace {

/// The title, the settings and every popup and service box over them, on the screens the game is made for.
class MenuLooks : public ScreensTest, public testing::WithParamInterface<engine::Size> {
protected:
    // The constructor runs before the test body, so the first settle() already works with the size
    // under test.
    MenuLooks() { device.deviceInfo.pixels = GetParam(); }

    /// With BUNWICK_SHOTS set, also leaves a picture.
    void look(const std::string& name) {
        // Only the width goes into the name, as in "menu-960-title". Two sizes of equal width
        // would share their picture names.
        snapshot(fmt::format("menu-{}-{}", GetParam().width, name));
        expectInSight(name);
    }
    Background& background() { return *findAll<Background>().front(); }
    void closePopup(std::string_view closeButton) {
        tap(button(closeButton));
        settle();
    }
};

TEST_P(MenuLooks, EverythingIsInSight) {
    settle();
    look("title");

    tap(button("btSettings"));
    settle();
    look("settings");
    tap(button("btReset"));
    settle();
    look("reset");
    closePopup("No");

    for (const Currency currency : {Currency::kCoins, Currency::kDiamonds}) {
        stack().pushContentAndStart<PopupShop>(context(),
                                               PopupRequest{.shopType = currency, .background = background()});
        settle();
        look(fmt::format("shop-{}", static_cast<int>(currency)));
        closePopup("btClose");
    }
    stack().pushContentAndStart<PopupPause>(context());
    settle();
    look("pause");
    closePopup("btResume");
    // The record is dereferenced unchecked, so each of these days must have a tutorial that is
    // still due. The popup is closed by a touch in the middle of the screen and not by a button.
    for (const int day : {2, 3, 4}) {
        stack().pushContentAndStart<PopupTutorial>(context(), *context().tutorialManager.getTutorialForDay(day));
        settle();
        look(fmt::format("tutorial-{}", day));
        tap(context().screen.center());
        settle();
    }

    // The steps below tap into the box that this event opens, so the test stops here if it does
    // not open.
    ASSERT_TRUE(context().rating.logEvent("EndDay", 6));
    settle();
    // Position 4 is the fifth two-state image, and at() throws if there are fewer. The feedback
    // look follows this tap directly, and the vote then leads on to the rating box.
    tap(*findAll<wfkit::StateImage<bool>>().at(4));
    look("feedback");
    tap(button("Vote"));
    settle();
    look("rate");
    pressKey("back");
    settle();

    wfkit::WFVersionChecker::showBlockedVersionPopup(context());
    settle();
    look("blocked");
}

// The sizes become the test names, such as "960x640". Names within a suite have to be unique, so a
// size may be listed once.
INSTANTIATE_TEST_SUITE_P(, MenuLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.width, test.param.height); });

}  // namespace
}  // namespace game
