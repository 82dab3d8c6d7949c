/*
 * Draws small scenes off screen and compares the colours of chosen pixels, the painted area or the
 * drawing statistics with values worked out by hand. Most scenes are centred on kMiddle, and
 * probes are given as offsets from there in units. colorAt(), expectColors() and ink() each draw a
 * fresh frame, so a change to an object shows in the next call. Some tests also record a snapshot
 * of the scene as it stands at that point.
 */
#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/display/Emitter.h"
#include "engine/display/Image.h"
#include "engine/display/Preload.h"
#include "engine/display/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Offscreen.h"
#include "support/engine/TestPictures.h"

namespace engine {
namespace {

using support::LooksLike;
using support::Offscreen;
using support::Picture;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Vec2 kMiddle{240, 160};

/// The screen has two pixels to a unit.
class Drawing : public support::EngineTest {
protected:
    // The frames touch without a gap, so any filtering across a frame's edge brings in a
    // neighbour's colour. The third frame has ten blue columns and nine white ones.
    Drawing() {
        // Three frames that touch: red, green, and one that is blue on its left and white on its right.
        addPicture(device, "sheet.png", 57, 19, [](int x, int) {
            return x < 19 ? kRed : x < 38 ? kGreen : x < 48 ? kBlue : kWhite;
        });
        // White on the left, grey in the top right quarter, black below that.
        addPicture(device, "mask.png", 40, 40, [](int x, int y) { return Color::gray(x < 20 ? 1 : y < 20 ? 0.5 : 0); });
    }

    std::shared_ptr<const ImageSheet> sheet() {
        // The same green texels as the second frame, but placed 20 to the right and 5 down in a
        // picture of 40 by 40. Frames are numbered from 1, which makes this one number 4.
        const SheetFrame trimmed{19, 0, 19, 19, 20, 5, 40, 40};
        return runtime().textures().loadSheet("sheet.png",
                                              {{{0, 0, 19, 19}, {19, 0, 19, 19}, {38, 0, 19, 19}, trimmed}});
    }

    template <class T, class... Arguments>
    T& addCentred(Arguments&&... arguments) {
        auto& object = stage().add<T>(std::forward<Arguments>(arguments)...);
        object.setPosition(kMiddle);
        return object;
    }

    Color colorAt(Vec2 fromMiddle = {}) { return draw().at(kMiddle + fromMiddle); }

    struct Probe {
        Vec2 fromMiddle;
        Color color;
    };
    // All probes look at one drawing, unlike repeated calls of colorAt(), which draw the scene
    // anew each time.
    void expectColors(std::initializer_list<Probe> probes) {
        const Picture picture = draw();
        for (const auto& [offset, color] : probes) {
            EXPECT_THAT(picture.at(kMiddle + offset), LooksLike(color)) << "at " << offset.x << ", " << offset.y;
        }
    }

    /// The box around everything that is not black, and how many square units of full red it amounts to.
    struct Ink {
        std::optional<Bounds> bounds;
        double area = 0;
    };
    Ink ink() {
        const Picture picture = draw();
        Ink found;
        for (std::size_t i = 0; i < picture.pixels.size() / 4; ++i) {
            // The red byte stands for all ink, so shapes measured this way have to be white or red
            // on black.
            const int red = picture.pixels[4 * i];
            if (red == 0) continue;
            const std::size_t column = i % picture.width, row = i / picture.width;
            // Pixels are half a unit wide and are counted from the corner of the visible area,
            // which need not be at zero.
            const Vec2 corner{picture.visible.xMin + static_cast<double>(column) / 2,
                              picture.visible.yMin + static_cast<double>(row) / 2};
            const Bounds pixel{corner.x, corner.y, corner.x + 0.5, corner.y + 0.5};
            found.bounds = found.bounds.value_or(pixel).united(pixel);
            // A pixel is a quarter of a square unit. One at an edge that is half covered has half
            // the red and adds an eighth, which is how smooth edges still give the true area.
            found.area += red / 255.0 / 4;
        }
        return found;
    }
};

TEST_F(Drawing, TintAlphaBrightnessAndBlendModesCombine) {
    addCentred<Rect>(Size{100, 100}).fillColor = {0.5, 0.5, 0.2};
    auto& group = addCentred<Group>();
    auto& image = group.add<Image>(sheet(), 3);
    // The white part runs from 0.5 to 9.5 in the frame's own units. Shifted by 5 it spans -4.5 to
    // 4.5 and lies under the probe.
    image.x = -5;  // Its white half is in the middle.
    image.fillColor = {1, 0.4, 0};

    const struct {
        BlendMode mode;
        double alpha, brightness;
        Color expected;
    } cases[] = {
        {BlendMode::kNormal, 1, 0, {1, 0.4, 0}},           {BlendMode::kNormal, 0.5, 0, {0.75, 0.45, 0.1}},
        {BlendMode::kNormal, 0.5, 0.2, {0.75, 0.55, 0.2}}, {BlendMode::kNormal, 1, -0.3, {0.7, 0.1, 0}},
        {BlendMode::kAdd, 0.5, 0, {1, 0.7, 0.2}},          {BlendMode::kMultiply, 0.5, 0, {0.5, 0.35, 0.1}},
        {BlendMode::kScreen, 1, 0, {1, 0.7, 0.2}},
    };
    // Brightness is added to the tint and clamped before blending: 1 + 0.2 stays 1, and half of
    // that with half of the 0.5 behind gives 0.75. Multiply at half alpha mixes 0.4 * 0.5 = 0.2
    // evenly with 0.5, which gives 0.35. Screen gives 1 - 0.6 * 0.5 = 0.7.
    for (const auto& each : cases) {
        group.blendMode = each.mode;
        group.alpha = each.alpha;
        image.brightness = each.brightness;
        EXPECT_THAT(colorAt(), LooksLike(each.expected));
    }
    snapshot("tinted-and-screened");
}

TEST_F(Drawing, TransparentPixelsLeaveNoFringe) {
    addPicture(device, "edge.png", 2, 1, [](int x, int) { return x == 0 ? kRed : Color{0, 1, 0, 0}; });
    addCentred<Image>("edge.png").setScale(100);
    // Halfway between the texels the result is half of the red one. Were colour and alpha averaged
    // separately, green from the transparent texel would show here.
    EXPECT_THAT(colorAt(), LooksLike(Color{0.5, 0, 0}));
}

TEST_F(Drawing, TrimmedFrameLiesInItsUntrimmedPicture) {
    auto& image = addCentred<Image>(sheet(), 4);
    image.setAnchor({0, 0});
    image.setSize({80, 40});
    // The untrimmed 40 by 40 is stretched to 80 by 40, so across everything doubles. The green
    // part lies from 20 * 2 = 40 to 39 * 2 = 78 across and from 5 to 24 down.
    expectColors({{{39.6, 10}, kBlack},
                  {{40, 5}, kGreen},
                  {{77.6, 23.6}, kGreen},
                  {{78, 10}, kBlack},
                  {{50, 4.6}, kBlack},
                  {{50, 24}, kBlack}});
    snapshot("trimmed-frame");
    image.ignoreTrim();
    // The image is now as large as the trimmed part, 19 by 19, and starts at its anchor.
    expectColors({{{0, 0}, kGreen}, {{19, 0}, kBlack}});
}

TEST_F(Drawing, TilesShowNeitherSeamsNorTheirNeighboursInTheSheet) {
    auto& row = addCentred<Group>();
    for (int i = 0; i < 12; ++i) row.add<Image>(sheet(), 2).x = 19.0 * i;
    // Together with the odd scales this puts the joints between tiles inside pixels, where a gap
    // would let the black behind show through. The two ends of the row are left out below, as they
    // do blend with black.
    row.x = 10.3;
    for (const double scale : {2.13, 1.0, 0.37, 0.21, 0.11}) {
        row.setScale(scale);
        const Picture picture = draw();
        const Bounds bounds = row.contentBounds();
        for (double x = bounds.xMin + 0.5; x < bounds.xMax - 0.5; x += 0.5) {
            ASSERT_THAT(picture.at({x, kMiddle.y}), LooksLike(kGreen)) << "scale " << scale << " at " << x;
        }
    }
}

TEST_F(Drawing, ShrunkenPictureIsAveragedRatherThanSampled) {
    addPicture(device, "stripes.png", 256, 256, [](int x, int) { return Color::gray(x % 4 == 0 ? 1 : 0); });
    addCentred<Image>("stripes.png").setScale(0.11);
    // A pixel spans 0.5 / 0.11, about 4.5 texels, and one column in four is white. Reading just
    // the nearest texels would give anything from black to white instead of a steady quarter.
    expectColors({{{-3, 0}, Color::gray(0.25)}, {{0, 0}, Color::gray(0.25)}, {{1.5, 0}, Color::gray(0.25)}});
}

TEST_F(Drawing, MasksHaveTheirOwnTransformAndNest) {
    auto& outer = addCentred<Group>();
    auto& rect = outer.add<Rect>(Size{200, 200});
    const auto texture = runtime().textures().load("mask.png");
    outer.setMask(Mask{texture});
    expectColors({{{-10, 10}, kWhite}, {{10, -10}, Color::gray(0.5)}, {{10, 10}, kBlack}, {{-21, 0}, kBlack}});

    *outer.mask() = {.texture = texture, .x = 30, .xScale = 2, .rotation = 90};
    // The mask is widened to 80, turned so that its left points up and moved to x = 30. It now
    // covers 10 to 50 across and -40 to 40 down, white in the upper half and grey in the lower
    // right.
    expectColors({{{30, -35}, kWhite}, {{40, 35}, Color::gray(0.5)}, {{20, 35}, kBlack}, {{0, -10}, kBlack}});

    rect.setMask(Mask{.texture = texture, .x = 30, .y = 20});
    // Nested masks multiply: at {40, 10} both are grey, and 0.5 * 0.5 = 0.25. At {20, -10} the
    // outer one is white, but the point lies above the inner one, which starts at 0.
    expectColors({{{40, 10}, Color::gray(0.25)}, {{40, 30}, kBlack}, {{20, -10}, kBlack}});
    snapshot("masks-nested");
}

TEST_F(Drawing, ContainersClipAlsoWhenTurnedOrNested) {
    auto& outer = addCentred<Container>(Size{40, 40});
    auto& inner = outer.add<Container>(Size{100, 10});
    inner.add<Rect>(Size{200, 200});
    // This box comes after the clipped ones and lies outside their clips. It would vanish if a
    // clip stayed in force for what follows.
    addCentred<Rect>(Size{4, 4}).y += 50;
    expectColors({{{19.6, 4.6}, kWhite}, {{20, 0}, kBlack}, {{0, 5}, kBlack}, {{0, 50}, kWhite}});
    outer.rotation = 45;
    // Both clips turn along. {13, 13} is 18.4 units along the turned axis, within 20, while {15.5,
    // 15.5} is at 21.9. {8, -8} is 11.3 to the side, past the inner clip's 5.
    expectColors({{{13, 13}, kWhite}, {{15.5, 15.5}, kBlack}, {{8, -8}, kBlack}});
}

TEST_F(Drawing, FillRepeatsAFrameAndFollowsItsOffset) {
    auto& rect = addCentred<Rect>(Size{200, 200});
    rect.setAnchor({0, 0});
    rect.repeatingFill = RepeatingFill{.sheet = sheet(), .frame = 3, .tileSize = {40, 40}};
    // Each tile of 40 units shows the frame stretched, blue up to 40 * 10 / 19, about 21, and
    // white after that. The probe at 150 is 30 into its tile, and the one at 170 is 10 into the
    // next.
    expectColors({{{0, 0}, kBlue}, {{39.6, 5}, kWhite}, {{40, 5}, kBlue}, {{150, 90}, kWhite}, {{170, 90}, kBlue}});
    rect.repeatingFill->offset = {0.25, 0};
    rect.fillColor = {1, 1, 0.5};
    // An offset of 0.25 is a quarter of a tile, 10 units, and moves the pattern to the left: the
    // probe at 15 now reads what was at 25, which is white. The tint halves the blue.
    expectColors({{{5, 5}, {0, 0, 0.5}}, {{15, 5}, {1, 1, 0.5}}, {{35, 5}, {0, 0, 0.5}}});
    snapshot("repeating-fill");
}

TEST_F(Drawing, GradientsRunTheirWay) {
    auto& rect = addCentred<Rect>(Size{200, 200}, 20);
    using enum Gradient::Direction;
    const std::pair<Gradient::Direction, Vec2> ways[] = {
        {kDown, {0, 50}}, {kUp, {0, -50}}, {kLeft, {-50, 0}}, {kRight, {50, 0}}};
    for (const auto& [direction, towardsEnd] : ways) {
        rect.gradient = Gradient{kRed, kBlue, direction};
        // A probe 50 units from the middle of a 200 unit box is three quarters of the way to the
        // end colour.
        EXPECT_THAT(colorAt(towardsEnd), LooksLike(Color{0.25, 0, 0.75}));
    }
}

TEST_F(Drawing, ShapesCoverTheirTrueAreaWithSmoothEdges) {
    // The shape is removed once measured, so each area is that of one shape alone.
    const auto areaOf = [this](DisplayObject& object) {
        const double area = ink().area;
        object.removeSelf();
        return area;
    };
    EXPECT_NEAR(areaOf(addCentred<Circle>(20)), 1256.6, 8);
    // The square's 1600 less what the rounded corners take away, (4 - pi) * 100 = 85.8.
    EXPECT_NEAR(areaOf(addCentred<Rect>(Size{40, 40}, 10)), 1514.2, 4);
    EXPECT_NEAR(areaOf(addCentred<Line>(std::vector<Vec2>{{0, 0}, {30, 40}, {60, 0}})), 100, 2);

    auto& hook = addCentred<Polygon>(std::vector<Vec2>{{0, 0}, {0, 40}, {40, 40}, {40, 30}, {10, 30}, {10, 0}});
    // Mirroring reverses the order in which the corners run round the shape, which must not make
    // it vanish.
    hook.xScale = -1;
    hook.alpha = 0.5;  // Overlapping triangles would show.
    EXPECT_NEAR(areaOf(hook), 350, 4);

    auto& frame = addCentred<Rect>(Size{40, 40});
    frame.fillColor = kTransparent;
    frame.strokeWidth = 4;
    // The stroke lies half inside and half outside the edge: 44 * 44 - 36 * 36 = 640.
    EXPECT_NEAR(areaOf(frame), 640, 2);

    addCentred<Polygon>(std::vector<Vec2>{{0, 0}, {40, 40}, {0, 40}});
    // The middle of the triangle's box is on its long side, so that pixel is half covered.
    EXPECT_THAT(colorAt(), LooksLike(Color::gray(0.5)));
}

TEST_F(Drawing, TextFillsItsBoundsAtEveryScale) {
    auto& text = addCentred<Text>(TextOptions{.text = "HÉjH", .font = "obelix", .fontSize = 10});
    text.fillColor = kRed;
    const double area = ink().area;
    for (const double scale : {1.0, 3.3, 8.0}) {
        text.setScale(scale);
        const Ink drawn = ink();
        const Bounds bounds = text.contentBounds();
        EXPECT_NEAR(drawn.area / (scale * scale), area, area * 0.05);
        EXPECT_NEAR(drawn.bounds->xMin, bounds.xMin, scale * 1.2);
        EXPECT_NEAR(drawn.bounds->xMax, bounds.xMax, scale * 1.2);
        EXPECT_NEAR(drawn.bounds->yMin, bounds.yMin, scale * 1.2);
        EXPECT_NEAR(drawn.bounds->yMax, bounds.yMax, scale * 1.2);
    }

    // A stem's edge stays a pixel or two wide: the glyphs are rasterised large, not magnified.
    const Picture picture = draw();
    int blurred = 0;
    // Walks right one pixel at a time from the text's edge, through the first stem's border, to
    // the first fully red pixel. The check inside ends the test should no such pixel come.
    for (double x = text.contentBounds().xMin; picture.at({x, kMiddle.y + 20}).r < 1; x += 0.5) {
        ASSERT_LT(x, kMiddle.x);
        blurred += picture.at({x, kMiddle.y + 20}).r > 0;
    }
    EXPECT_LE(blurred, 2);
}

TEST_F(Drawing, TextInAWidthStandsWhereItsAlignmentPutsIt) {
    for (const TextAlign align : {TextAlign::kLeft, TextAlign::kCenter, TextAlign::kRight}) {
        auto& text = addCentred<Text>(TextOptions{.text = "IIII II", .fontSize = 20, .width = 200, .align = align});
        text.fillColor = kRed;
        const Bounds box = text.contentBounds();
        const Bounds line = ink().bounds.value();
        const double slack = box.width() - line.width();
        // The gap on the left must be the alignment's share of the room that the line leaves free
        // in its box.
        EXPECT_NEAR(line.xMin - box.xMin, shareOfSlack(align) * slack, 3) << static_cast<int>(align);
        text.removeSelf();
    }
}

TEST_F(Drawing, EmbossedTextHasALightCopyAboveAndADarkOneBelow) {
    addCentred<Rect>(Size{200, 200}).fillColor = Color::gray(0.5);
    auto& text = addCentred<Text>(TextOptions{.text = "I", .font = "obelix", .fontSize = 40});
    text.fillColor = kRed;
    text.emboss = Emboss{.highlight = kWhite, .shadow = kBlue};
    const Picture picture = draw();
    const Bounds bounds = text.contentBounds();

    // Down the stem, each of the three copies shows in turn; the blends at their edges are left out.
    std::vector<Color> seen;
    for (double y = bounds.yMin - 2; y < bounds.yMax + 2; y += 0.5) {
        const Color color = picture.at({kMiddle.x, y});
        for (const Color pure : {kWhite, kRed, kBlue}) {
            // A colour is noted when it differs from the last one noted. Each band therefore
            // counts once, but a colour that came back after another would be listed again and
            // fail the order below.
            const bool isNew = seen.empty() || !testing::Matches(LooksLike(seen.back()))(color);
            if (testing::Matches(LooksLike(pure))(color) && isNew) seen.push_back(pure);
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre(LooksLike(kWhite), LooksLike(kRed), LooksLike(kBlue)));
    snapshot("embossed-text");
}

TEST_F(Drawing, TextSurvivesTheAtlasStartingAfresh) {
    auto& text = addCentred<Text>(TextOptions{.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", .width = 260});
    const Picture before = draw();
    std::size_t mostBytes = 0;
    // Each of the 24 scales asks for the alphabet at another size, so more glyphs pass through the
    // atlas than may be kept. The peak of memory is taken over all of them.
    for (double scale = 2; scale < 8; scale += 0.25) {
        text.setScale(scale);
        Offscreen::shared().render(runtime(), device.info().pixels);
        mostBytes = std::max(mostBytes, Offscreen::shared().stats().textureBytes);
    }
    text.setScale(1);
    // Another place in the atlas may round differently.
    EXPECT_TRUE(std::ranges::equal(draw().pixels, before.pixels, [](int a, int b) { return std::abs(a - b) <= 3; }));
    EXPECT_LE(mostBytes, 7U << 20);
}

TEST_F(Drawing, FrameDrawnWhereItChangedIsTheFrameDrawnWholeAndAStillOneIsNotDrawn) {
    for (const char* name : {"red.png", "green.png"}) {
        addPicture(device, name, 20, 20, [name](int, int) { return name[0] == 'r' ? kRed : kGreen; });
    }
    addCentred<Rect>(Size{300, 200}).fillColor = kBlue;
    auto& walker = addCentred<Image>(sheet(), 1);
    auto& label = addCentred<Text>(TextOptions{.text = "12"});
    label.y = 40;
    // A pointer, because swapPicture() puts another object in its place. The changes below capture
    // the variable by reference and so reach whichever picture is current.
    auto* picture = &addCentred<Image>("red.png");
    picture->x = 100;
    const auto swapPicture = [&](const char* name) {
        // The same quad, from another texture at perhaps the same address.
        const Vec2 place = picture->position();
        picture->removeSelf();
        picture = &stage().add<Image>(name);
        picture->setPosition(place);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { walker.x += 30.5; }},
        {"moved back over where it was", [&] { walker.x -= 10.25; }},
        {"counted", [&] { label.setText("13"); }},
        {"another picture", [&] { swapPicture("green.png"); }},
        {"the first picture again", [&] { swapPicture("red.png"); }},
        {"hidden", [&] { walker.isVisible = false; }},
        {"two apart at once", [&] { walker.isVisible = true, label.setText("7"); }},
    };
    const Size pixels = device.info().pixels;
    Offscreen& offscreen = Offscreen::shared();
    constexpr Offscreen::Drawing kByChanges[] = {Offscreen::Drawing::kChanges, Offscreen::Drawing::kInPlace};
    // Each way of drawing needs a first frame of its own to start from. Below, both must report
    // that they drew the same change, so neither may rely on what the other has drawn.
    for (const Offscreen::Drawing drawing : kByChanges) offscreen.draw(runtime(), pixels, drawing);
    for (const auto& [change, apply] : changes) {
        apply();
        step();
        // The whole frame is the reference: any pixel that a partial drawing forgot to renew makes
        // the two differ.
        const Picture whole = offscreen.drawWhole(runtime(), pixels);
        for (const Offscreen::Drawing drawing : kByChanges) {
            const Picture changed = offscreen.draw(runtime(), pixels, drawing);
            EXPECT_TRUE(offscreen.stats().isDrawn) << change;
            EXPECT_TRUE(changed.pixels == whole.pixels) << change << " by drawing " << static_cast<int>(drawing);
        }
    }
    step();
    for (const Offscreen::Drawing drawing : kByChanges) {
        // Nothing has changed since the last drawing, so this step must lead to no drawing at all.
        offscreen.render(runtime(), pixels, drawing);
        EXPECT_FALSE(offscreen.stats().isDrawn);
    }
}

TEST_F(Drawing, ParticlesMoveAndChangeColour) {
    addPicture(device, "dot.png", 4, 4, [](int, int) { return kWhite; });
    addCentred<Emitter>(Json::parse(R"({"textureFileName": "dot.png", "emissionRate": 60, "maxParticles": 1,
        "particleLifespan": 2, "angle": 90, "speed": 50, "startSize": 10, "finishSize": 30,
        "startColor": [1, 0, 0, 1], "finishColor": [0, 0, 1, 1]})"));
    step(61);
    // The particle appears in the first step and then lives for 60 more, one second and half its
    // life. At speed 50 it is 50 units down, its colour is halfway, and its size is 20, so it
    // reaches 10 to the side. The limit of one particle keeps the starting point empty.
    expectColors({{{9, 50}, {0.5, 0, 0.5}}, {{11, 50}, kBlack}, {{0, 0}, kBlack}});
}

TEST_F(Drawing, AnySurfaceIsLetterboxed) {
    addCentred<Rect>(Size{2000, 2000});
    addCentred<Rect>(Size{10, 10}).fillColor = kRed;
    for (const Size pixels : {Size{300, 500}, Size{1001, 200}}) {
        const Picture picture = Offscreen::shared().draw(runtime(), pixels);
        EXPECT_THAT(picture.at(kMiddle), LooksLike(kRed));
        // The white box is larger than any view, so white here means the view extends past the 480
        // by 320 units, and black a few units further out is the bar around it.
        EXPECT_THAT(picture.at({-42, 2}), LooksLike(kWhite));
        EXPECT_THAT(picture.at({522, 318}), LooksLike(kWhite));
        EXPECT_THAT(picture.at({-48, -4}), LooksLike(kBlack));
        EXPECT_THAT(picture.at({528, 324}), LooksLike(kBlack));
    }
}

TEST_F(Drawing, OneSheetIsOneCallUpToWhatIndicesReachAndIsFreedWithItsUsers) {
    const auto frames = sheet();
    for (int i = 0; i < 17'000; ++i) addCentred<Image>(frames, 1).setScale(0.5);
    addCentred<Image>(frames, 2);
    addCentred<Image>(frames, 2).x = 2000;
    addCentred<Image>("mask.png").y = 0;
    EXPECT_THAT(colorAt(), LooksLike(kGreen));
    const RenderStats full = Offscreen::shared().stats();
    // With 16-bit indices one call reaches 65,536 corners, or 16,384 quads. The sheet's 17,001
    // visible images thus need two calls and the mask picture a third. The image at x = 2000 is
    // out of view and is not among the 17,002 quads.
    EXPECT_EQ(full.drawCalls, 3);
    EXPECT_EQ(full.quads, 17'002);

    stage().removeChildren();
    step();
    draw();
    EXPECT_LT(Offscreen::shared().stats().textureBytes, full.textureBytes);
}

TEST_F(Drawing, RunsAreJoinedOnlyPastWhatTheyDoNotOverlap) {
    const auto frames = sheet();
    const auto addTub = [&](double x) {
        addCentred<Rect>(Size{30, 30}).x += x;
        addCentred<Image>(frames, 1).x += x;
    };
    for (const double x : {-100, -50, 0}) addTub(x);
    expectColors({{{-100, 0}, kRed}, {{-50, 0}, kRed}, {{0, 0}, kRed}, {{0, 12}, kWhite}});
    // The tubs lie 50 apart and are 30 wide, so all three boxes can be drawn in one call and then
    // all three labels in another without changing the picture.
    EXPECT_EQ(Offscreen::shared().stats().drawCalls, 2);

    // Its tub covers the right of the last label.
    addTub(18);
    expectColors({{{0, 0}, kRed}, {{6, 0}, kWhite}, {{18, 0}, kRed}});
    // The new tub spans 3 to 33 and the last label reaches 9.5. Drawn with the other boxes it
    // would end up under that label, so it needs a call of its own, and its label one more.
    EXPECT_EQ(Offscreen::shared().stats().drawCalls, 4);
}

TEST_F(Drawing, LargePictureIsWholeHoweverFarItsPreloadHasCome) {
    addPicture(device, "large.png", 600, 600, [](int, int y) { return y < 300 ? kRed : y < 590 ? kGreen : kBlue; });
    draw();
    const std::size_t emptyBytes = Offscreen::shared().stats().textureBytes;
    for (const int framesAhead : {1, 2, 9}) {
        stage().add<Preload>(runtime().textures().load("large.png"));
        for (int frame = 0; frame < framesAhead; ++frame) EXPECT_THAT(colorAt(), LooksLike(kBlack));
        // The texture takes its full size in memory from the start, however much of the picture
        // has been filled in.
        EXPECT_EQ(Offscreen::shared().stats().textureBytes, emptyBytes + 600 * 600 * 4);
        addCentred<Image>("large.png").setScale(0.5);
        // At half size the colours change at 0 and at (590 - 300) / 2 = 145. The lowest probe is
        // blue only if the last rows have arrived, even after a single frame of preloading.
        expectColors({{{0, -148}, kRed}, {{0, -2}, kRed}, {{0, 2}, kGreen}, {{0, 148}, kBlue}});
        stage().removeChildren();
        // Lets the unused texture go, so that the next round starts loading from nothing.
        step();
    }
}

TEST_F(Drawing, DamagedPictureIsReportedOnceAndLeftOut) {
    // The signature and header of a PNG take 8 + 25 = 33 bytes, so the 40 kept here tell the
    // picture's size but hold none of its pixels.
    device.addResource("cut.png", Files(device.paths).read("mask.png", Directory::kResource)->substr(0, 40));
    addCentred<Image>("cut.png");
    draw();
    EXPECT_THAT(colorAt(), LooksLike(kBlack));
    // The scene has been drawn twice by now, and the second drawing must not repeat the message.
    EXPECT_EQ(device.timesPrinted("cut.png"), 1);
}

}  // namespace
}  // namespace engine
