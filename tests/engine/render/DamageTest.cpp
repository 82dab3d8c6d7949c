/*
 * Checks which areas of the screen must be redrawn when one list of quads follows another.
 * listOf() turns plain shapes into a draw list, and a Damage object compares each list it is given
 * with the one before. A test therefore calls compare() once to set the starting point and again
 * to get the areas it judges. Areas may be larger than the change, but they must take in all of
 * it, stay few and leave alone what is hidden or unchanged.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Damage.h"

namespace engine {
namespace {

constexpr Size kPixels{100, 100};

// A shape's shade goes into its corner colours and nowhere else, so two lists that differ in shade
// alone differ in colour but not in place.
struct Shape {
    Bounds place;
    std::uint8_t shade = 255;
    /// Paints all of its place opaque.
    bool isCover = false;
};

DrawList listOf(const std::vector<Shape>& shapes) {
    DrawList list;
    // This is clip 0, the whole screen. A clip that a test adds afterwards gets index 1.
    list.clips.push_back({.scissor = {0, 0, kPixels.width, kPixels.height}});
    for (const Shape& shape : shapes) {
        // The size is read before the quad is added and so is the index of the cover's own quad.
        // Quads with a lower index lie beneath it; later ones are painted on top and stay visible.
        if (shape.isCover) list.covers.push_back({shape.place, list.quads.size()});
        Quad& quad = list.add({});
        const auto [left, top, right, bottom] = shape.place;
        const Vec2 corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (int i = 0; i < 4; ++i) {
            quad.corners[i] = {.x = static_cast<float>(corners[i].x),
                               .y = static_cast<float>(corners[i].y),
                               .u = 0,
                               .v = 0,
                               .limits = {},
                               .color = {shape.shade, shape.shade, shape.shade, 255}};
        }
    }
    return list;
}

TEST(Damage, OnlyWhatChangedIsDamagedAndWhatAnOpaqueQuadLaterCoversIsNot) {
    constexpr Bounds kA{0, 0, 10, 10}, kB{50, 50, 60, 60}, kC{80, 0, 90, 10}, kD{20, 80, 30, 90};
    // kInPanel keeps 10 pixels away from the panel's edges, so areas around the panel may reach a
    // little under it without failing the test.
    constexpr Bounds kWhole{0, 0, 100, 100}, kPanel{20, 20, 80, 80}, kInPanel{30, 30, 70, 70};
    struct Case {
        const char* change;
        DrawList before, after;
        std::vector<Bounds> damaged, untouched;
    };
    // In "put in between" and "taken out" the later quads shift by one place in the list.
    // Comparing quads by index alone would call them changed and damage kC, which has to stay
    // untouched.
    const Case cases[] = {
        {"none", listOf({{kA}, {kB}}), listOf({{kA}, {kB}}), {}, {kWhole}},
        {"moved",
         listOf({{kA}, {kB}, {kC}}),
         listOf({{kA}, {{50, 70, 60, 80}}, {kC}}),
         {kB, {50, 70, 60, 80}},
         {kA, kC, kD}},
        {"put in between", listOf({{kA}, {kB}, {kC}}), listOf({{kA}, {kD}, {kB}, {kC}}), {kD}, {kA, kB, kC}},
        {"taken out", listOf({{kA}, {kB}, {kC}}), listOf({{kA}, {kC}}), {kB}, {kA, kC}},
        {"recoloured under a panel",
         listOf({{kWhole, 10}, {kPanel, 255, true}}),
         listOf({{kWhole, 20}, {kPanel, 255, true}}),
         {kA, {90, 90, 100, 100}, {0, 40, 10, 60}},
         {kInPanel}},
        {"recoloured on a panel",
         listOf({{kWhole}, {kPanel, 255, true}, {kB, 10}}),
         listOf({{kWhole}, {kPanel, 255, true}, {kB, 20}}),
         {kB},
         {kA, kC}},
        {"the panel gone", listOf({{kWhole}, {kPanel, 255, true}}), listOf({{kWhole}}), {kInPanel}, {kA}},
    };
    for (const Case& test : cases) {
        Damage damage;
        // The first comparison damages the whole screen and is not looked at; the second replaces
        // its areas.
        damage.compare(test.before, 0, kPixels);
        damage.compare(test.after, 0, kPixels);
        const auto isDamaged = [&](const Bounds& place) {
            return std::ranges::any_of(damage.areas(), [&](const Bounds& area) { return area.overlaps(place); });
        };
        // Both opposite corners have to lie in the same area. A place that is covered by several
        // areas together does not pass.
        const auto isWhollyDamaged = [&](const Bounds& place) {
            return std::ranges::any_of(damage.areas(), [&](const Bounds& area) {
                return area.contains(place.pointAt({0, 0})) && area.contains(place.pointAt({1, 1}));
            });
        };
        for (const Bounds& place : test.damaged) EXPECT_TRUE(isWhollyDamaged(place)) << test.change;
        for (const Bounds& place : test.untouched) EXPECT_FALSE(isDamaged(place)) << test.change;
        EXPECT_LE(damage.areas().size(), Damage::kMostAreas);
    }
}

TEST(Damage, WhatDecidesAQuadsPixelsBesidesItsCornersDamagesIt) {
    constexpr Bounds kPlace{40, 40, 60, 60};
    // The same quad, within a turned container whose scissor stays where it is, or drawn from the glyph pages.
    const auto masked = [&](double turn) {
        // The quad and the scissor are the same for each turn, so the matrix into the mask is all
        // that differs between masked(0) and masked(10).
        DrawList list = listOf({{kPlace}});
        list.clips.push_back({.scissor = {30, 30, 70, 70},
                              .maskCount = 1,
                              .toMask = Transform::of({50, 50}, turn).inverse() * Transform{1.0 / 40, 0, 0, 1.0 / 40}});
        // Without this the run would keep clip 0, and the mask would have no part in how the quad
        // looks.
        list.runs[0].material.clip = 1;
        return list;
    };
    DrawList glyphs = listOf({{kPlace}});
    glyphs.runs[0].material.source = Material::Source::kGlyphs;
    struct Case {
        const char* change;
        DrawList before, after;
        std::uint64_t generationBefore = 0, generationAfter = 0;
    };
    const Case cases[] = {
        {"the mask turned", masked(0), masked(10)},
        {"the glyph pages given to other glyphs", glyphs, glyphs, 1, 2},
    };
    for (const Case& test : cases) {
        Damage damage;
        damage.compare(test.before, test.generationBefore, kPixels);
        damage.compare(test.after, test.generationAfter, kPixels);
        EXPECT_TRUE(std::ranges::any_of(damage.areas(), [&](const Bounds& area) { return area.encloses(kPlace); }))
            << test.change;
        // Comparing once more with nothing changed must give no areas, or a still picture would be
        // redrawn in every frame.
        damage.compare(test.after, test.generationAfter, kPixels);
        EXPECT_TRUE(damage.areas().empty()) << test.change;
    }
}

TEST(Damage, AroundAPanelOfManyCoversFewAreasHoldLittleMoreThanWhatChanged) {
    // A background recoloured under a panel of nine covers, whose corners are rounded, and two buttons.
    const auto scene = [](std::uint8_t shade) {
        std::vector<Shape> shapes{{{0, 0, 100, 100}, shade}};
        // The cuts divide the panel from 20 to 80 into three columns and three rows. The top left
        // piece, 20 to 30 each way, shrinks by 3 to 23 to 30; the left middle one loses a single
        // pixel and starts at 21.
        const double cuts[] = {20, 30, 70, 80};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Bounds piece{cuts[column], cuts[row], cuts[column + 1], cuts[row + 1]};
                // The corners are rounded; the left and right edges fade out over their outer pixel.
                const double inset = row != 1 && column != 1 ? 3 : column == 1 ? 0 : 1;
                if (column == 0) piece.xMin += inset;
                if (column == 2) piece.xMax -= inset;
                if (row == 0) piece.yMin += inset;
                if (row == 2) piece.yMax -= inset;
                shapes.push_back({piece, 255, true});
            }
        }
        shapes.push_back({{4, 84, 14, 94}, 255, true});
        shapes.push_back({{86, 4, 96, 14}, 255, true});
        return listOf(shapes);
    };
    Damage damage;
    damage.compare(scene(10), 0, kPixels);
    damage.compare(scene(20), 0, kPixels);

    const DrawList list = scene(20);
    int changed = 0, drawn = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Testing the centre of each pixel keeps clear of the borders between covers and
            // areas, which lie on whole numbers here.
            const Vec2 pixel{x + 0.5, y + 0.5};
            const bool isCovered = std::ranges::any_of(
                list.covers, [&](const DrawList::Cover& cover) { return cover.pixels.contains(pixel); });
            const bool isDrawn =
                std::ranges::any_of(damage.areas(), [&](const Bounds& area) { return area.contains(pixel); });
            // The background fills the screen, so each pixel without a cover has changed.
            changed += !isCovered;
            drawn += isDrawn;
            // Leaving out a changed pixel would keep its old colour on the screen, so every pixel
            // has to be redrawn or covered.
            EXPECT_TRUE(isDrawn || isCovered) << x << ", " << y;
        }
    }
    EXPECT_LE(damage.areas().size(), Damage::kMostAreas);
    // The covers hide 3516 of the 10,000 pixels, which leaves 6484 changed. At most 7132 may be
    // drawn, so falling back to the whole screen would fail.
    EXPECT_LE(drawn, changed * 11 / 10);
}

TEST(Damage, FirstFrameANewSizeAndTooManyChangesDamageEverything) {
    const Bounds whole{0, 0, kPixels.width, kPixels.height};
    Damage damage;
    DrawList list = listOf({{{0, 0, 10, 10}}});
    damage.compare(list, 0, kPixels);
    EXPECT_EQ(std::vector(damage.areas().begin(), damage.areas().end()), std::vector{whole});

    // The list is the one from before, but nothing drawn at another size can be kept.
    damage.compare(list, 0, {100, 90});
    EXPECT_EQ(damage.areas().size(), 1);
    EXPECT_EQ(damage.areas().front(), (Bounds{0, 0, 100, 90}));

    const auto dots = [](std::uint8_t shade) {
        std::vector<Shape> shapes;
        // The dots lie in ten columns, so the eleventh falls on the first again. All are in the
        // row of pixels at 90, far from filling the screen, which makes the fallback to everything
        // easy to tell from exact areas.
        for (int i = 0; i < Damage::kMostEdits; ++i)
            shapes.push_back({{i % 10 * 10.0, 90, i % 10 * 10.0 + 1, 91}, shade});
        return listOf(shapes);
    };
    damage.compare(dots(1), 0, kPixels);
    damage.compare(dots(2), 0, kPixels);
    EXPECT_EQ(std::vector(damage.areas().begin(), damage.areas().end()), std::vector{whole});

    // Giving up on the exact areas must still record the new list, or this comparison would find
    // changes again.
    damage.compare(dots(2), 0, kPixels);
    EXPECT_TRUE(damage.areas().empty());
    // After forget() the same list counts as a first frame, and everything is damaged.
    damage.forget();
    damage.compare(dots(2), 0, kPixels);
    EXPECT_EQ(damage.areas().size(), 1);
}

}  // namespace
}  // namespace engine
