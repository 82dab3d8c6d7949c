/*
 * Checks a scrolling list of widgets in two forms, as pages that lock onto a focused item and as
 * rows that scroll freely between two borders. The fixture builds the items, and their focus and
 * tap events go into one shared story, so a test can compare what happened in order. Tests post
 * input at stage positions and then advance the clock, since a glide or a fling needs time before
 * its end position can be read. Sections, edits and focus changes are checked through item numbers
 * and edges.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Presentation/WFScrollList.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {
namespace {

using engine::DisplayObject;
using engine::Size;
using testing::ElementsAre;
using Numbers = std::vector<int>;

// Pages are 200 wide with gaps of 20, so neighbours stand 220 apart; rows stand 40 + 10 = 50
// apart. Most expected positions below follow from these two steps.
class ScrollList : public support::CoreTest {
protected:
    /// Notes the focus and the taps that it gets, under the name it was built with.
    std::shared_ptr<DisplayObject> newItem(Size size, int name) {
        auto item = std::make_shared<engine::Rect>(runtime(), size, 6);
        // Seven shades in turn, so that neighbours can be told apart in a snapshot; item 8 looks
        // like item 1.
        item->fillColor = {0.9, 0.15 * (name % 7), 0.2};
        item->on(kFocus, *item, [this, name](const FocusEvent& event) {
            story.push_back((event.phase == FocusEvent::Phase::kGot ? "got " : "lost ") + std::to_string(name));
        });
        // Only the end of a touch that still reaches the item counts as a tap, so a drag that the
        // list takes over leaves no entry.
        item->on(engine::kTouch, *item, [this, name](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::kEnded) story.push_back("tap " + std::to_string(name));
        });
        return item;
    }

    /// Pages of 200 x 100, 20 apart, centred on (240, 160).
    WFScrollList& addPages(int count, int initialFocus = 1) {
        return stage().insert(
            WFScrollList::newHorizontalScrollList(context(), {.numItems = count,
                                                              .itemCallback =
                                                                  [this](int index, int) {
                                                                      return newItem({200, 100}, index);
                                                                  },
                                                              .centerX = 240,
                                                              .centerY = 160,
                                                              .initialFocus = initialFocus,
                                                              .xOffset = 20}));
    }

    /// Rows of 300 x 40, 10 apart, that scroll freely between 80 and 240.
    ScrollListParams rows(int count) {
        // Eight such rows are 8 x 40 + 7 x 10 = 390 high against 160 between the borders, so they
        // have room to scroll. Without lazy loading the rows out of sight exist too and can be
        // looked up by position.
        return {.numItems = count,
                .itemCallback =
                    [this](int index, int) {
                        return newItem({300, 40}, index);
                    },
                .centerX = 240,
                .centerY = 160,
                .disableFocus = true,
                .disableLazy = true,
                .yOffset = 10,
                .topBorder = 80,
                .bottomBorder = 240};
    }
    WFScrollList& addRows(ScrollListParams params) {
        auto& list = stage().insert(WFScrollList::newVerticalScrollList(context(), std::move(params)));
        // Gives the tests a known start, with the top of the rows at the upper border.
        list.alignWithMinBorder();
        return list;
    }
    /// Two sections of two rows, each under a header 20 high.
    WFScrollList& addSections(std::vector<DisplayObject*>& headers) {
        // The first header lies at 0 to 20 with its rows at 30 and 80. The second header follows
        // at 120 with no gap above it, and its rows are at 150 and 200.
        ScrollListParams params = rows(2);
        params.sectionSizeCallback = [](int) { return 2; };
        params.sectionHeaderCallback = [&](int) {
            auto header = std::make_shared<engine::Rect>(runtime(), Size{300, 20});
            headers.push_back(header.get());
            return header;
        };
        return addRows(params);
    }

    // The numbers count within a section, so they start again at 1 after a header.
    static Numbers indices(const WFScrollList& list) {
        Numbers numbers;
        for (const auto* item : list.getItems()) numbers.push_back(list.numberOf(*item).index);
        return numbers;
    }
    // Edges are measured in the parent, so scrolling the group does not change them, and rounding
    // hides tiny errors of the arithmetic.
    static Numbers tops(const std::vector<DisplayObject*>& objects) {
        Numbers edges;
        for (const auto* object : objects)
            edges.push_back(static_cast<int>(std::lround(object->boundsInParent().yMin)));
        return edges;
    }
    // Needs a focused item: there is none during a drag or once the last item is removed.
    static int focused(const WFScrollList& list) { return list.numberOf(*list.getFocusedItem()).index; }

    std::vector<std::string> story;
};

TEST_F(ScrollList, LoadsOnlyWhatIsNearAndWhatAFocusNeeds) {
    WFScrollList& list = addPages(1000, 10);
    const Numbers loaded = indices(list);
    // The exact number of loaded pages is left open; what counts is that it stays small and
    // includes both neighbours of the focus.
    EXPECT_LT(loaded.size(), 9U);
    EXPECT_THAT(loaded, testing::IsSupersetOf({9, 10, 11}));
    EXPECT_EQ(list.getFocusedItem()->localToContent(), (engine::Vec2{240, 160}));
    snapshot("scroll-list-pages");

    // One jump goes back and one goes ahead, both past the pages loaded around page 10, so the
    // target has to be loaded before it can be centred.
    for (const int number : {1, 30}) {
        list.focusOnItem(number);
        EXPECT_EQ(focused(list), number);
        EXPECT_EQ(list.getFocusedItem()->localToContent().x, 240);
    }
    // n loaded pages have n - 1 gaps, so 3 pages would give 660 - 20 = 640. The touch area spans
    // what is loaded, not all 1000 pages.
    EXPECT_EQ(list.touchOverlay().width(), 220.0 * list.getItems().size() - 20);
    EXPECT_EQ(list.touchOverlay().contentBounds(), list.itemsGroup().contentBounds());
    EXPECT_THROW(list.focusOnItem(1001), engine::Error);
}

TEST_F(ScrollList, AShortTouchIsATapAndTheFirstDragStepCoversTheWholeWay) {
    WFScrollList& list = addPages(3);
    DisplayObject& first = *list.getFocusedItem();
    // A travel of 10 is still a tap, and the page keeps its focus.
    drag({240, 160}, {230, 160});
    EXPECT_THAT(story, ElementsAre("got 1", "tap 1"));

    touchDown({240, 160});
    touchMove({232, 160});
    // The finger is now 12 left of its start, and the page moves by all 12 to 228, not just by the
    // 4 since the last step. The 30 downwards are ignored by a horizontal list.
    touchMove({228, 190});
    EXPECT_EQ(first.localToContent(), (engine::Vec2{228, 160}));
    EXPECT_EQ(list.getFocusedItem(), nullptr);
    // Resting before the lift takes away the speed, so the list settles on the nearest page
    // instead of treating this as a flick.
    advance(600ms);
    touchUp({228, 190});
    advance(120ms);
    EXPECT_EQ(first.localToContent().x, 240);
    // The drag costs the page its focus and gives it back on settling, without a second tap.
    EXPECT_THAT(story, ElementsAre("got 1", "tap 1", "lost 1", "got 1"));
}

TEST_F(ScrollList, AFlickTurnsOnePageAndATieGoesToTheLaterItem) {
    WFScrollList& list = addPages(2);
    // A travel of 40 is far less than half of the 220 between pages, so it is the speed that turns
    // the page. The repeated flicks run against the last and the first page.
    for (const auto& [travel, page] : {std::pair{-40, 2}, {-40, 2}, {40, 1}, {40, 1}}) {
        drag({240, 160}, {240.0 + travel, 160});
        advance(120ms);
        EXPECT_EQ(focused(list), page);
        EXPECT_EQ(list.getFocusedItem()->localToContent().x, 240);
    }
    touchDown({240, 160});
    // Moved by 110, page 1 is at 130 and page 2 at 350, both 110 away from the centre at 240.
    touchMove({130, 160});
    advance(600ms);
    touchUp({130, 160});
    EXPECT_EQ(focused(list), 2);
}

TEST_F(ScrollList, TheWheelDragsPagesWithinTheirEndsAndTheyLockOnceItRests) {
    using engine::Vec2;
    WFScrollList& list = addPages(3, 2);
    // A step after each wheel event spreads the scroll over frames, and the 300ms of rest let the
    // page lock.
    const auto turn = [&](Vec2 delta, int times) {
        for (int time = 0; time < times; ++time) {
            runtime().input().postWheel({240, 160}, delta);
            step();
        }
        advance(300ms);
    };
    // A notch of either wheel is a flick; a slow scroll settles on the nearest page.
    for (const auto& [delta, times, page] : {std::tuple{Vec2{-32, 0}, 1, 3},
                                             {Vec2{0, -32}, 1, 3},
                                             {Vec2{0, 32}, 1, 2},
                                             {Vec2{0, 32}, 30, 1},
                                             {Vec2{-2, 0}, 40, 1},
                                             {Vec2{-4, 0}, 40, 2},
                                             {Vec2{0, 0.5}, 10, 2}}) {
        // Each case starts from the page the one before ended on. From page 1, 40 turns of -2 make
        // 80, less than the half way of 110, and it stays; 40 turns of -4 make 160 and reach page
        // 2.
        turn(delta, times);
        EXPECT_EQ(focused(list), page) << delta.x << "," << delta.y << " " << times;
        EXPECT_EQ(list.getFocusedItem()->localToContent().x, 240);
    }
    touchDown({240, 160});
    touchMove({220, 160});
    const double held = list.itemsGroup().x;
    turn({-32, 0}, 1);
    EXPECT_EQ(list.itemsGroup().x, held) << "the finger has the list";
}

TEST_F(ScrollList, ANewFocusOrADragEndsTheGlideToTheLastFocus) {
    WFScrollList& list = addPages(3);
    list.focusOnItem(3, 1000ms);
    // If the first glide went on, it would carry the list away from page 2 during the next second.
    list.focusOnItem(2);
    advance(1s);
    EXPECT_EQ(list.getFocusedItem()->localToContent().x, 240);

    list.focusOnItem(1, 1000ms);
    touchDown({240, 160});
    touchMove({220, 160});
    const double held = list.itemsGroup().x;
    advance(1s);
    EXPECT_EQ(list.itemsGroup().x, held);
}

TEST_F(ScrollList, AFlingRunsToTheBorderEvenFromATouchOfNoDuration) {
    WFScrollList& list = addRows(rows(8));
    // Taken before any motion, this count shows later whether a fling has left a listener behind.
    const std::size_t idleListeners = runtime().events().listenerCount();
    drag({240, 100}, {240, 200});
    advance(1s);
    EXPECT_EQ(list.itemsGroup().contentBounds().yMin, 80);

    // Posted with no step between them, the three events share one moment, so the speed has to be
    // found without dividing by a duration of zero.
    runtime().input().postTouch(engine::TouchPhase::kBegan, 1, {240, 200});
    runtime().input().postTouch(engine::TouchPhase::kMoved, 1, {240, 160});
    runtime().input().postTouch(engine::TouchPhase::kEnded, 1, {240, 160});
    advance(2s);
    EXPECT_NEAR(list.itemsGroup().contentBounds().yMax, 240, 1e-9);
    EXPECT_EQ(runtime().events().listenerCount(), idleListeners);

    // Removes the list while it may still be moving; its listeners must go with it.
    drag({240, 100}, {240, 140});
    list.removeSelf();
    step(2);
    EXPECT_EQ(runtime().events().listenerCount(), idleListeners);
}

TEST_F(ScrollList, AButtonInARowHandsOverADragAndCannotBePressedOutOfSight) {
    Numbers pressed;
    ScrollListParams params = rows(8);
    params.centerX = params.centerY = 0;
    params.itemCallback = [&](int index, int) {
        ButtonOptions options;
        options.shape = ButtonShape::kRect;
        options.width = 300;
        options.height = 40;
        options.onEvent = [&pressed, index](const ButtonEvent& event) {
            // From a travel of 10 on, the button gives up the touch, which lets the list scroll
            // and keeps the lift from counting as a press.
            if ((event.position - event.start).length() >= 10) return event.button->loseFocus();
            if (event.phase == engine::TouchPhase::kEnded) pressed.push_back(index);
        };
        return std::make_shared<Button>(runtime(), options);
    };
    // The window shows the heights from 80 to 240. Row 2 has its middle at 150 and can be pressed,
    // while row 5 starts at 80 + 4 x 50 = 280 and is clipped.
    auto& window = stage().add<engine::Container>(Size{320, 160});
    window.setPosition({240, 160});
    auto& list = window.insert(WFScrollList::newVerticalScrollList(context(), params));
    list.alignWithMinBorder();

    tap(*list.getItems()[1]);
    tap(*list.getItems()[4]);
    drag({240, 200}, {240, 100});
    advance(2s);
    EXPECT_THAT(pressed, ElementsAre(2));
    // The drag alone takes the top from 80 to -20, so anything beyond that is the fling.
    EXPECT_LT(list.itemsGroup().contentBounds().yMin, -20);
}

TEST_F(ScrollList, EditsMoveLaterItemsAndHeadersAndRenumberOnlyTheirSection) {
    std::vector<DisplayObject*> headers;
    WFScrollList& list = addSections(headers);
    EXPECT_EQ(tops(list.getItems()), (Numbers{30, 80, 150, 200}));
    EXPECT_EQ(tops(headers), (Numbers{0, 120}));

    list.addItemToList({2, 1}, newItem({300, 20}, 5));
    // Number 9 leaves a hole after 3: the item goes to the end of section 1 and keeps the number
    // it was given.
    list.addItemToList({9, 1}, newItem({300, 20}, 6));
    EXPECT_EQ(indices(list), (Numbers{1, 2, 3, 9, 1, 2}));
    EXPECT_EQ(tops(list.getItems()), (Numbers{30, 80, 110, 160, 210, 260}));
    EXPECT_EQ(tops(headers), (Numbers{0, 180}));
    snapshot("scroll-list-sections");

    list.removeItemFromList({1, 1});
    // Section 2 has no item 7, and the call changes nothing. The removal before it took out 40 +
    // 10, so the later items moved up by 50 and 9 became 8.
    list.removeItemFromList({7, 2});
    EXPECT_EQ(indices(list), (Numbers{1, 2, 8, 1, 2}));
    EXPECT_EQ(tops(list.getItems()), (Numbers{30, 60, 110, 160, 210}));
    EXPECT_EQ(list.touchOverlay().height(), 250);
}

TEST_F(ScrollList, OverlappingAnimatedEditsEndInOrderAndRemoveAnItemOnce) {
    WFScrollList& list = addRows(rows(4));
    list.removeItemFromList({1}, true);
    // The row is already on its way out, so asking again must not take the next one.
    list.removeItemFromList({1}, true);
    advance(100ms);
    list.removeItemFromList({3}, true);
    advance(200ms);
    const auto growing = newItem({300, 40}, 5);
    growing->setScale(0.01);
    list.addItemToList({1}, growing, true);
    advance(1s);
    EXPECT_EQ(indices(list), (Numbers{1, 2, 3}));
    EXPECT_EQ(tops(list.getItems()), (Numbers{10, 60, 110}));
    // Four rows less two, plus one, leave three: 3 x 40 + 2 x 10 = 140. The new row counts at its
    // full height although it began at a scale of 0.01.
    EXPECT_EQ(list.touchOverlay().height(), 140);
}

TEST_F(ScrollList, TheFocusFollowsAnInsertionAndPassesOnAfterARemoval) {
    WFScrollList& list = addPages(1);
    list.addItemToList({2}, newItem({200, 100}, 2));
    list.removeItemFromList({2}, true);
    advance(400ms);
    // The inserted page takes the focus, and its removal hands the focus back to page 1 without a
    // "lost 2".
    EXPECT_THAT(story, ElementsAre("got 1", "lost 1", "got 2", "got 1"));
    EXPECT_EQ(list.getFocusedItem()->localToContent().x, 240);
    list.removeItemFromList({1});
    EXPECT_EQ(list.getFocusedItem(), nullptr);
}

}  // namespace
}  // namespace wfkit
