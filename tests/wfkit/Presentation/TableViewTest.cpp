/*
 * Checks a table that builds rows only around the visible part of its records. The fixture makes
 * one-colour pictures for rows and highlights, collects the ids of tapped rows, and offers drags
 * that end without speed. Tests then read the list's offset, which is 0 at the start and negative
 * once scrolled, along with the ids of the rows it holds. Parameters are handed over when a list
 * is built, so a test changes them before that.
 */
#include <gmock/gmock.h>

#include "engine/display/Text.h"
#include "support/engine/TestPictures.h"
#include "support/wfkit/WidgetTest.h"
#include "wfkit/Presentation/WFTableView.h"

namespace wfkit {
namespace {

using support::LooksLike;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// With the default margins the view is 252 high and starts at 20, so the n-th row's middle is at 60 n - 10.
class TableView : public support::WidgetTest {
protected:
    static constexpr engine::Color kBlue{0.2, 0.4, 0.6};

    void SetUp() override {
        // Plain colours let a test tell a normal row from a highlighted one by a single pixel.
        support::addPicture(device, "row.png", 8, 8, [](int, int) { return kBlue; });
        support::addPicture(device, "over.png", 8, 8, [](int, int) { return kRed; });
        params.onRelease = [this](const engine::TouchEvent& event) {
            tapped.push_back(ListItem::of(event).id());
            return true;
        };
    }

    // Without a category function the records form one plain list with no headings.
    WFTableView& newList(int count, std::function<std::string(const std::string&)> cat = {}) {
        ListRecords<std::string> records{.cat = std::move(cat)};
        for (int number = 1; number <= count; ++number) records.data.push_back("Row " + std::to_string(number));
        return stage().insert(WFTableView::newList(context(), std::move(records), params));
    }
    /// Drags and lets go at a standstill.
    void pull(double distance, engine::Vec2 from = {100, 50}) {
        touchDown(from);
        touchMove(from + engine::Vec2{0, distance});
        // The step after the last move lets the finger come to rest, so the lift starts no fling.
        step();
        touchUp(from + engine::Vec2{0, distance});
    }
    static std::vector<int> idsOf(const WFTableView& list, bool onlyHighlighted = false) {
        std::vector<int> ids;
        for (const auto& child : list.listItems().children()) {
            // Casting to a reference throws if a child is something other than a list item, so a
            // wrong child fails the test instead of being skipped.
            const auto& row = dynamic_cast<const ListItem&>(*child);
            if (!onlyHighlighted || row.isHighlighted()) ids.push_back(row.id());
        }
        return ids;
    }
    static std::vector<int> highlighted(const WFTableView& list) { return idsOf(list, true); }
    std::size_t frameListeners() { return runtime().events().listenerCount(engine::kEnterFrame.name); }
    // The text's parent is the row or heading, so this is the top of that, not of the label.
    double yOf(const std::string& label) {
        for (const auto* text : findAll<engine::Text>()) {
            if (text->text() == label) return text->parent()->localToContent().y;
        }
        throw engine::Error("no row shows " + label);
    }

    ListParams params{.defaultFile = "row.png", .overFile = "over.png", .bgWidth = 200, .bgHeight = 59};
    std::vector<int> tapped;
};

TEST_F(TableView, AHundredThousandRecordsHoldOnlyTheRowsInSight) {
    auto& list = newList(100'000);
    EXPECT_EQ(list.viewSize(), 252);
    // 252 / 60 = 4.2 rows fit in the view; the list holds seven.
    EXPECT_THAT(idsOf(list), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    step();
    // Counted once the list has settled, as the level that scrolling must not exceed.
    const auto objects = runtime().displayObjectCount();
    const auto listeners = frameListeners();

    for (int flick = 0; flick < 10; ++flick) {
        drag({100, 260}, {100, 20}, 2);
        advance(200ms);
        // At an offset of -130, 130 / 60 is cut to 2, so row 3 is the first in sight. The fourth
        // after it is wanted as well, to fill the view.
        const int inSight = static_cast<int>(-list.listItems().y / 60) + 1;
        EXPECT_THAT(idsOf(list), testing::IsSupersetOf({inSight, inSight + 4}));
        EXPECT_EQ(runtime().displayObjectCount(), objects);
    }
    advance(2s);
    // Ten drags of 240 cover only 40 rows; the rest of the way comes from the flings.
    EXPECT_GT(idsOf(list).front(), 100);
    EXPECT_EQ(frameListeners(), listeners);

    list.scrollTo();
    advance(2s);
    EXPECT_EQ(list.listItems().y, 0);
    EXPECT_THAT(idsOf(list), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    // The whole list is 6,000,000 high, so this overshoots the end by far. The last row must come
    // to rest with its lower edge at 20 + 252 = 272.
    pull(-7'000'000);
    advance(500ms);
    EXPECT_EQ(yOf("Row 100000") + 60, 272);
    EXPECT_EQ(runtime().displayObjectCount(), objects);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(TableView, ReturnsFromPastItsEnds) {
    struct Case {
        int count;
        double rowSize, pulled, rest;
    };
    // Ten rows of 60 are 600 high, so the end is at 252 - 600 = -348. A pull to -378 is 30 past
    // that and stays; one more pixel and the list returns to -348. Lists no longer than the view,
    // such as 4 x 63 = 252, go back to 0.
    for (const auto [count, rowSize, pulled, rest] :
         {Case{0, 60, 50, 0}, Case{1, 60, 50, 0}, Case{1, 60, -50, 0}, Case{3, 60, -50, 0}, Case{4, 63, -20, 0},
          Case{10, 60, 50, 0}, Case{10, 60, -378, -378}, Case{10, 60, -379, -348}}) {
        SCOPED_TRACE(testing::Message() << count << " rows pulled by " << pulled);
        params.rowSize = rowSize;
        auto& list = newList(count);
        pull(pulled);
        advance(200ms);
        // After 200ms a return is still under way, unless the list is empty or was let go where it
        // may rest.
        EXPECT_EQ(list.listItems().y == rest, count == 0 || pulled == rest);
        advance(200ms);
        EXPECT_EQ(list.listItems().y, rest);
        list.scrollTo();
        advance(500ms);
        EXPECT_EQ(list.listItems().y, 0);
        list.removeSelf();
    }
}

TEST_F(TableView, TheWheelMovesItBetweenItsEndsWithoutAFling) {
    auto& list = newList(10);
    const auto turn = [this](double delta) {
        runtime().input().postWheel({100, 50}, {0, delta});
        step();
    };
    // The cases build on each other, and the wheel stops dead at 0 and -348 with no overshoot.
    for (const auto& [delta, rest] :
         {std::pair{32.0, 0.0}, {-32.0, -32.0}, {-1000.0, -348.0}, {-32.0, -348.0}, {40.0, -308.0}}) {
        turn(delta);
        EXPECT_EQ(list.listItems().y, rest) << delta;
    }
    advance(1s);
    EXPECT_EQ(list.listItems().y, -308);
    EXPECT_THAT(idsOf(list), testing::Contains(10));
    // Pulls the list past its end, so that the wheel meets a return in progress.
    pull(-200);
    advance(100ms);
    turn(1000);
    EXPECT_EQ(list.listItems().y, 0) << "a fling or a return is stopped";
    advance(1s);
    EXPECT_EQ(list.listItems().y, 0);
}

TEST_F(TableView, ResistsPastItsStartAndAPressStopsItsMotion) {
    auto& list = newList(100);
    touchDown({100, 50});
    touchMove({100, 80});
    touchMove({100, 120});
    // The first 30 count in full because the list was still at its start. The next 40 begin past
    // it and count half: 30 + 20 = 50.
    EXPECT_EQ(list.listItems().y, 50);
    touchUp({100, 120});

    for (const char* motion : {"returning", "flinging"}) {
        step(3);
        const double caught = list.listItems().y;
        touchDown({100, 150});
        advance(500ms);
        EXPECT_EQ(list.listItems().y, caught) << motion;
        // Moving up and lifting without a rest sets off the fling that the second round catches.
        touchMove({100, 90});
        touchUp({100, 90});
    }
}

TEST_F(TableView, OnlyAShortTouchThatIsLiftedInTheRowTaps) {
    auto& list = newList(20);
    pull(-10, {100, 110});
    // The list has moved up by 10, so row 2 lies at 70 to 130 and is hit at 100. A travel of 9
    // still taps, the 10 before it did not.
    pull(9, {100, 100});
    EXPECT_THAT(tapped, ElementsAre(2));
    // Rows are 200 wide, so this finger lifts outside the row it pressed.
    drag({100, 50}, {300, 50});
    touchDown({100, 50});
    touchCancel({100, 50});
    EXPECT_THAT(tapped, ElementsAre(2));

    // Down and up within one step: no time has gone to measure a speed by.
    runtime().input().postTouch(engine::TouchPhase::kBegan, 1, {100, 170});
    runtime().input().postTouch(engine::TouchPhase::kEnded, 1, {100, 170});
    advance(1s);
    EXPECT_THAT(tapped, ElementsAre(2, 3));
    // The offset is the sum of the two pulls, -10 + 9; a speed worked out from no time would spoil
    // it.
    EXPECT_EQ(list.listItems().y, -1);
}

TEST_F(TableView, HoldingHighlightsAndASelectionStaysWithItsEntry) {
    auto& list = newList(100);
    touchDown({100, 110});
    advance(100ms);
    EXPECT_THAT(highlighted(list), IsEmpty());
    // The highlight comes between 100ms and the next step, which keeps a quick tap or the start of
    // a drag from flashing.
    step();
    const auto picture = draw();
    EXPECT_THAT(picture.at({150, 130}), LooksLike(kRed));
    EXPECT_THAT(picture.at({150, 70}), LooksLike(kBlue));
    snapshot("table-held");
    // A single pixel of movement ends the highlight.
    touchMove({101, 110});
    EXPECT_THAT(highlighted(list), IsEmpty());
    touchUp({101, 110});
    EXPECT_THAT(highlighted(list), IsEmpty());

    list.enableSelected();
    tap({100, 170});
    // Selecting row 1 releases row 3, since one entry is selected at a time.
    tap({100, 50});
    EXPECT_THAT(highlighted(list), ElementsAre(1));
    // Ten rows on, row 1 is out of sight and none of the rows shown may take over its highlight.
    pull(-600);
    EXPECT_THAT(highlighted(list), IsEmpty());
    pull(600);
    EXPECT_THAT(highlighted(list), ElementsAre(1));
}

TEST_F(TableView, TwoListsFollowTheirOwnFingers) {
    runtime().input().setMultitouch(true);
    auto& left = newList(100);
    auto& right = newList(100);
    right.x = 240;
    touchDown({100, 200}, 1);
    touchDown({340, 200}, 2);
    touchDown({100, 50}, 3);
    touchMove({100, 170}, 1);
    touchMove({340, 120}, 2);
    // The third finger lands on a list that already follows the first, so its 20 are not added to
    // the 30.
    touchMove({100, 30}, 3);
    EXPECT_EQ(left.listItems().y, -30);
    EXPECT_EQ(right.listItems().y, -80);
}

TEST_F(TableView, HeadersGroupTheRecordsStayAtTheTopAndPushEachOtherOut) {
    params.order = {"Even"};
    // The last character is a digit whose character code has the same parity as the digit, so "Row
    // 12" is even.
    auto& list = newList(12, [](const std::string& text) { return text.back() % 2 ? "Odd" : "Even"; });
    // The heading takes 24 above the first row: 20 + 24 = 44.
    EXPECT_EQ(yOf("Row 2"), 44);
    tap({100, 70});
    ASSERT_THAT(tapped, ElementsAre(2));
    // Item 0 is the heading and item 1 is "Row 2", which points back to its place 1 in the records
    // as they were given.
    EXPECT_EQ(list.itemData()[1].objectData, 1U);

    pull(-200, {100, 30});
    EXPECT_EQ(yOf("Even"), 20);
    // The second heading comes after 24 + 6 x 60 = 384, so at 20 + 384 - 200 = 204.
    EXPECT_EQ(yOf("Odd"), 204);
    EXPECT_EQ(yOf("Row 1"), 228);
    // Hits the heading held at the top, which neither taps nor lets the tap through to the row
    // under it.
    tap({100, 30});
    EXPECT_THAT(tapped, ElementsAre(2));
    snapshot("table-headers");

    pull(-174);
    // "Odd" has come up to 404 - 374 = 30, and "Even", 24 high, is pushed up to end there: 30 - 24
    // = 6.
    EXPECT_EQ(yOf("Even"), 6);
    EXPECT_EQ(yOf("Odd"), 30);
}

TEST_F(TableView, ATapMayCleanUpOrRemoveTheList) {
    // Asked for ahead of the count, so that its own listeners are not mistaken for the list's.
    context();
    const auto listeners = frameListeners();
    for (const bool removes : {false, true}) {
        // The handle turns empty when the list is gone, which the check after the tap relies on.
        engine::Handle<WFTableView> list;
        params.backgroundColor = kBlue;
        params.onRelease = [&](const engine::TouchEvent&) {
            removes ? list->removeSelf() : list->cleanUp();
            return true;
        };
        const ListContent<int> content = [this](int radius) {
            return std::make_shared<engine::Circle>(runtime(), radius);
        };
        list = stage().insert(WFTableView::newList<int>(context(), {.data = {10, 20}, .callback = content}, params));
        tap({100, 50});
        // A list that was cleaned up is still there, and scrolling it must do no harm without
        // rows.
        if (list) list->scrollTo();
        step();
        EXPECT_THAT(findAll<ListItem>(), IsEmpty());
        EXPECT_EQ(frameListeners(), listeners);
    }
}

TEST_F(TableView, RefusesWhatItCannotShow) {
    EXPECT_THAT(errorOf([&] { WFTableView::newList<int>(context(), {.data = {1}}, params); }), HasSubstr("callback"));
    params.defaultFile.clear();
    EXPECT_THAT(errorOf([&] { newList(3); }), HasSubstr("needs defaultFile"));
    // The missing file name is still in place, so the row size is reported even then.
    params.rowSize = 0;
    EXPECT_THAT(errorOf([&] { newList(3); }), HasSubstr("rowSize"));
}

}  // namespace
}  // namespace wfkit
