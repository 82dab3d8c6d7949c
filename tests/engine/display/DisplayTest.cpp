/*
 * Checks how display objects are measured, nested, removed and touched, and how pictures, sprites,
 * text and particles behave. The tests build small trees on the stage and compare exact numbers;
 * pictures get sizes that let an object's width tell which frame or variant was chosen. Removal
 * follows one rule: a removed object leaves its parent and its handles at once, but it is freed
 * only with the step, so a reference to it can be used until then.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/display/Emitter.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPictures.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

void expectBounds(const Bounds& actual, const Bounds& expected) {
    EXPECT_THAT(
        (std::array{actual.xMin, actual.yMin, actual.xMax, actual.yMax}),
        testing::Pointwise(testing::DoubleNear(1e-6), {expected.xMin, expected.yMin, expected.xMax, expected.yMax}));
}

class Display : public support::EngineTest {
protected:
    void addWhite(const std::string& name, int side) {
        addPicture(device, name, side, side, [](int, int) { return kWhite; });
    }

    Sprite& addSprite(std::vector<Sequence> sequences) {
        addWhite("sheet.png", 8);
        // Frames 1, 2 and 3 are as wide as their numbers, so width() tells which one is shown.
        const SheetLayout layout{{{0, 0, 1, 1}, {0, 0, 2, 2}, {0, 0, 3, 3}}};
        return stage().add<Sprite>(runtime().textures().loadSheet("sheet.png", layout), std::move(sequences));
    }

    static std::vector<std::string> linesOf(const Text& text) {
        std::vector<std::string> lines;
        for (const auto& character : text.layout().characters) {
            // Characters must come in line order, or this would cut off lines already filled. One
            // without a face adds no letter but still makes its line, which is how empty lines
            // show up.
            lines.resize(character.line + 1);
            if (character.face) lines.back() += encodeUtf8({&character.code, 1});
        }
        return lines;
    }
};

TEST(ScreenFit, ShowsExtraContentOnTheLongerAxisWithinLimits) {
    const struct {
        Size pixels;
        Bounds visible;
        double scale;
    } cases[] = {{{1136, 640}, {-44, 0, 524, 320}, 2},
                 {{960, 720}, {0, -20, 480, 340}, 2},
                 {{960, 900}, {0, -20, 480, 340}, 2},
                 {{3000, 720}, {-400 / 9.0, 0, 480 + 400 / 9.0, 320}, 2.25},
                 {{640, 1136}, {0, -44, 320, 524}, 2}};
    // The design is 480 by 320. For 1136 by 640 the scale is 640 / 320 = 2 and the width 568, so
    // the extra 88 is split into 44 on each side. The shape stays between 4:3 and 16:9: 960 by 900
    // shows no more than 960 by 720.
    for (const auto& each : cases) {
        const Screen screen = Screen::fit({}, each.pixels);
        expectBounds(screen.visible, each.visible);
        EXPECT_DOUBLE_EQ(screen.scale, each.scale);
    }
}

TEST_F(Display, BoundsFollowAnchorsAndTransformsAndCountInvisibleChildren) {
    auto& group = stage().add<Group>();
    group.setPosition({100, 100});
    expectBounds(group.contentBounds(), {100, 100, 100, 100});

    auto& rect = group.add<Rect>(Size{40, 20});
    rect.setAnchor({0, 1});
    rect.x = 10;
    rect.isVisible = false;
    group.add<Group>().x = 500;
    // With its bottom left corner at (10, 0) in the group, the rectangle spans x 110 to 150 and y
    // 80 to 100. The empty group at 500 adds nothing.
    expectBounds(group.contentBounds(), {110, 80, 150, 100});

    group.rotation = 90;
    group.xScale = 2;
    // Scale comes before rotation: x 10 to 50 becomes 20 to 100, and the quarter turn makes that
    // the vertical extent, 120 to 200.
    expectBounds(rect.contentBounds(), {100, 120, 120, 200});
    EXPECT_NEAR((rect.contentToLocal({120, 200}) - Vec2{40, -20}).length(), 0, 1e-9);

    group.rotation = 0;
    group.anchorChildren = true;
    group.setAnchor({1, 0});
    // The group's top right corner now sits at its position, so 80 units of scaled width reach
    // from 20 to 100.
    expectBounds(rect.contentBounds(), {20, 100, 100, 120});
    expectBounds(group.boundsInParent(), {20, 100, 100, 120});

    // The unscaled height is 20, so 60 makes a yScale of 3.
    group.setHeight(60);
    EXPECT_EQ((Vec2{group.xScale, group.yScale}), (Vec2{2, 3}));
}

TEST_F(Display, ContainerIsMeasuredAsItsOwnRectangle) {
    auto& container = stage().add<Container>(Size{40, 20});
    container.setAnchor({0, 0});
    const auto& child = container.add<Rect>(Size{500, 500});
    expectBounds(container.contentBounds(), {0, 0, 40, 20});
    // The children's origin is the middle of the rectangle until anchorChildren is turned off.
    EXPECT_EQ(child.localToContent(), (Vec2{20, 10}));
    container.anchorChildren = false;
    expectBounds(container.contentBounds(), {0, 0, 40, 20});
    EXPECT_EQ(child.localToContent(), Vec2{});
}

TEST_F(Display, InsertingMovesAnObjectAndRefusesLoops) {
    auto& outer = stage().add<Group>();
    auto& inner = outer.add<Group>();
    auto& rect = inner.add<Rect>(Size{});
    outer.insertAt(0, rect.shared_from_this());
    EXPECT_EQ(inner.numChildren(), 0U);
    EXPECT_EQ(outer.indexOf(rect), 0U);
    rect.toFront();
    EXPECT_EQ(outer.indexOf(rect), 1U);
    EXPECT_THROW(inner.insert(outer), Error);

    // The pointer keeps the object alive past the step, and unlike a removed one it may be
    // inserted again.
    const auto pooled = rect.detach();
    step();
    EXPECT_FALSE(rect.isShown());
    EXPECT_TRUE(inner.insert(pooled).isShown());
}

TEST_F(Display, RemovalEndsASubtreeAtOnceAndFreesItAfterTheStep) {
    struct Parent : Group {
        using Group::Group;
        void onRemoved() override {
            sawChild.push_back(static_cast<bool>(kid));
            // A second removal from inside the first must change nothing: sawChild ends up with
            // one entry.
            removeSelf();
        }
        Handle<Rect> kid = add<Rect>(Size{});
        std::vector<bool> sawChild;
    };
    const std::size_t before = runtime().displayObjectCount();
    auto& parent = stage().add<Parent>();
    Rect& kid = *parent.kid;
    parent.removeSelf();

    EXPECT_THAT(parent.sawChild, ElementsAre(true));
    EXPECT_FALSE(parent.kid);
    EXPECT_EQ(stage().numChildren(), 0U);
    EXPECT_THROW(stage().insert(kid), Error);
    EXPECT_TRUE(parent.add<Group>().isRemoved());
    // The parent, its kid and the group just added are counted until the step frees them.
    EXPECT_EQ(runtime().displayObjectCount(), before + 3);
    step();
    EXPECT_EQ(runtime().displayObjectCount(), before);
}

TEST_F(Display, ManyObjectsOfSeveralParentsAreRemovedTogether) {
    auto& parent = stage().add<Group>();
    auto& inner = parent.add<Group>();
    auto& first = parent.add<Group>();
    auto& between = parent.add<Group>();
    auto& last = parent.add<Group>();
    auto& elsewhere = stage().add<Group>();
    // Holds a child along with its parent, a duplicate, another parent's child and a null.
    const std::vector<Handle<DisplayObject>> going{inner.add<Group>(), inner, between, between, elsewhere, nullptr};

    DisplayObject::removeAll(going);
    EXPECT_THAT(going, testing::Each(testing::IsFalse()));
    EXPECT_EQ(parent.indexOf(first), 0);
    EXPECT_EQ(parent.indexOf(last), 1);
    EXPECT_EQ(stage().indexOf(elsewhere), std::nullopt);
}

TEST_F(Display, TouchesMissWhatIsMaskedAwayOrOutsideAFigure) {
    addPicture(device, "mask.png", 40, 40, [](int x, int) { return x < 20 ? kWhite : kBlack; });
    auto& masked = stage().add<Rect>(Size{100, 100});
    masked.setMask(Mask{.texture = runtime().textures().load("mask.png"), .x = 10});
    stage().add<Circle>(10).x = 100;
    stage().add<Polygon>(std::vector<Vec2>{{0, 0}, {20, 20}, {0, 20}}).x = 200;

    // The mask is centred on x 10 and white from -10 to 10, so 15 and -15 miss although the
    // rectangle spans -50 to 50. For the circle, 36 + 36 = 72 lies within 10 * 10 = 100, and 64 +
    // 64 = 128 does not.
    const std::pair<Vec2, std::size_t> cases[] = {{{5, 0}, 1},   {{15, 0}, 0},  {{-15, 0}, 0}, {{106, 6}, 1},
                                                  {{108, 8}, 0}, {{195, 5}, 1}, {{205, -5}, 0}};
    for (const auto& [point, hits] : cases) EXPECT_EQ(runtime().input().objectsAt(point).size(), hits) << point.x;
}

TEST_F(Display, PicturesComeInTheVariantThatSuitsTheScreenOrTheNearest) {
    // Each variant is a different size in content units, which tells them apart.
    addWhite("all.png", 1), addWhite("all-ipad.png", 4), addWhite("all-ipadhd.png", 12);
    addWhite("some.png", 1), addWhite("some-ipadhd.png", 12);
    const struct {
        Size pixels;
        double all, some;
    } cases[] = {{{480, 320}, 1, 1}, {{720, 480}, 2, 3}, {{1919, 1279}, 2, 3}, {{1920, 1280}, 3, 3}};
    // The widths give the variant: 1, 4 / 2 = 2 or 12 / 4 = 3. A scale of 4 takes the largest,
    // 1919 pixels fall just short of it, and where the middle variant is absent the larger one
    // steps in.
    for (const auto& each : cases) {
        stopRuntime();
        device.deviceInfo.pixels = each.pixels;
        EXPECT_EQ(stage().add<Image>("all.png").width(), each.all);
        EXPECT_EQ(stage().add<Image>("some.png").width(), each.some);
    }
}

TEST_F(Display, PicturesAreSharedWhileUsedAndBadOnesAreNamed) {
    addWhite("white.png", 2);
    device.addResource("text.png", "This is no picture, whatever its name says.");
    Textures& textures = runtime().textures();
    auto texture = textures.load("white.png");
    EXPECT_EQ(textures.load("white.png"), texture);
    texture.reset();
    EXPECT_EQ(textures.liveCount(), 0U);
    for (const char* name : {"absent.png", "text.png"}) {
        EXPECT_THAT([&] { textures.load(name); }, ThrowsMessage<Error>(HasSubstr(name)));
    }
    EXPECT_THROW(textures.loadSheet("white.png", {})->frame(1), Error);
}

TEST_F(Display, SpritesPlayTheirSequences) {
    auto& sprite =
        addSprite({{"twice", {1, 2, 3}, 300ms, 2}, {"bounce", {1, 2, 3}, 300ms, 1, Sequence::LoopDirection::kBounce}});
    std::string heard;
    sprite.on(kSprite, sprite, [&](const SpriteEvent& event) {
        heard += "snble"[static_cast<int>(event.phase)] + std::to_string(sprite.frameIndex()) + " ";
    });
    sprite.play();
    // Three frames in 300 ms, played twice, take 600 ms or 36 steps.
    step(35);
    EXPECT_TRUE(sprite.isPlaying());
    step();
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(std::exchange(heard, {}), "s1 n2 n3 l1 n2 n3 e3 ");
    EXPECT_EQ(sprite.width(), 3);

    sprite.setSequence("unknown");
    EXPECT_EQ(device.timesPrinted("unknown"), 1);
    sprite.setSequence("bounce");
    // One step now counts as 400 ms, so the whole bounce over 1, 2, 3, 2, 1 happens in it, and its
    // events must still come in order.
    sprite.timeScale = 24;
    sprite.play();
    step();
    EXPECT_EQ(heard, "s1 n2 b3 n2 e1 ");
}

TEST_F(Display, SpriteMayRemoveItselfInItsOwnEvent) {
    auto& sprite = addSprite({{"fast", {1, 2}, 2ms}});
    int events = 0;
    sprite.on(kSprite, sprite, [&] {
        // At 2 ms for two frames a single step holds several events, and the removal has to stop
        // the rest.
        if (++events == 2) sprite.removeSelf();
    });
    sprite.play();
    step(3);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(runtime().events().listenerCount(kEnterFrame.name), 0U);
}

TEST_F(Display, TextWrapsAlignsAndIsCutToItsHeight) {
    const double wordWidth = stage().add<Text>(TextOptions{.text = "nnnn nn"}).width();
    auto& text = stage().add<Text>(TextOptions{.text = "nnnn nn  nnnn-nnnn\n\nnnnnnnnnü", .width = wordWidth});
    // A line holds six letters: spaces vanish at a break, a hyphen stays on its line, and a word
    // longer than the line is split.
    EXPECT_THAT(linesOf(text), ElementsAre("nnnnnn", "nnnn-", "nnnn", "", "nnnnnn", "nnü"));
    EXPECT_EQ(text.size(), (Size{wordWidth, 6 * text.layout().lineHeight}));

    text.setOptions({.text = "nnnn nnnn nnnn", .width = wordWidth, .height = 40, .align = TextAlign::kRight});
    EXPECT_THAT(linesOf(text), ElementsAre("nnnn", "nnnn", ""));
    const auto& last = text.layout().characters[3];
    EXPECT_DOUBLE_EQ(last.x + last.advance, wordWidth);
}

TEST_F(Display, TextIsKernedAndTakesAnyBytes) {
    const auto widthOf = [this](const char* words) {
        return stage().add<Text>(TextOptions{.text = words, .font = "obelix", .fontSize = 100}).width();
    };
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    EXPECT_NEAR(widthOf("HH"), 2 * widthOf("H"), 0.3);
    EXPECT_GT(widthOf("Ж"), 80) << "a letter that the face lacks comes from another";
    // Each byte that belongs to no whole character becomes one U+FFFD, so the last four bytes give
    // four.
    EXPECT_EQ(decodeUtf8("a\xc3(\xc0\x80\xe2\x82"), U"a\ufffd(\ufffd\ufffd\ufffd\ufffd");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€🍔")), "aé€🍔");
}

TEST_F(Display, EmitterRunsPausesAndDiesOut) {
    addWhite("dot.png", 2);
    auto& emitter = stage().add<Emitter>(
        Json{{"textureFileName", "dot.png"}, {"duration", 1}, {"emissionRate", 10}, {"particleLifespan", 2}});
    advance(500ms);
    emitter.pause();
    advance(5s);
    // A pause freezes the particles too: the five made in the first half second outlast their 2 s.
    EXPECT_EQ(emitter.particleCount(), 5U);
    emitter.start();
    advance(1s);
    EXPECT_FALSE(emitter.isEmitting());
    // The remaining half second of the duration gives five more, and the oldest has lived for only
    // 1.5 s.
    EXPECT_EQ(emitter.particleCount(), 10U);
    advance(2s);
    EXPECT_EQ(emitter.particleCount(), 0U);
    EXPECT_EQ(runtime().events().listenerCount(kEnterFrame.name), 0U);

    for (const char* bad : {"[]", "{}", R"({"textureFileName": "dot.png", "speed": "fast"})",
                            R"({"textureFileName": "dot.png", "blendMode": "burn"})"}) {
        EXPECT_THROW(stage().add<Emitter>(Json::parse(bad)), Error) << bad;
    }
}

}  // namespace
}  // namespace engine
