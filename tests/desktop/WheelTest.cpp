/*
 * Sends mouse wheel events through the desktop translator and watches how far the upgrades list
 * moves. The fixture opens the upgrades tab and lets it settle; turn then builds an event at a
 * content position, translates it and runs one step, so the effect can be read at once. The test
 * measures its first notch and judges later turns against it, which makes their order matter:
 * offsets add up until the list meets an end.
 */
#include <SDL.h>

#include "desktop/EventTranslator.h"
#include "engine/display/Screen.h"
#include "game/Constants.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenTab/CellUpgradableItem.h"
#include "game/Screens/ScreenTab/ScreenTabData.h"
#include "game/Utils/InfoBalloon.h"
#include "support/game/GameTest.h"
#include "support/game/MenuPlayer.h"
#include "wfkit/Presentation/WFScrollList.h"

namespace {

using engine::Vec2;

/// The upgrades in a window on a high-density screen, as the desktop hands them the wheel.
class Wheel : public support::GameTest {
protected:
    Wheel() {
        // A shop with a day behind it.
        game::GameManager& game = context().gameManager;
        game.saveGame({.day = game.getCurrentDay(), .statistics = {10, 5, 50}});
        context().runtime.scenes().gotoScene(std::string(game::tabScreenFile));
        step();
        menus.goTo(game::Tab::kUpgrades);
        advance(1s);
    }

    void turn(Vec2 at, float across, float along) {
        const engine::Bounds& visible = runtime().screen().visible;
        const engine::Bounds viewport = runtime().screen().viewport(kPixels);
        // The point keeps its share of the visible area within the viewport. With 568 units across
        // a 2272-pixel viewport, a point 284 units from the left edge lies at pixel 1136. The
        // window measures half its pixels each way, so the event carries 568.
        const Vec2 pixel{viewport.xMin + (at.x - visible.xMin) * viewport.width() / visible.width(),
                         viewport.yMin + (at.y - visible.yMin) * viewport.height() / visible.height()};
        const SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL,
                                        .preciseX = across,
                                        .preciseY = along,
                                        .mouseX = static_cast<Sint32>(pixel.x / 2),
                                        .mouseY = static_cast<Sint32>(pixel.y / 2)}};
        translator.translate(event, {kPixels.width / 2, kPixels.height / 2}, kPixels);
        step();
    }

    wfkit::WFScrollList& list() { return *findAll<wfkit::WFScrollList>().front(); }
    engine::Bounds rows() { return list().itemsGroup().contentBounds(); }
    /// Over the middle of the list, between its cells.
    Vec2 overList() { return list().getItems().front()->localToContent({-140, 40}); }

    static constexpr engine::Size kPixels{2272, 1280};
    support::MenuPlayer menus{*this};
    desktop::EventTranslator translator{runtime()};
};

TEST_F(Wheel, ScrollsTheUpgradesListUnderThePointerAsADragWithinItsEnds) {
    // Taken once, before the list moves: overList() follows the first cell, so a later call would
    // give another place.
    const Vec2 grip = overList();
    const engine::Bounds first = rows();
    const game::InfoBalloon& balloon = *findAll<game::InfoBalloon>().front();
    tap(findAll<game::CellUpgradableItem>().front()->localToContent());
    ASSERT_EQ(balloon.balloon().alpha, 1);
    ASSERT_EQ(rows(), first);
    const double rowHeight = list().getItems().front()->contentBounds().height();
    // Positive when the rows have gone up, which is what a negative turn does.
    const auto moved = [&] { return first.yMin - rows().yMin; };

    turn(grip, 0, 1);
    turn(grip, 1, 0);
    EXPECT_EQ(rows(), first) << "at its top, and it does not scroll sideways";

    turn(grip, 0, -1);
    const double notch = moved();
    EXPECT_GT(notch, 0);
    EXPECT_LT(notch, rowHeight / 2);
    EXPECT_EQ(balloon.balloon().alpha, 0) << "as a drag, the wheel hides the balloon of the cell it moves";
    turn(grip, 0, -0.25F);
    EXPECT_NEAR(moved(), notch * 1.25, 1e-6) << "a touch pad's fraction of a notch";
    advance(1s);
    EXPECT_NEAR(moved(), notch * 1.25, 1e-6) << "no fling";

    turn(runtime().screen().visible.pointAt({0.02, 0.5}), 0, -1);
    turn(runtime().screen().visible.pointAt({0.5, 0.98}), 0, -1);
    EXPECT_NEAR(moved(), notch * 1.25, 1e-6) << "the pointer is not over the list";

    // More turns than the list has room for, so it runs into its end; as many back must land
    // exactly on the start.
    for (int turns = 0; turns < 100; ++turns) turn(grip, 0, -1);
    const engine::Bounds last = rows();
    EXPECT_GT(moved(), 2 * rowHeight);
    turn(grip, 0, -1);
    EXPECT_EQ(rows(), last) << "at its bottom";
    for (int turns = 0; turns < 100; ++turns) turn(grip, 0, 1);
    EXPECT_EQ(rows(), first);
}

}  // namespace
