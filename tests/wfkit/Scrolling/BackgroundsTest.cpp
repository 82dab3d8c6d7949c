/*
 * Checks three kinds of moving scenery: a grid that places and removes tiles as its group moves, a
 * parallax that shares one movement among several such grids, and a strip of pictures that travels
 * along one axis. Many expected positions rest on a screen of 480 by 320 units. Grid tests move
 * the group first and call update() afterwards, since that call brings the cells into line with
 * the new position. Columns and rows count from 1.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "support/wfkit/WidgetTest.h"
#include "wfkit/Scrolling/WFMovingBackground.h"
#include "wfkit/Scrolling/WFParallax.h"

namespace wfkit {
namespace {

using engine::Bounds;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using Cells = std::vector<GridIndex>;

/// The screen is the content area exactly.
class Backgrounds : public support::WidgetTest {
protected:
    Backgrounds() { device.deviceInfo.pixels = {960, 640}; }

    GridParams oneTile(double width = 480, double height = 320, engine::Color color = engine::kWhite) {
        return {.images = {{{GridCell{block(width, height, color)}}}}, .width = width, .height = height};
    }
};

class Grid : public Backgrounds {
protected:
    // Destroys the controller of an earlier call before it builds the new one, whose constructor
    // already places the first cells.
    void create(GridParams params) { grid.emplace(context(), style(), group, std::move(params)); }
    void moveTo(Vec2 position) {
        group.setPosition(position);
        grid->update();
    }
    /// Oldest first.
    Cells cells() {
        Cells found;
        for (const auto& item : grid->items()) found.insert(found.begin(), grid->indexForPosition(item->position()));
        return found;
    }

    engine::Group& group = stage().add<engine::Group>();
    std::optional<WFGridController> grid;
};

TEST_F(Grid, StartsWithTheScreenAndThenAddsTheCellsThatTouchIt) {
    create(oneTile());
    EXPECT_EQ(cells(), (Cells{{1, 1}}));
    grid->update();
    // Cell {1, 1} fills the screen exactly; its eight neighbours meet only its edges or corners,
    // and touching is enough.
    EXPECT_EQ(cells(), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {0, 0}}));

    grid->finish();
    grid->loadCoordinate({10, 0});
    grid->update();
    EXPECT_EQ(cells(), (Cells{{1, 1}, {2, 1}}));
}

TEST_F(Grid, CellsGoAtTheExitFrameAndComeBack) {
    for (const bool isEmpty : {false, true}) {
        GridParams params = oneTile();
        if (isEmpty) params.images = {{{GridCell{}}}};
        params.loops.y = false;
        params.exitOffsetLeft = 0.25;
        group.x = 0;
        create(params);
        // Column 1 spans 0 to 480, and the exit frame reaches a quarter of 480, or 120, past the
        // left edge. At -590 the column ends at -110 and stays; at -610 it ends at -130 and goes.
        // At -470 it shows 10 units and comes back, while column 3 starts at 490 and is dropped.
        moveTo({-590, 0});
        EXPECT_TRUE(grid->getOccupiedForColumnRow({1, 1}));
        moveTo({-610, 0});
        EXPECT_EQ(cells(), (Cells{{2, 1}, {3, 1}}));
        // A cell without a picture still holds its place in the grid but puts no object in the
        // group.
        EXPECT_EQ(group.numChildren(), isEmpty ? 0 : 2);
        moveTo({-470, 0});
        EXPECT_EQ(cells(), (Cells{{2, 1}, {1, 1}}));
        grid->finish();
    }
}

TEST_F(Grid, AListenerMayDestroyTheControllerInMidUpdate) {
    using enum StageEvent::Phase;
    for (const auto fatal : {kAdd, kRemove, kDidRemove}) {
        group.x = 0;
        create(oneTile());
        grid->update();
        const auto destroying = group.on(kStageEvent, [&](const StageEvent& event) {
            if (event.phase == fatal) grid.reset();
        });
        int heardAfterwards = 0;
        // Counts stage events sent runtime-wide once the grid is gone; update() has to notice its
        // own destruction and send no more.
        const auto counting = runtime().events().on(kStageEvent, [&] { heardAfterwards += !grid; });
        // Far enough for column 1 to leave and column 3 to arrive, so that adding and removing
        // both occur.
        moveTo({-590, 0});
        EXPECT_FALSE(grid);
        EXPECT_EQ(heardAfterwards, 0);
    }
}

TEST_F(Grid, PicturesRepeatOnlyOnTheAxesThatLoop) {
    const GridCell cell;
    create({.images = {{{cell, cell, cell}, {cell, cell, cell}}}, .loops = {.y = false}});
    EXPECT_EQ(grid->imageIndexForIndex({0, 1}), (GridIndex{3, 1}));
    // Columns wrap in a cycle of 3, and -4 lies two cycles below 2. Rows do not loop, so 0 and 3
    // have no picture in a table of two rows.
    EXPECT_EQ(grid->imageIndexForIndex({-4, 2}), (GridIndex{2, 2}));
    EXPECT_EQ(grid->imageIndexForIndex({4, 2}), (GridIndex{1, 2}));
    EXPECT_FALSE(grid->imageIndexForIndex({1, 0}));
    EXPECT_FALSE(grid->imageIndexForIndex({1, 3}));

    // The spelt-out type gives a table that is present but empty, which is valid; create({}), with
    // no table, throws.
    create({.images = std::vector<std::vector<GridCell>>{}});
    EXPECT_EQ(cells(), Cells{});
}

TEST_F(Grid, CallbacksGiveTheCellsAndTheirStacking) {
    create({.width = 240,
            .height = 320,
            .getImageForCoordinates =
                [&](const auto&, GridIndex index) {
                    return GridCell{.image = block(index.column, 1), .offsetX = 5, .offsetYVariation = 20};
                },
            .getGridDimensions =
                [](const auto&) {
                    return GridParams::Dimensions{2, 1};
                },
            .getZIndexForItem = [](const auto&, auto&, GridIndex) { return 1; }});
    ASSERT_EQ(group.numChildren(), 2);
    // Both cells go in at position 1, so the later one, column 2, becomes child 0. Its centre is
    // 240 + 120 + 5 = 365 across, and 160 plus a variation below 20 down.
    EXPECT_EQ(group.child(0).width(), 2);
    EXPECT_EQ(group.child(0).x, 365);
    EXPECT_THAT(group.child(0).y, testing::AllOf(testing::Gt(160), testing::Lt(180)));
}

TEST_F(Grid, RefusesWhatItCannotBuild) {
    EXPECT_THAT(errorOf([&] { create({}); }), HasSubstr("needs getGridDimensions"));
    EXPECT_THAT(errorOf([&] { create(oneTile(0, 10)); }), HasSubstr("needs a size"));
    EXPECT_THAT(errorOf([&] {
                    create({.images = {{{GridCell{}}, {}}}, .height = 100});
                }),
                HasSubstr("no cell at column 1, row 2"));
}

class Parallax : public Backgrounds {
protected:
    static std::vector<Vec2> layerOrigins(const WFParallax& parallax) {
        std::vector<Vec2> origins;
        for (const auto& layer : parallax.layers()) origins.push_back(layer.group->localToContent());
        return origins;
    }
};

TEST_F(Parallax, EachLayerTakesItsShareOfAMovement) {
    const ParallaxStyle description{.layers = {{.grid = oneTile(), .layerYOffset = 7},
                                               {.grid = oneTile(), .velocityFactor = 0.25},
                                               {.grid = oneTile(), .velocityFactor = {1, 0}, .zIndex = 3}}};
    WFParallax& parallax = stage().insert(style().newParallax({description}));
    // Without a zIndex a later layer goes beneath the earlier ones. A zIndex counts from 1, so 3
    // means index 2.
    EXPECT_EQ(parallax.indexOf(*parallax.layers()[1].group), 0);
    EXPECT_EQ(parallax.indexOf(*parallax.layers()[2].group), 2);

    parallax.move({-20, 8});
    EXPECT_THAT(layerOrigins(parallax), ElementsAre(Vec2{-20, 15}, Vec2{-5, 2}, Vec2{-20, 0}));
    // Shifts the layers by the change in position, on top of what move() did: -20 + 100 = 80, and
    // at a quarter -5 + 25 = 20. The earlier move() left the parallax's own position at 0.
    parallax.setPosition({100, 0});
    EXPECT_EQ(parallax.x, 100);
    EXPECT_THAT(layerOrigins(parallax), ElementsAre(Vec2{80, 15}, Vec2{20, 2}, Vec2{80, 0}));

    parallax.loadPosition({0, 0});
    EXPECT_EQ(parallax.layers()[0].group->numChildren(), 0);
    parallax.move({});
    EXPECT_EQ(parallax.layers()[0].group->numChildren(), 1);
}

TEST_F(Parallax, DrivesItselfFromAStylesheetUntilStoppedOrRemoved) {
    const GridParams buttons{.images = {{{{.image = {general, "bt_play_notpressed"}, .offsetYVariation = 40}, {}}}},
                             .width = 90,
                             .height = 130};
    GridParams sky = oneTile(100, 100, {0.4, 0.6, 0.9});
    sky.images->front().push_back({block(100, 100, {0.5, 0.7, 1})});
    const ParallaxStyle scenery{.layers = {{.grid = buttons}, {.grid = sky, .velocityFactor = 0.5}}, .velocity = 8};
    const StyleSheet sheet{.parallax = StyleTable<ParallaxStyle>{{1, scenery}}};
    EXPECT_THAT(errorOf([&] { style().newParallax({.style = 2, .styleSheet = &sheet}); }), HasSubstr("newParallax"));

    WFParallax& parallax = stage().insert(style().newParallax({.styleSheet = &sheet}));
    step();
    parallax.start();
    // A repeated start must not double the speed: 101 frames at 8 units give -808.
    parallax.start();
    step(101);
    parallax.stop();
    step();
    snapshot("parallax");
    EXPECT_THAT(layerOrigins(parallax), ElementsAre(Vec2{-808, 0}, Vec2{-404, 0}));
    // At -404 the screen covers five columns of 100; four rows overlap its 320 units and a fifth
    // touches the top edge.
    EXPECT_EQ(parallax.layers()[1].group->numChildren(), 5 * 5);

    const auto listeners = runtime().events().listenerCount("enterFrame");
    runtime().events().on(kStageEvent, parallax, [&] { parallax.removeSelf(); });
    parallax.start();
    // 30 frames of 8 units cover 240, more than a tile's width, so a cell is bound to come or go,
    // and the listener then removes the parallax while it is moving.
    step(30);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(runtime().events().listenerCount("enterFrame"), listeners);
}

class Strip : public Backgrounds {
protected:
    WFMovingBackground& create(MovingBackgroundParams params) {
        return stage().add<WFMovingBackground>(context(), std::move(params));
    }

    /// From the left, or from the top.
    static std::vector<Bounds> pictures(const engine::Group& strip) {
        std::vector<Bounds> found;
        for (const auto& child : strip.children()) found.push_back(child->contentBounds());
        std::ranges::sort(found, {}, [](const Bounds& bounds) { return bounds.center().x + bounds.center().y; });
        return found;
    }

    /// Two pictures of different sizes take turns, edge to edge, from one side of the screen to the other.
    static bool isSeamless(const engine::Group& strip, bool isHorizontal) {
        const auto all = pictures(strip);
        const auto from = isHorizontal ? &Bounds::xMin : &Bounds::yMin;
        const auto to = isHorizontal ? &Bounds::xMax : &Bounds::yMax;
        // Finds neighbours with a gap or an overlap, or of equal size, which would mean that the
        // pictures failed to alternate.
        const auto breaks = [&](const Bounds& a, const Bounds& b) { return a.*to != b.*from || a.size() == b.size(); };
        return !all.empty() && all.front().*from <= 0 && all.back().*to >= Bounds{0, 0, 480, 320}.*to &&
               std::ranges::adjacent_find(all, breaks) == all.end();
    }
};

TEST_F(Strip, StaysFilledInEverySenseAndThroughReversals) {
    for (const Vec2 sense : {Vec2{3, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -2}}) {
        WFMovingBackground& strip = create({{{block(100, 100)}, {block(60, 60, kRed)}}, sense, -7});
        const engine::DisplayObject& watched = strip.child(1);
        const Vec2 start = watched.position();
        strip.moveBackground();
        // The sense gives a direction alone: {3, 0} is scaled to length 1, so -7 moves the picture
        // 7 units left.
        EXPECT_EQ(watched.position() - start, sense / sense.length() * -7);

        // The list reverses the direction twice and includes a standstill. A step of 150 is longer
        // than either picture, so one call may have to replace several.
        for (const double velocity : {-7, 0, 13, -150}) {
            for (int frame = 0; frame < 120; ++frame) {
                strip.moveBackground(velocity);
                ASSERT_TRUE(isSeamless(strip, sense.x != 0)) << sense.x << ", " << sense.y << " at " << velocity;
            }
        }
    }
}

TEST_F(Strip, OffsetsSpaceThePicturesAndShiftLaterOnesSideways) {
    WFMovingBackground& strip = create(
        {{{.image = ImageRecord{.name = closeFile, .width = 44, .height = 44}, .offsetX = {10, 20}, .offsetY = 30},
          {.image = {general, "bt_play_notpressed"}, .offsetX = {10, 20}, .offsetY = 30}},
         {-1, 0},
         5});
    EXPECT_EQ(pictures(strip).back().xMax, 480);
    EXPECT_EQ(strip.child(1).y, 160);
    for (int frame = 0; frame < 200; ++frame) {
        strip.moveBackground();
        if (frame == 50) snapshot("strip");
    }
    // 200 frames of 5 units make 1000, so the starting pictures, centred at 160, have left. The
    // later ones have gaps drawn from 10 to 20 and a centre of 160 + 30 = 190.
    const auto all = pictures(strip);
    ASSERT_GT(all.size(), 3);
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_NEAR(all[i].xMin - all[i - 1].xMax, 15, 5);
        EXPECT_EQ(all[i].center().y, 190);
    }
}

TEST_F(Strip, RefusesWhatItCannotBuild) {
    const StripImage tile{block(50, 50)};
    // The last case has an offset of -50 that cancels the picture's 50 units, so the strip would
    // not advance from one picture to the next. The case before it gives a file without width and
    // height.
    const std::pair<MovingBackgroundParams, std::string> cases[] = {
        {{{}, {1, 0}}, "list of images is empty"},
        {{{tile}, {1, 1}}, "Sense must be either vertical or horizontal"},
        {{{tile}, {0, 0}}, "Sense must be either vertical or horizontal"},
        {{{{ImageRecord{.name = closeFile}}}, {1, 0}}, "Images info not provided correctly"},
        {{{{tile.image, -50}}, {1, 0}}, "not positive"}};
    for (const auto& entry : cases) EXPECT_THAT(errorOf([&] { create(entry.first); }), HasSubstr(entry.second));
}

}  // namespace
}  // namespace wfkit
