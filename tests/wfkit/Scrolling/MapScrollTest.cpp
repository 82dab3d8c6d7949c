/*
 * Drives a scrollable, zoomable map with simulated touches and frames, then checks where the map,
 * its bars and its callbacks end up. A test first calls create(), which builds a chequered map and
 * attaches the scrolling; until then the map and scroll handles are empty. Touch helpers and
 * direct calls such as zoom() or focusOnPoint() then move the same map, and note() records glide
 * results in one string so that their order can be compared. The overlay fixture calls create() in
 * SetUp and adds a listener that swallows touches on the map.
 */
#include "support/engine/EngineTest.h"
#include "support/engine/TestPictures.h"
#include "wfkit/Scrolling/WFMapScroll.h"

namespace wfkit {
namespace {

using engine::Bounds;
using engine::Vec2;
using support::LooksLike;

// Compares by distance with a small tolerance, because offsets are sums of fractions. Multiplying
// by 1.0 turns integer arguments into doubles, which the braces would otherwise reject as
// narrowing.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - Vec2{1.0 * x, 1.0 * y}).length() < 1e-6;
}

/// A chequered map of 800 by 600, centred in a view of 400 by 200.
class MapScroll : public support::EngineTest {
protected:
    static constexpr Bounds kView{40, 60, 440, 260};
    static constexpr Vec2 kMiddle{240, 160};

    engine::Group& newMap() {
        auto& group = stage().add<engine::Group>();
        group.setPosition({-160, -140});
        for (int i = 0; i < 48; ++i) {
            auto& square = group.add<engine::Rect>(engine::Size{100, 100});
            const int row = i / 8, column = i % 8;
            // A square is positioned by its centre, so the first one covers 0 to 100 and the whole
            // map 0 to 800 by 0 to 600 in its own coordinates.
            square.setPosition({50.0 + column * 100, 50.0 + row * 100});
            // Adding the row shifts the pattern by one square per row; with eight columns, i % 2
            // alone would give stripes.
            square.fillColor = {0.2, (i + row) % 2 ? 0.5 : 0.7, 0.3};
        }
        return group;
    }
    void create(MapScrollParams params = {}) {
        runtime().input().setMultitouch(true);
        // Replaces any borders the caller passed, so the expected numbers can rely on kView.
        params.borders = kView;
        map = newMap();
        scroll = addMapScrolling(*map, params);
    }
    /// Thirty units to the right in one movement.
    void flick(int steps, Vec2 from = kMiddle) {
        // Pressing and moving account for two frames, so steps is the whole length of the touch:
        // 30 units in 5 steps is a speed of 6 units a frame.
        touchDown(from);
        touchMove(from + Vec2{30, 0});
        step(steps - 2);
        touchUp(from + Vec2{30, 0});
    }
    WFMapScroll::FocusCallback note(std::string name) {
        return [=, this](FocusResult result) { calls += name + (result.cancelled ? " cancelled;" : " done;"); };
    }

    engine::Handle<engine::Group> map;
    engine::Handle<WFMapScroll> scroll;
    std::string calls;
};

TEST_F(MapScroll, FollowsTheFingerUpToTheBorders) {
    create();
    EXPECT_EQ(map->contentBounds(), (Bounds{-160, -140, 640, 460}));
    touchDown({50, 250});
    touchMove({80, 230});
    EXPECT_THAT(scroll->offset(), IsAt(30, -20));
    // Unclamped, this move would put the left edge at 260 and the bottom edge at 75. The left edge
    // stops at 40 and the bottom edge at 260, the borders of the view.
    touchMove({470, 5});
    EXPECT_EQ(map->contentBounds(), (Bounds{40, -340, 840, 260}));
    touchCancel({470, 5});
    EXPECT_EQ(runtime().input().focus(1), nullptr);

    // Moves the map behind the scroller's back and opens a gap of 25 at the left; the next
    // moveGroup() has to close it, even though it moves the other way.
    map->x += 25;
    scroll->moveGroup({1, 0});
    EXPECT_EQ(map->contentBounds().xMin, 40) << "an edge that shows snaps back";

    // At a quarter of its size the map is 200 wide in a view of 400, so there is nothing to scroll
    // to on either side.
    map->setScale(0.25);
    map->x = 240;
    for (const double movement : {-10, 10}) {
        scroll->moveGroup({movement, 0});
        EXPECT_EQ(map->x, 240) << "a narrow map stays";
    }
}

TEST_F(MapScroll, OnlyAQuickTouchFlings) {
    create();
    // Fifteen frames are too long for a fling, so the map stays where the finger left it; fourteen
    // are just short enough.
    flick(15);
    advance(1s);
    EXPECT_THAT(scroll->offset(), IsAt(30, 0));

    // 0.12 units a millisecond is below the stopping speed, so it lasts one frame.
    flick(14);
    advance(1s);
    EXPECT_THAT(scroll->offset(), IsAt(60 + 30.0 / 14, 0));

    // 0.36 units a millisecond lasts four.
    scroll->moveGroup(-scroll->offset());
    flick(5);
    advance(1s);
    // The speed falls by a tenth each frame: 6, 5.4, 4.86 and 4.374 units, about 20.6 on top of
    // the 30 that were dragged.
    EXPECT_THAT(scroll->offset(), IsAt(30 + 6 * (1 + 0.9 + 0.81 + 0.729), 0));
}

TEST_F(MapScroll, AFingerOnAnyMapStopsTheFling) {
    create();
    addMapScrolling(newMap(), {.borders = {0, 0, 30, 30}});
    flick(2);
    // This point lies in the second map's borders and outside the first map's view, yet it has to
    // stop the first map before its fling adds anything to the 30.
    touchDown({10, 10});
    advance(1s);
    EXPECT_THAT(scroll->offset(), IsAt(30, 0));
}

TEST_F(MapScroll, PinchZoomsInStepsAndRemembersItsLastDistance) {
    create();
    touchDown({200, 160}, 1);
    touchDown({290, 160}, 2);
    // The first move just records a distance of 100, although the fingers went down 90 apart. 104
    // is too small a change, 106 zooms in one step and becomes the new reference, 103 is again too
    // close, and 90 zooms out one step, however large the change.
    for (const auto& [x, scale] : {std::pair{300.0, 1.0}, {304, 1}, {306, 1.05}, {303, 1.05}, {290, 1.05 * 0.95}}) {
        touchMove({x, 160}, 2);
        EXPECT_DOUBLE_EQ(map->xScale, scale) << x;
    }
    touchUp({290, 160}, 2);
    touchMove({190, 160}, 1);
    EXPECT_THAT(scroll->offset(), IsAt(0, 0)) << "the remaining finger does not jump";

    touchDown({400, 160}, 2);
    // The fingers are now 210 apart and the last pinch ended at 90, so this move zooms in at once
    // without any change of distance.
    touchMove({400, 160}, 2);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05 * 0.95 * 1.05);
    scroll->canZoom(false);
    touchMove({300, 160}, 2);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05 * 0.95 * 1.05);
}

TEST_F(MapScroll, ZoomKeepsTheCentreOfTheViewAndItsLimits) {
    create({.zoomParams = {.max = 1.5}});
    scroll->moveGroup({100, -60});
    const Vec2 inTheMiddle = map->contentToLocal(kMiddle);
    scroll->zoom(4);
    EXPECT_EQ(map->yScale, 1.5);
    EXPECT_THAT(map->localToContent(inTheMiddle), IsAt(240, 160));
    // The limit is 0.5, where the map is exactly as wide as the view: its left edge meets the
    // border and the bottom slider fills all 400 units.
    scroll->zoom(0.01);
    EXPECT_NEAR(map->contentBounds().xMin, kView.xMin, 1e-9);
    EXPECT_NEAR(scroll->barGroup().bottom().slider->width(), 400, 1e-9);

    // The view is 400/800 of the map's width and 200/600 of its height. The default limit is the
    // larger ratio, limitByLargerSide takes the smaller, an explicit min replaces both, and max
    // wins over a larger min.
    const std::pair<MapScrollParams::ZoomParams, double> smallest[] = {
        {{}, 0.5}, {{.limitByLargerSide = true}, 1.0 / 3}, {{.min = 0.8}, 0.8}, {{.max = 0.2, .min = 0.8}, 0.2}};
    for (const auto& [limits, scale] : smallest) {
        create({.zoomParams = limits});
        scroll->zoom(0.01);
        EXPECT_DOUBLE_EQ(map->xScale, scale);
    }
}

TEST_F(MapScroll, GlidesWithTheControlsOffAndLetsGoOfTheFinger) {
    create();
    scroll->enableBarControl();
    touchDown(kMiddle);
    // The glide must release the finger already on the map, or the drag and the glide would both
    // move it.
    scroll->focusOnItem(map->child(2), note("glide"));
    EXPECT_FALSE(scroll->mapControl() || scroll->barControl());
    EXPECT_EQ(runtime().input().focus(1), nullptr);
    // A glide takes 25 frames: nothing may be reported after 24, and the next one completes it.
    step(24);
    EXPECT_EQ(calls, "");
    step();
    EXPECT_EQ(calls, "glide done;");
    // Centring the item would need the map's top at 110, below the border at 60. The top stays at
    // 60 and the item, 50 units further down, ends at 110.
    EXPECT_THAT(map->child(2).localToContent(), IsAt(240, 110)) << "the top border holds it back";
    EXPECT_TRUE(scroll->mapControl() && scroll->barControl());
}

TEST_F(MapScroll, AGlideStartedFromACallbackCanBeCancelled) {
    create();
    const auto chain = [&] { scroll->focusOnPoint({500, 300}, note("chained")); };
    scroll->focusOnPoint({300, 300}, chain);
    step(30);
    scroll->focusOnPoint({300, 300}, chain);
    // Cancelling the running glide calls chain, which starts another glide in the middle of this
    // call. That one must be cancelled too, or it would compete with the last glide.
    scroll->focusOnPoint({450, 350}, note("last"));
    step(50);
    EXPECT_EQ(calls, "chained cancelled;chained cancelled;last done;");
    EXPECT_THAT(map->localToContent({450, 350}), IsAt(240, 160));
    // The controls return to their state before the glides, not to the switched-off state that an
    // overlapping glide finds.
    EXPECT_TRUE(scroll->mapControl());
    EXPECT_FALSE(scroll->barControl());
}

TEST_F(MapScroll, EndsSilentlyWithItsMapOrItself) {
    const auto listeners = runtime().events().listenerCount();
    create({.useOverlay = true});
    flick(2);
    scroll->focusOnPoint({}, note("glide"));
    map->removeSelf();
    step(30);
    // The scroller outlives its map here, and calls on it must be harmless.
    scroll->zoom(2);
    scroll->removeSelf();
    EXPECT_EQ(calls, "");

    create();
    scroll->focusOnPoint({}, [&] { scroll->removeSelf(); });
    // Cancels the first glide, whose callback removes the scroller during this very call; the new
    // callback must then stay silent.
    scroll->focusOnPoint({}, note("glide"));
    step(30);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(runtime().events().listenerCount(), listeners);
}

TEST_F(MapScroll, SlidersShowThePartInViewAndCanBeDragged) {
    create();
    const engine::Rect& side = *scroll->barGroup().side().slider;
    // Half of the map's width is in view, starting a quarter of the way in, so the slider is 200
    // long and starts at 40 + 100.
    EXPECT_EQ(scroll->barGroup().bottom().slider->contentBounds(), (Bounds{140, 262.5, 340, 267.5}));
    EXPECT_EQ(side.fillColor, engine::Color::fromBytes(175, 175, 175));
    drag({445, 160}, {445, 170});
    EXPECT_THAT(scroll->offset(), IsAt(0, 0));

    scroll->enableBarControl();
    drag({445, 160}, {400, 170});
    // The side slider moves the map by 600/200 units for each of its own: 10 down gives -30. The
    // sideways part of the drag is ignored.
    EXPECT_THAT(scroll->offset(), IsAt(0, -30));
    EXPECT_THAT(side.position(), IsAt(445, 170));
    EXPECT_EQ(runtime().input().focus(1), nullptr);
    snapshot("map-plain");
}

TEST_F(MapScroll, IndicatorsFadeWhileTheMapRests) {
    create();
    const ScrollIndicators& bars = scroll->barGroup();
    advance(2s);
    scroll->moveGroup({1, 0});
    advance(480ms);
    EXPECT_EQ(bars.alpha, 1);
    advance(550ms);
    EXPECT_EQ(bars.alpha, 0);
    // Starts from fully faded bars; repeated moves must bring them back rather than restart the
    // fade from a lower value.
    for (int frame = 0; frame < 10; ++frame) {
        scroll->moveGroup({1, 0});
        step();
    }
    EXPECT_EQ(bars.alpha, 1);
}

TEST_F(MapScroll, AMaskClipsTheMapButNotItsPictureBars) {
    using engine::Color;
    support::addPicture(device, "mask.png", 400, 200, [](int, int) { return engine::kWhite; });
    support::addPicture(device, "bar.png", 4, 4, [](int, int) { return Color{1, 0.8, 0.4}; });
    support::addPicture(device, "arrow.png", 16, 16, [](int x, int y) {
        return std::abs(x - 7.5) + std::abs(y - 7.5) / 2 < 4.5 ? engine::kWhite : engine::kTransparent;
    });
    create({.customBarParams = {{.customArrow = {{"arrow.png", 16, 16}},
                                 .bottomBarBG = {{"bar.png", 300, 12, 50}},
                                 .sideBarBG = {{"bar.png", 12, 200}}}},
            .maskParams = {{"mask.png", 240, 160}}});
    scroll->moveGroup({200, -100});
    advance(2s);
    snapshot("map-masked");
    const support::Picture picture = draw();
    EXPECT_THAT(picture.at({20, 160}), LooksLike(engine::kBlack));
    // The bottom bar is 300 long and centred on the view, from 90 to 390. With half of the map in
    // view the slider covers 90 to 240, so 100 is slider, 165 its centre with the arrow, and 380
    // bare bar.
    EXPECT_THAT(picture.at({100, 272}), LooksLike(Color::fromBytes(75, 75, 75)));
    EXPECT_THAT(picture.at({165, 272}), LooksLike(engine::kWhite));
    EXPECT_THAT(picture.at({380, 272}), LooksLike(Color{1, 0.8, 0.4}));

    const auto& side = scroll->barGroup().side();
    scroll->hideBars();
    // Zooming updates the sliders, which must not make hidden ones reappear.
    scroll->zoom(1.1);
    EXPECT_FALSE(side.slider->isVisible);
    scroll->showBars();
    EXPECT_TRUE(side.slider->isVisible && !side.bar->isVisible);
    scroll->barGroup().shouldShow = true;
    scroll->showBars();
    scroll->hideBars();
    EXPECT_TRUE(side.bar->isVisible);
}

/// Everything on the map takes its touches.
class MapWithOverlay : public MapScroll {
protected:
    void SetUp() override {
        create({.useOverlay = true});
        map->on(engine::kTouch, *map, [this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::kBegan) ++presses;
            // Read at each event, so a test can switch it on after SetUp has registered the
            // listener.
            if (takesFocus) runtime().input().setFocus(*map, event.id);
            return true;
        });
    }

    int presses = 0;
    bool takesFocus = false;
};

TEST_F(MapWithOverlay, PassesSingleTouchesOnAndStillPansAndPinches) {
    touchDown(kMiddle);
    touchMove({245, 160});
    touchMove({265, 160});
    touchCancel({265, 160});
    // Panning counts from the first move, at 245, not from the press at 240: 265 - 245 = 20.
    EXPECT_THAT(scroll->offset(), IsAt(20, 0));

    touchDown({200, 160}, 1);
    touchDown({300, 160}, 2);
    touchMove({301, 160}, 2);
    touchMove({350, 160}, 2);
    EXPECT_EQ(map->xScale, 1.05);
    // One press from the single touch and one from the first finger of the pinch; the second
    // finger is kept from the map.
    EXPECT_EQ(presses, 2);
    touchCancel({350, 160}, 2);
    touchCancel({200, 160}, 1);
    EXPECT_EQ(scroll->overlay()->touches(), 0);
}

TEST_F(MapWithOverlay, CountsOffFingersThatLeaveOrAreCancelled) {
    touchDown(kMiddle);
    EXPECT_EQ(scroll->overlay()->touches(), 1);
    touchCancel(kMiddle);
    EXPECT_EQ(scroll->overlay()->touches(), 0);
    touchDown(kMiddle);
    // Still inside the view, which ends at 440, but close enough to the border to count as
    // leaving.
    touchMove({436, 160});
    EXPECT_EQ(scroll->overlay()->touches(), 0);
    touchUp({436, 160});

    map->isVisible = false;
    scroll->disableMapControl();
    touchDown(kMiddle);
    touchUp({5, 5});
    EXPECT_EQ(scroll->overlay()->touches(), 0);
}

TEST_F(MapWithOverlay, AButtonThatTakesTheFocusLeavesNoFingerBehind) {
    takesFocus = true;
    // With the focus on the map, the release goes there. A finger left in the count would make the
    // next press look like the second of a pinch, and it would not reach the map.
    for (const engine::TouchId id : {1, 1, 2}) {
        touchDown(kMiddle, id);
        touchUp(kMiddle, id);
    }
    EXPECT_EQ(presses, 3);
    suspend();
    EXPECT_EQ(scroll->overlay()->touches(), 0);
}

}  // namespace
}  // namespace wfkit
