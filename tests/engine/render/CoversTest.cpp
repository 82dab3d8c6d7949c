/*
 * Checks that leaving out what lies under opaque things saves work without changing a single
 * pixel. Each scene is drawn with the savings and then whole, the two pictures are compared, and
 * the counts of hidden quads and pixels show whether the saving took place. One test works without
 * a scene, on the search for the largest opaque rectangle of a picture, which lets a picture with
 * transparent parts act as a cover.
 */
#include <cstdlib>
#include <functional>

#include "engine/core/Diagnostics.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Offscreen.h"
#include "support/engine/TestPictures.h"

namespace engine {
namespace {

using support::Offscreen;
using support::Picture;

constexpr Color kRed{1, 0, 0};
constexpr Vec2 kMiddle{240, 160};

/// The screen has two pixels to a unit.
class Covering : public support::EngineTest {
protected:
    Covering() {
        // Transparent in its top quarter, blue below that.
        addPicture(device, "card.png", 40, 40, [](int, int y) { return y < 10 ? Color{0, 0, 0, 0} : Color{0, 0, 1}; });
        addPicture(device, "mask.png", 40, 40, [](int x, int) { return Color::gray(x < 20 ? 1 : 0); });
    }

    template <class T, class... Arguments>
    T& addAt(Vec2 position, Arguments&&... arguments) {
        auto& object = stage().add<T>(std::forward<Arguments>(arguments)...);
        object.setPosition(position);
        return object;
    }

    /// What the savings leave out of a frame, which must look exactly as it does without them. Pictures are known to
    /// be opaque only once they have been drawn.
    RenderStats drawBothWays() {
        draw();
        const Picture saved = draw();
        // The counts must be read before drawWhole(), because they describe the latest drawing and
        // that one hides nothing.
        const RenderStats stats = Offscreen::shared().stats();
        const Picture whole = Offscreen::shared().drawWhole(runtime(), device.info().pixels);
        EXPECT_EQ(Offscreen::shared().stats().hiddenPixels, 0);
        EXPECT_TRUE(saved.pixels == whole.pixels) << "the savings change the picture";
        return stats;
    }
};

TEST(Opacity, LargestOpaqueRectangleOfAFrameIsFound) {
    // Opaque but for the first column and two texels of a row.
    Bitmap picture{40, 20, std::vector<std::uint8_t>(40 * 20 * Bitmap::kChannels, 255)};
    for (const auto& [x, y] : {std::pair{30, 5}, {35, 5}, {0, 0}, {0, 19}}) {
        picture.bytes[(y * 40 + x) * Bitmap::kChannels + 3] = 128;
    }
    for (int y = 0; y < 20; ++y) picture.bytes[y * 40 * Bitmap::kChannels + 3] = 0;
    Opacity opacity;
    opacity.addRows(picture);

    // Bounds run from the first texel to just past the last. In the whole picture, columns 1 to 30
    // over all rows give 29 * 20 = 580 texels, more than the 39 * 14 = 546 below the holes. In the
    // second frame the part below wins, with 20 * 14 = 280 against 10 * 20 = 200.
    const std::pair<Bounds, Bounds> frames[] = {
        {{0, 0, 40, 20}, {1, 0, 30, 20}},
        {{20, 0, 40, 20}, {20, 6, 40, 20}},
        {{28, 0, 40, 20}, {28, 6, 40, 20}},
        // The four texels right of the second hole are too few to count.
        {{36, 2, 40, 6}, {36, 2, 40, 5}},
        {{10, 10, 20, 15}, {10, 10, 20, 15}},
    };
    for (const auto& [frame, largest] : frames) {
        EXPECT_EQ(opacity.largestWithin(frame), largest) << frame.xMin << ", " << frame.yMin;
    }
}

// The red box under test spans 230 to 250 across and 150 to 170 down. It counts as hidden when
// every one of its pixels is under covers, be it one or several together.
TEST_F(Covering, WhatIsWhollyUnderSomethingOpaqueIsLeftOut) {
    const struct {
        const char* name;
        std::function<void()> addOver;
        int hidden;
    } cases[] = {
        {"an opaque box",
         [&] {
             addAt<Rect>(kMiddle, Size{60, 60});
         },
         1},
        {"two boxes side by side",
         [&] {
             addAt<Rect>(kMiddle - Vec2{15, 0}, Size{30, 60});
             addAt<Rect>(kMiddle + Vec2{15, 0}, Size{30, 60});
         },
         1},
        {"two boxes that meet between pixels",
         [&] {
             // The boxes meet at 239.7, inside the pixel from 239.5 to 240. Its centre at 239.75
             // belongs to the right box, so no pixel is left open.
             addAt<Rect>(kMiddle - Vec2{15.3, 0}, Size{30, 60});
             addAt<Rect>(kMiddle + Vec2{14.7, 0}, Size{30, 60});
         },
         1},
        {"a picture's opaque part",
         [&] {
             // The card's top is at 135 and its opaque part runs from 145 to 175, which takes in
             // the box.
             addAt<Image>(kMiddle - Vec2{0, 5}, "card.png");
         },
         1},
        {"a box one pixel short",
         [&] {
             // The cover starts at 230.5 and leaves the box's first column of pixels, half a unit
             // wide, in sight.
             addAt<Rect>(kMiddle + Vec2{0.5, 0}, Size{20, 60});
         },
         0},
        // Its first opaque row meets the transparent ones just above the box, where filtering mixes them.
        {"a picture's blurred edge",
         [&] {
             // The opaque rows start at 149.875, so the centre of the first one is at 150.375. The
             // box's first pixels are centred at 150.25, above that, and so take in some of the
             // transparent row.
             addAt<Image>(kMiddle - Vec2{0, 0.125}, "card.png");
         },
         0},
        {"a picture's transparent part",
         [&] {
             addAt<Image>(kMiddle + Vec2{0, 8}, "card.png");
         },
         0},
        {"a nearly opaque box",
         [&] {
             addAt<Rect>(kMiddle, Size{60, 60}).alpha = 0.99;
         },
         0},
        {"a turned box",
         [&] {
             // It reaches over the whole box even when turned, but a turned quad does not count as
             // a cover.
             addAt<Rect>(kMiddle, Size{80, 80}).rotation = 30;
         },
         0},
        {"a box that adds",
         [&] {
             addAt<Rect>(kMiddle, Size{60, 60}).blendMode = BlendMode::kAdd;
         },
         0},
        {"a masked box",
         [&] {
             // The mask is white over all of the red box, which is therefore out of sight, but a
             // masked quad does not count as a cover.
             addAt<Rect>(kMiddle, Size{60, 60}).setMask(Mask{runtime().textures().load("mask.png"), 20, 0, 3, 3});
         },
         0},
        {"a box clipped short",
         [&] {
             // Unclipped, the inner box would reach from 170 to 270 across and 90 to 190 down and
             // hide the red one. The clip is centred on the container and ends at 239.5 across.
             addAt<Container>(kMiddle - Vec2{20, 20}, Size{39, 40}).add<Rect>(Size{100, 100});
         },
         0},
    };
    for (const auto& [name, addOver, hidden] : cases) {
        stage().removeChildren();
        addAt<Rect>(kMiddle, Size{20, 20}).fillColor = kRed;
        addOver();
        EXPECT_EQ(drawBothWays().hiddenQuads, hidden) << name;
    }
}

TEST_F(Covering, SceneUnderAnOpaqueLayerIsLeftOutAsItFadesIn) {
    // What the layer hides: pictures, text, a clip, smooth shapes.
    addAt<Image>(kMiddle, "card.png").setScale(3);
    addAt<Text>(kMiddle, TextOptions{.text = "Under the layer", .fontSize = 20}).fillColor = kRed;
    addAt<Container>({100, 100}, Size{50, 50}).add<Rect>(Size{80, 80}, 10);
    addAt<Circle>({400, 250}, 30).rotation = 10;
    auto& layer = addAt<Rect>(kMiddle, Size{480, 320});
    layer.fillColor = kBlack;
    for (const double alpha : {0.3, 0.99}) {
        layer.alpha = alpha;
        EXPECT_EQ(drawBothWays().hiddenQuads, 0) << alpha;
    }
    layer.alpha = 1;
    const RenderStats stats = drawBothWays();
    EXPECT_GT(stats.hiddenQuads, 10);
    // Drawn quads are counted apart from hidden ones, so the layer itself is the one that remains.
    EXPECT_EQ(stats.quads, 1);
}

TEST_F(Covering, RunIsDrawnOnlyWhereItPeeksOutFromUnderCovers) {
    addPicture(device, "wall.png", 50, 25, [](int x, int) { return Color::gray(x / 50.0); });
    addAt<Image>(kMiddle, "wall.png").setScale(4);
    // Over the wall's lower 60 units, from side to side.
    addAt<Rect>(kMiddle + Vec2{0, 20}, Size{240, 60});
    const RenderStats stats = drawBothWays();
    EXPECT_EQ(stats.hiddenQuads, 0);
    // The wall is 200 by 100 units and the box covers its lower 60 across the full width: 200 * 60
    // units, at two pixels to a unit each way. The upper 40 units still show, so the quad as a
    // whole is not hidden.
    EXPECT_EQ(stats.hiddenPixels, 400 * 120);
}

TEST_F(Covering, WireframeShowsTheEdgesOfWhatIsCovered) {
    runtime().diagnostics().drawMode = DrawMode::kWireframe;
    addAt<Rect>(kMiddle, Size{20, 20});
    addAt<Rect>(kMiddle, Size{60, 60});
    // The larger box would hide the smaller one if both were filled.
    EXPECT_EQ(drawBothWays().hiddenQuads, 0);
}

}  // namespace
}  // namespace engine
