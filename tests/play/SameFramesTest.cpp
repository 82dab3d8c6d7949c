/*
 * Checks that drawing only what changed gives the same picture as drawing everything. `SameFrames`
 * wraps an existing fixture and hooks into its steps, so whatever a test does through that fixture
 * is compared frame by frame without further calls. Differences are only tallied on the way, and
 * `expectSameFrames` must be called at the end to turn them into failures. One test covers a
 * working day with its pauses, the other the menus and popups.
 */
#include <array>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "game/Managers/GameManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Screens/Popups/PopupPause.h"
#include "game/Screens/Popups/PopupShop.h"
#include "game/Screens/Popups/PopupTutorial.h"
#include "game/Screens/ScreensTest.h"
#include "game/Utils/Background.h"
#include "play/DayTest.h"
#include "support/engine/Offscreen.h"
#include "support/game/MenuPlayer.h"
#include "wfkit/Presentation/StateImage.h"
#include "wfkit/WFContents/WFVersionChecker.h"
#include "wfkit/WFInteraction/WFRating.h"

namespace game {
namespace {

/// Draws every frame three times: by its changes on the renderer's own picture, by its changes on a surface that keeps
/// its pixels, and whole; and compares the first two with the third pixel by pixel. At one and a half pixels a unit,
/// where edges fall between pixels.
template <class Fixture>
class SameFrames : public Fixture {
protected:
    using Drawing = support::Offscreen::Drawing;

    SameFrames() { this->device.deviceInfo.pixels = {720, 480}; }

    // The fixture's own step runs first, so the pictures compared show the state after it. All of
    // them are drawn before the next step, from the same state.
    void takeStep() override {
        Fixture::takeStep();
        const engine::Size pixels = this->device.info().pixels;
        support::Offscreen& offscreen = support::Offscreen::shared();
        const support::Picture whole = offscreen.drawWhole(this->runtime(), pixels);
        ++frames;
        for (Drawn& drawn : byChanges) {
            const support::Picture changed = offscreen.draw(this->runtime(), pixels, drawn.drawing);
            // The count goes up only when the pictures differ, and its old value is 0 only the
            // first time. Later differences are therefore counted, but only the first is located
            // and saved.
            if (changed.pixels == whole.pixels || drawn.differing++ > 0) continue;
            // The scan needs no end test: the pictures have the same size and are known to differ,
            // so it stops at a differing byte.
            std::size_t byte = 0;
            while (changed.pixels[byte] == whole.pixels[byte]) ++byte;
            // Four bytes make a pixel. Byte 5770 is in pixel 1442, which in a picture 720 wide is
            // at (2, 2).
            const std::size_t pixel = byte / 4;
            drawn.firstDifference =
                fmt::format("from frame {} at ({}, {})", frames, pixel % whole.width, pixel / whole.width);
            // Pictures are saved only if the variable names a folder; unset or empty, the
            // difference is just reported.
            if (const char* folder = std::getenv("BUNWICK_SHOTS"); folder && *folder) {
                changed.save(fmt::format("{}/frames-{}.png", folder, drawn.file));
                whole.save(fmt::format("{}/frames-whole.png", folder));
            }
        }
    }

    // The lower bound on frames keeps a test from passing because it hardly drew anything.
    void expectSameFrames(int atLeast) {
        EXPECT_GE(frames, atLeast);
        for (const Drawn& drawn : byChanges) {
            EXPECT_EQ(drawn.differing, 0)
                << "of " << frames << " frames drawn " << drawn.name << ", " << drawn.firstDifference;
        }
    }

    // One way of drawing by changes, with its tally; `name` goes into the failure message and
    // `file` into the name of the saved picture.
    struct Drawn {
        Drawing drawing;
        const char* name;
        const char* file;
        int differing = 0;
        std::string firstDifference;
    };

    int frames = 0;
    std::array<Drawn, 2> byChanges{
        {{Drawing::kChanges, "on the renderer's picture", "picture"}, {Drawing::kInPlace, "in place", "in-place"}}};
};

using DayFrames = SameFrames<DayTest>;
using MenuFrames = SameFrames<ScreensTest>;

TEST_F(DayFrames, AWorkingDayAndItsPauseLookTheSameDrawnWholeOrByChanges) {
    raise(kUpgradableGrillSize);
    firstCustomer();
    // The limit on frames ends the wait even if three customers never wait at once; the rest of
    // the test does not depend on there being three.
    ASSERT_TRUE(player.playUntil([this] { return player.waitingCustomers().size() >= 3 || frames > 1500; }));
    const int busy = frames;
    ASSERT_TRUE(player.playUntil([&] { return frames > busy + 300; }));
    player.pause();
    advance(1s);
    player.resumeDay();
    // Counted from `busy` as well, so the frames drawn during the pause are part of these 500.
    ASSERT_TRUE(player.playUntil([&] { return frames > busy + 500; }));
    player.pause();
    player.quitDay();
    expectSameFrames(800);
}

TEST_F(MenuFrames, TheMenusTabsAndEveryPopupLookTheSameDrawnWholeOrByChanges) {
    GameManager& game = context().gameManager;
    for (int day = 0; day < 3; ++day) game.saveGame({.day = game.getCurrentDay(), .statistics = {10, 5, 50}});
    settle();
    support::MenuPlayer menus(*this);
    runtime().scenes().gotoScene(std::string(tabScreenFile));
    menus.goTo(Tab::kUpgrades);
    // Scrolled, and flung.
    menus.upgradeCell(UpgradableKind::kUpgradableDayTime);
    menus.goTo(Tab::kUpgrades);
    const engine::Vec2 middle = context().screen.center();
    drag(middle, middle - engine::Vec2{0, 120}, 3);
    advance(1s);
    menus.buy(UpgradableKind::kUpgradableGrillSize);
    advance(1s);
    menus.tryOn({StyleSlot::kWall, 2});
    menus.goTo(Tab::kRecords);
    menus.goTo(Tab::kBoosts);
    advance(1s);
    menus.goHome();

    tap(button("btSettings"));
    settle();
    tap(button("btReset"));
    settle();
    tap(button("No"));
    settle();
    pressKey("back");
    settle();

    Background& background = *findAll<Background>().front();
    for (const Currency currency : {Currency::kCoins, Currency::kDiamonds}) {
        stack().pushContentAndStart<PopupShop>(context(), PopupRequest{.shopType = currency, .background = background});
        settle();
        tap(button("btClose"));
        settle();
    }
    stack().pushContentAndStart<PopupPause>(context());
    settle();
    tap(button("btResume"));
    settle();
    // The result is dereferenced at once, so day 2 has to be a day with a tutorial.
    stack().pushContentAndStart<PopupTutorial>(context(), *context().tutorialManager.getTutorialForDay(2));
    settle();
    tap(context().screen.center());
    settle();
    // The event must bring up the rating box, since the taps below need its stars and its button.
    ASSERT_TRUE(context().rating.logEvent("EndDay", 6));
    settle();
    // Stars count from 0 here, so this is the fifth; `at` throws if there are fewer.
    tap(*findAll<wfkit::StateImage<bool>>().at(4));
    tap(button("Vote"));
    settle();
    pressKey("back");
    settle();

    wfkit::WFVersionChecker::showBlockedVersionPopup(context());
    settle();
    expectSameFrames(300);
}

}  // namespace
}  // namespace game
