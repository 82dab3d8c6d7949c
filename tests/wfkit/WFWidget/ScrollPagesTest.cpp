/*
 * Checks pages laid out in lines inside a scrolling window, with one controller that glides freely
 * and one that snaps from page to page. The model keeps a builder for each page and packs the
 * builders into lines, and a page is loaded when its place touches the window. The scroll position
 * counts up from 0 while the content moves the other way, so position 300 puts the content at
 * -300. Pages are numbered from 1, and they leave a note when they start and stop, which shows the
 * tests what was loaded and when.
 */
#include <gmock/gmock.h>

#include "engine/display/Text.h"
#include "support/wfkit/WidgetTest.h"
#include "wfkit/WFWidget/ScrollPages/Controllers/LineMosaicScroll.h"
#include "wfkit/WFWidget/ScrollPages/Controllers/LineSnapScroll.h"
#include "wfkit/WFWidget/ScrollPages/ScrollPages.h"

namespace wfkit {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr SoundInfo kSnapSound{.file = "assets/Sounds/sfx_stamp.mp3"};

class Page final : public engine::Group, public WFGameObject {
public:
    Page(const CoreContext& context, const PageBuilder& builder, LifecycleCallbacks callbacks)
        : Group(context.runtime), WFGameObject(context, {}, std::move(callbacks)) {
        add<engine::Rect>(engine::Size{builder.scrollSize.x - 6, builder.scrollSize.y - 6}, 8.0).fillColor = {0.2, 0.4,
                                                                                                              0.6};
        add<engine::Text>(engine::TextOptions{.text = std::to_string(builder.mosaicPageIndex)});
    }
};

class PagedScroller : public support::WidgetTest {
protected:
    std::shared_ptr<PageBuilder> newBuilder(Vec2 size) {
        return std::make_shared<PageBuilder>(PageBuilder{
            size, [this](const PageBuilder& builder) {
                const std::string number = std::to_string(builder.mosaicPageIndex);
                return std::make_shared<Page>(context(), builder,
                                              LifecycleCallbacks{note("start " + number), note("stop " + number)});
            }});
    }
    template <class Controller>
    ScrollPages<Controller>& newScroller(ScrollPagesConfig<Controller> scrollerConfig, int count, Vec2 pageSize) {
        auto& scroller = stage().add<ScrollPages<Controller>>(context(), std::move(scrollerConfig));
        for (int i = 0; i < count; ++i) scroller.model().insertBuilder(newBuilder(pageSize));
        scroller.gameObject_start();
        return scroller;
    }
    /// Upright, with three pages of 100 by 100 to a line and a window 250 high.
    ScrollPages<LineMosaicScroll>& newMosaic(int count) { return newScroller(mosaic, count, {100, 100}); }
    /// Sideways, with pages as large as its window of 300 by 200.
    ScrollPages<LineSnapScroll>& newAlbum(int count) { return newScroller(album, count, {300, 200}); }

    static std::vector<int> loaded(const LineMosaic& model) {
        std::vector<int> indices;
        for (const auto& builder : model.builders()) {
            if (model.pageOf(*builder)) indices.push_back(builder->mosaicPageIndex);
        }
        EXPECT_EQ(indices.size(), model.content().numChildren());
        return indices;
    }
    void swipe(double distance) {
        drag({150, 100}, {150 + distance, 100});
        advance(1s);
    }

    ScrollPagesConfig<LineMosaicScroll> mosaic{.modelConfig = {.maxLimitedSize = 300, .maxScrollableSize = 250},
                                               .controllerConfig = {.scrollSize = 250}};
    ScrollPagesConfig<LineSnapScroll> album{.modelConfig = {.scrollableCoord = LineMosaicConfig::Coord::kX,
                                                            .maxLimitedSize = 200,
                                                            .maxScrollableSize = 300},
                                            .controllerConfig = {.scrollSize = 300, .snapSound = kSnapSound}};
};

TEST_F(PagedScroller, PacksPagesIntoLinesAsThickAsTheirThickest) {
    LineMosaic& model = newMosaic(0).model();
    for (const Vec2 size : {Vec2{320, 30}, {100, 40}, {200, 80}, {60, 50}}) model.insertBuilder(newBuilder(size));
    step();
    std::vector<Vec2> centers;
    for (const auto& builder : model.builders()) centers.push_back(model.pageOf(*builder)->position());
    // The limit is 300. The 320 page gets a line to itself; 100 and 200 fill the next one exactly,
    // which is 80 thick and so centred at 30 + 40 = 70; the 60 page no longer fits and lands at
    // 110 + 25 = 135. The lines add up to 30 + 80 + 50 = 160.
    EXPECT_THAT(centers, ElementsAre(Vec2{160, 15}, Vec2{50, 70}, Vec2{200, 70}, Vec2{30, 135}));
    EXPECT_EQ(model.builderAt(1).mosaicLineIndex, 2);
    EXPECT_EQ(model.totalLimitedSize(), 320);
    EXPECT_EQ(model.totalScrollableSize(), 160);

    // Valid indices run from 1 to 4 here, and those outside are ignored.
    model.removeBuilder(0);
    model.removeBuilder(5);
    for (int index = 4; index >= 1; --index) {
        EXPECT_EQ(model.numBuilders(), index);
        model.removeBuilder(index);
    }
    EXPECT_TRUE(model.lines().empty());
    EXPECT_EQ(model.totalScrollableSize(), 0);
    EXPECT_THAT(loaded(model), IsEmpty());
}

TEST_F(PagedScroller, AComparatorOrdersThePagesAndRemovalStillTakesTheOneNamed) {
    mosaic.modelConfig.comparator = [](const PageBuilder& a, const PageBuilder& b) {
        return std::weak_order(a.scrollSize.x, b.scrollSize.x);
    };
    auto& scroller = newMosaic(0);
    const auto wide = newBuilder({90, 10}), narrow = newBuilder({30, 10}), twin = newBuilder({90, 20});
    for (const auto& builder : {wide, narrow, twin}) scroller.model().insertBuilder(builder);
    EXPECT_THAT(scroller.model().builders(), ElementsAre(narrow, twin, wide));
    EXPECT_NE(errorOf([&] { scroller.model().insertBuilder(twin); }), "");

    // Twin compares equal to wide and, though inserted later, stands before it, so the page must
    // be found by identity and not with the comparator. The builder that was not inserted is
    // passed over.
    scroller.controller().removePages({wide, newBuilder({50, 10})}, {});
    EXPECT_THAT(scroller.model().builders(), ElementsAre(narrow, twin));
}

TEST_F(PagedScroller, OnlyPagesThatTouchTheWindowExistAndRun) {
    mosaic.modelConfig.maxLimitedSize = 100;
    mosaic.controllerConfig.startPosition = 200;
    auto& scroller = newMosaic(50);
    // The window spans 200 to 450. Page 2 ends at 200 and is loaded all the same: touching an edge
    // is enough.
    EXPECT_THAT(takeCalls(), ElementsAre("start 2", "start 3", "start 4", "start 5"));
    scroller.controller().setScrollPosition(250);
    EXPECT_THAT(takeCalls(), ElementsAre("stop 2", "start 6"));
    scroller.gameObject_stop();
    EXPECT_THAT(takeCalls(), ElementsAre("stop 3", "stop 4", "stop 5", "stop 6"));

    // A stopped scroller keeps its pages but ignores drags, and a new position changes the loaded
    // pages only at the next start, where 9000 is cut to 50 * 100 - 250 = 4750.
    drag({50, 200}, {50, 100});
    EXPECT_EQ(scroller.controller().getScrollPosition(), 250);
    scroller.controller().setScrollPosition(9000);
    EXPECT_THAT(loaded(scroller.model()), ElementsAre(3, 4, 5, 6));
    scroller.gameObject_start();
    EXPECT_EQ(scroller.controller().getScrollPosition(), 4750);
    EXPECT_THAT(loaded(scroller.model()), ElementsAre(48, 49, 50));
}

TEST_F(PagedScroller, FreeScrollingGlidesOnWithinItsBoundsUntilTouched) {
    ScrollProgress progress;
    mosaic.controllerConfig.onEnterFrame = [&](LineMosaicScroll&, ScrollProgress now) { progress = now; };
    auto& controller = newMosaic(60).controller();
    touchDown({150, 200});
    // Scrolling is measured from where the finger came down: 240 would give -40 and is held at 0,
    // and the later 160 gives 40 in spite of this detour.
    touchMove({150, 240});
    EXPECT_EQ(controller.getScrollPosition(), 0);
    touchMove({150, 180});
    touchMove({150, 160});
    step(5);
    snapshot("mosaic");
    touchUp({150, 160});
    // The last move was 20 units and each frame keeps 0.92 of the speed, so the first frame after
    // the release adds 18.4. Without end the glide would add 18.4 / 0.08 = 230 and reach 270; it
    // is cut off once slow, at about 252.7.
    EXPECT_DOUBLE_EQ(progress.currentPosition, 40 + 20 * 0.92);
    EXPECT_EQ(progress.totalPosition, 1750);
    advance(2s);
    EXPECT_NEAR(controller.getScrollPosition(), 252.7, 0.1);

    drag({150, 200}, {150, 100}, 2);
    const double caught = controller.getScrollPosition();
    tap({150, 100});
    advance(1s);
    EXPECT_EQ(controller.getScrollPosition(), caught);
}

TEST_F(PagedScroller, ContentShorterThanTheWindowStaysPut) {
    auto& controller = newMosaic(4).controller();
    drag({150, 200}, {150, 20});
    // Two lines are 200 high, 50 less than the window, and the end of the range must not fall
    // below 0.
    EXPECT_EQ(controller.getScrollPosition(), 0);
}

TEST_F(PagedScroller, AButtonOnAPageKeepsTheTouchUntilItHasMovedFourUnits) {
    auto& scroller = newMosaic(60);
    std::vector<engine::TouchPhase> phases;
    auto& page = *scroller.model().pageOf(scroller.model().builderAt(5));
    page.on(engine::kTouch, page,
            scroller.controller().newTouchListenerForObjects([&](const engine::TouchEvent& event) {
                phases.push_back(event.phase);
                return true;
            }));
    touchDown({150, 150});
    // 3 units leave the touch with the page; at 4 the page gets a cancel and the scroller takes
    // over from that point, so 116 gives 146 - 116 = 30 and not 34.
    for (const double y : {147, 146, 116}) touchMove({150, y});
    using enum engine::TouchPhase;
    EXPECT_THAT(phases, ElementsAre(kBegan, kMoved, kCancelled));
    EXPECT_EQ(scroller.controller().getScrollPosition(), 30);
}

TEST_F(PagedScroller, ASecondMoveCancelsTheFirstAndAPauseHoldsIt) {
    auto& scroller = newMosaic(90);
    auto& controller = scroller.controller();
    std::vector<std::string> ends;
    controller.moveToPosition({.pos = -2000, .onCancel = [&] { ends.emplace_back("cancelled"); }});
    advance(400ms);
    EXPECT_NEAR(controller.getScrollPosition(), 1000, 0.01);

    controller.moveToPosition({.pos = -400, .onComplete = [&] { ends.emplace_back("arrived"); }});
    EXPECT_TRUE(controller.animatingContent());
    advance(150ms);
    scroller.gameObject_pause();
    advance(1s);
    // The paused second must not count: 150 ms have covered half of the way from 1000 to 400.
    EXPECT_NEAR(controller.getScrollPosition(), 700, 0.01);
    scroller.gameObject_resume();
    advance(150ms);
    EXPECT_EQ(controller.getScrollPosition(), 400);
    EXPECT_THAT(ends, ElementsAre("cancelled", "arrived"));
}

TEST_F(PagedScroller, RemovingAPageMovesTheOthersUpOneAfterAnother) {
    auto& scroller = newMosaic(12);
    LineMosaic& model = scroller.model();
    const auto pageAt = [&](int index) { return model.pageOf(model.builderAt(index)); };
    std::vector<engine::DisplayObject*> started;
    bool isDone = false;
    scroller.controller().removePages({model.builders()[6]},
                                      {.invertedOrder = true,
                                       .transitionTime = 300ms,
                                       .delayStep = 50ms,
                                       .onStartPageTransition = [&](auto& page) { started.push_back(&page); },
                                       .onComplete = [&] { isDone = true; }},
                                      400);
    EXPECT_EQ(model.numBuilders(), 11);
    // The old page 10 becomes 9 and moves up a line, so it comes in from x = 400, the value passed
    // last, on its new line.
    EXPECT_EQ(pageAt(9)->position(), (Vec2{400, 250}));
    // Three delay steps of 50 ms and a transition of 300 make 450, so at 430 the last page is
    // still on its way.
    advance(430ms);
    EXPECT_FALSE(isDone);
    step(2);
    EXPECT_TRUE(isDone);
    // Inverted order starts at the back. Pages 10 and 11 lie below the window and take no part.
    EXPECT_THAT(started, ElementsAre(pageAt(9), pageAt(8), pageAt(7)));
    EXPECT_EQ(pageAt(7)->position(), (Vec2{50, 250}));
    EXPECT_EQ(pageAt(9)->position(), (Vec2{250, 250}));
}

TEST_F(PagedScroller, ADragOfMoreThanFiftyUnitsTurnsOnePageAndAnyOtherSnapsBack) {
    auto& scroller = newAlbum(3);
    tap({150, 100});
    advance(1s);
    int snaps = 0;
    // 51 units turn a page, 50 don't, and 700 still turn only one; at either end the drag snaps
    // back. Each swipe plays the sound once, even without a turn, while the tap above played none.
    for (const auto& [distance, focus] : {std::pair{120, 1}, {-50, 1}, {-51, 2}, {-700, 3}, {-80, 3}, {51, 2}}) {
        SCOPED_TRACE(distance);
        swipe(distance);
        EXPECT_EQ(scroller.controller().focusedIndex(), focus);
        EXPECT_EQ(scroller.content().x, -300 * (focus - 1));
        EXPECT_FALSE(scroller.controller().dirtyPosition());
        EXPECT_EQ(device.timesPlayed(kSnapSound.file), ++snaps);
    }
    EXPECT_THAT(loaded(scroller.model()), ElementsAre(1, 2, 3));
}

TEST_F(PagedScroller, ASnapTakesNoTouchButACancelledDragSnapsBack) {
    auto& scroller = newAlbum(5);
    scroller.controller().focusOnItem(4);
    step();
    // The snap to page 4 is under way, so this drag, which would otherwise turn back to page 3, is
    // ignored.
    swipe(100);
    EXPECT_EQ(scroller.content().x, -900);

    touchDown({250, 100});
    touchMove({130, 100});
    advance(1s);
    EXPECT_EQ(scroller.content().x, -1020);
    snapshot("album");
    // The drag has gone 120 units, enough to turn the page, yet a cancelled touch returns to page
    // 4.
    touchCancel({130, 100});
    advance(1s);
    EXPECT_EQ(scroller.content().x, -900);
}

TEST_F(PagedScroller, TheFocusStaysWithinThePages) {
    album.controllerConfig.focusedIndex = 9;
    auto& scroller = newAlbum(3);
    EXPECT_EQ(scroller.content().x, -600);
    scroller.controller().removePages({scroller.model().builders().back()}, {});
    advance(1s);
    EXPECT_EQ(scroller.controller().focusedIndex(), 2);
    EXPECT_EQ(scroller.content().x, -300);

    scroller.controller().removePages(scroller.model().builders(), {});
    advance(1s);
    swipe(-100);
    EXPECT_EQ(scroller.controller().focusedIndex(), 1);
    EXPECT_EQ(scroller.content().x, 0);
}

TEST_F(PagedScroller, ItsOwnCallbackMayRemoveIt) {
    engine::Handle<engine::Group> scroller;
    // Removes the scroller while its own frame is still being worked on. The handle is assigned
    // before the first frame and turns false once the object is gone; after that no page may
    // report and no snap may sound.
    album.controllerConfig.onEnterFrame = [&] { scroller->removeSelf(); };
    scroller = newAlbum(5);
    takeCalls();
    drag({290, 100}, {-400, 100}, 1);
    advance(1s);
    EXPECT_FALSE(scroller);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(device.timesPlayed(kSnapSound.file), 0);
}

}  // namespace
}  // namespace wfkit
