/*
 * Covers the smaller helpers: guarded calls, file copies, random numbers, touch handling, time
 * stamps, object pools, geometry, bits, rounding and body shapes. The Utilities cases run on the
 * engine fixture because they need its files, input, events or clock; the rest call plain
 * functions. Expected numbers are mostly chosen to lie on a boundary, such as a point exactly on
 * an edge or a value exactly on a step. Random draws use fixed seeds, so their tolerances give the
 * same verdict on each run.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/display/Shapes.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFCache.h"
#include "wfkit/Core/WFGeometryAndPhysics.h"
#include "wfkit/Core/WFMath.h"
#include "wfkit/Core/WFNormalizer.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::Pair;
using enum engine::Directory;

using Utilities = support::CoreTest;

TEST_F(Utilities, SafeCallTurnsAFailureIntoOneEvent) {
    std::string trace;
    const auto tracing = runtime().events().on(engine::kUnhandledError,
                                               [&](const engine::UnhandledError& error) { trace = error.stackTrace; });
    // Throws for odd numbers. For 3, safeCall() returns nothing and raises the error once as an
    // event, with the message at the head of the stack trace.
    const auto half = [](int number) { return engine::require(number % 2 == 0, "odd"), number / 2; };
    EXPECT_EQ(safeCall(runtime(), half, 4), 2);
    EXPECT_EQ(safeCall(runtime(), half, 3), std::nullopt);
    // A callable without a result still has to report success, so its return value converts to
    // true.
    EXPECT_TRUE(safeCall(runtime(), kfEmpty, 1, 2));
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre("odd"));
    EXPECT_THAT(trace, testing::StartsWith("odd\n\t"));
}

TEST_F(Utilities, CopyFileNeverLosesWhatWasThere) {
    const engine::Files& files = runtime().files();
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The line break must come through unchanged too.
    const std::string bytes("a\0\r\nb", 5);
    files.write("source", kDocuments, bytes);
    files.write("target", kTemporary, "old");

    // Overwriting is allowed here, yet a missing source must leave the old target as it was; the
    // read below confirms it.
    EXPECT_EQ(copyFile(runtime(), "missing", kDocuments, "target", kTemporary, true), CopyResult::kNoSource);
    EXPECT_EQ(copyFile(runtime(), "source", kDocuments, "target", kTemporary), CopyResult::kTargetExists);
    EXPECT_EQ(files.read("target", kTemporary), "old");
    // Copying a file onto itself must not empty it first. The next copy reads the source again and
    // would show the loss.
    EXPECT_EQ(copyFile(runtime(), "source", kDocuments, "source", kDocuments, true), CopyResult::kCopied);
    EXPECT_EQ(copyFile(runtime(), "source", kDocuments, "target", kTemporary, true), CopyResult::kCopied);
    EXPECT_EQ(files.read("target", kTemporary), bytes);

    std::filesystem::create_directory(files.resolve("folder", kDocuments));
    ASSERT_EQ(::mkfifo(files.resolve("fifo", kDocuments).c_str(), 0600), 0);
    // Both names exist but are not regular files. Opening a pipe that has no writer would normally
    // block, so the kind has to be checked before reading.
    for (const char* unfit : {"folder", "fifo"}) {
        EXPECT_NE(copyFile(runtime(), unfit, kDocuments, "target", kTemporary, true), CopyResult::kCopied) << unfit;
        EXPECT_EQ(files.read("target", kTemporary), bytes);
    }
    EXPECT_EQ(copyFile(runtime(), "source", kDocuments, "folder", kDocuments, true), CopyResult::kFailed);
    // Names that climb out of their directory are refused for writing, and doesFileExist() denies
    // them as well, although the source itself exists.
    EXPECT_EQ(copyFile(runtime(), "source", kDocuments, "../out", kDocuments), CopyResult::kFailed);
    EXPECT_EQ(device.timesPrinted("write error!"), 1);
    EXPECT_EQ(device.timesPrinted("writeFileName open error!"), 1);
    EXPECT_FALSE(doesFileExist(files, "../source", kDocuments));
    EXPECT_TRUE(doesFileExist(files, "source", kDocuments));
}

TEST_F(Utilities, BootSeedsChanceFromTheWallClock) {
    // Quits first, so that the context() call below boots again and seeds from the clock just set.
    const auto firstDrawAt = [&](double epochSeconds) {
        quit();
        device.epochSeconds = epochSeconds;
        return context().runtime.random().real();
    };
    const double draw = firstDrawAt(1'700'000'000.125);
    // Setting this seed by hand reproduces the first draw after booting. A clock an eighth of a
    // second later gives another draw, so fractions of a second enter the seed.
    setRandomSeed(runtime(), 5'210'000'000);
    EXPECT_EQ(runtime().random().real(), draw);
    EXPECT_NE(firstDrawAt(1'700'000'000.25), draw);
}

TEST_F(Utilities, DragOnAListItemIsHandedToTheListAfterFourUnits) {
    using enum engine::TouchPhase;
    auto &list = stage().add<engine::Group>(), &item = stage().add<engine::Group>();
    item.add<engine::Rect>(engine::Size{100, 100});
    std::vector<engine::TouchPhase> onItem, onList;
    item.on(engine::kTouch, item, newTouchEventListenerForScrollListObjects(list, [&](const engine::TouchEvent& event) {
                return onItem.push_back(event.phase), true;
            }));
    list.on(engine::kTouch, list, [&](const engine::TouchEvent& event) {
        // Ignores touches aimed at the item that also reach the list, leaving those that were
        // handed over.
        if (event.target == &list) onList.push_back(event.phase);
    });
    touchDown({10, 10});
    // Three units along each axis, about 4.24 in a straight line, do not hand the drag over; the
    // next move is four units vertically and does. The item then gets kCancelled, and the list
    // takes over with kMoved.
    touchMove({13, 7});
    touchMove({10, 6});
    EXPECT_THAT(onItem, ElementsAre(kBegan, kMoved, kCancelled));
    EXPECT_THAT(onList, ElementsAre(kMoved));
}

TEST_F(Utilities, DepressButtonTakesTheFingerAwayAndReleasesTheFocus) {
    auto& button = stage().add<engine::Rect>(engine::Size{10, 10});
    Vec2 finger;
    button.on(engine::kTouch, button, [&](const engine::TouchEvent& event) { finger = event.position; });
    runtime().input().setFocus(button);
    // The button hears of a finger far outside its outline, and the focus it held is released.
    depressButton(context(), std::array{engine::Handle<engine::DisplayObject>(button)});
    EXPECT_EQ(finger, (Vec2{0, 325}));
    EXPECT_EQ(runtime().input().focus(1), nullptr);
}

TEST(SmallHelpers, KeysAreNamesInDebugBuildsAndCountedByGroupOtherwise) {
    EnumerationKeys release(false), debug(true);
    const TableKey group = release.newKeyGroup("states");
    // Braced elements are evaluated from left to right, so the counting is fixed. Key b has its
    // own group and starts at 1 again, while a and c share the default count.
    const std::vector keys{release.newKey("a"), release.newKey("b", group), release.newKey("c"), debug.newKey("d")};
    EXPECT_THAT(keys, ElementsAre(TableKey(1), TableKey(1), TableKey(2), TableKey("d")));
}

TEST(SmallHelpers, TimeStampsHonourTheirZone) {
    EXPECT_EQ(makeTimeStamp("2001-09-09T01:46:40Z"), 1e9);
    // The offset is subtracted: 03:46:40 at +02:00 is 01:46:40 in UTC. The next case crosses
    // midnight and has no colon in its offset.
    EXPECT_EQ(makeTimeStamp("2001-09-09T03:46:40.5+02:00"), 1e9 + 0.5);
    EXPECT_EQ(makeTimeStamp("2001-09-08T22:16:40-0330"), 1e9);
    // Refused are an empty text, a day that does not exist, a time without a zone and trailing
    // characters.
    for (const char* text : {"", "2001-02-30T00:00:00Z", "2001-09-09T01:46:40", "2001-09-09T01:46:40+02:00x"}) {
        EXPECT_EQ(makeTimeStamp(text), std::nullopt) << text;
    }
}

TEST(Pools, AreBoundedQueuesWithoutDuplicates) {
    WFCache<std::string, int> cache;
    const auto one = std::make_shared<int>(1), two = std::make_shared<int>(2), three = std::make_shared<int>(3);
    cache.addCacheForId("buns", 2);
    std::vector<bool> accepted;
    // The pool holds two. Adding the first object again succeeds without storing it twice; the
    // third finds the pool full and is refused.
    for (const auto& object : {one, two, one, three}) accepted.push_back(cache.addObjectToCacheId("buns", object));
    EXPECT_THAT(accepted, ElementsAre(true, true, true, false));
    EXPECT_EQ(cache.getObjectFromCacheId("buns"), one);
    EXPECT_EQ(cache.getObjectFromCacheId("fries"), nullptr);

    // Adding under an unknown id creates its pool, whereas asking for one above just gave null.
    cache.addObjectToCacheId("fries", three);
    EXPECT_FALSE(cache.addObjectToCacheId("fries", nullptr));
    std::vector<int> cleaned;
    cache.cleanupAllCaches([&](int number) { cleaned.push_back(number); });
    EXPECT_THAT(cleaned, ElementsAre(2, 3));
    EXPECT_EQ(cache.getCacheForId("buns").count(), 0u);
}

TEST(Maths, EdgesBelongToTrianglesAndRectanglesButNotToCircles) {
    const Vec2 a{0, 0}, b{30, 0}, c{0, 10}, d{30, 10};
    EXPECT_TRUE(pPointInTriangle(b, a, b, c));
    // On the slanted edge: 9/30 + 7/10 = 1. The next point lies just past it.
    EXPECT_TRUE(pPointInTriangle({9, 7}, a, b, c));
    EXPECT_FALSE(pPointInTriangle({9, 7.1}, a, b, c));
    // The three corners lie on one line, so nothing is inside, not even a point on that line.
    EXPECT_FALSE(pPointInTriangle({5, 0}, a, b, {60, 0}));
    for (const Vec2 p : {Vec2{1, 5}, Vec2{29, 5}, Vec2{15, 1}, Vec2{15, 9}, Vec2{31, 5}}) {
        EXPECT_EQ(pPointInRect(p, a, b, c, d), p.x < 30);
        // The last two corners are swapped; the result must not depend on whether they go round
        // the outline or across it.
        EXPECT_EQ(pPointInRect(p, a, b, d, c), p.x < 30);
    }
    // The distance is exactly 5, the radius, and the rim does not belong to the circle.
    EXPECT_FALSE(pPointInCircle({3, 4}, a, 5));
    EXPECT_TRUE(rectIntersectsRect({0, 0, 1, 1}, {1, 1, 2, 2}));
    EXPECT_FALSE(rectIntersectsRect({0, 0, 1, 1}, {0, 1.1, 2, 2}));
}

TEST(Maths, DistancesAreToTheOutline) {
    const engine::Bounds rect{0, 0, 30, 10};
    // Inside, the distance to the nearest edge counts. Beyond a corner it is the straight line to
    // it: 3 across and 4 down give 5.
    EXPECT_EQ(distanceToRect({15, 5}, rect), 5);
    EXPECT_EQ(distanceToRect({-2, 5}, rect), 2);
    EXPECT_EQ(distanceToRect({33, 14}, rect), 5);
    // A segment of no length has no direction to project on, so its single point is the answer.
    EXPECT_EQ(closestPointOnLineSegment({9, 9}, {1, 1}, {1, 1}), (Vec2{1, 1}));
    EXPECT_NEAR((rotateVector({1, 0}, std::numbers::pi / 2) - Vec2{0, 1}).length(), 0, 1e-12);
}

TEST(Maths, WeightedDrawFollowsItsWeightsAndGivesNothingOnlyWithoutAny) {
    engine::Random random(7);
    std::map<char, int> drawn;
    // Zero and negative weights are never drawn, even in first or last place. With 1 and 3 left, b
    // gets three quarters of 4000 draws, about 3000.
    const Distribution<char> mixed{{0, 'x'}, {1, 'a'}, {-5, 'x'}, {3, 'b'}, {0, 'x'}};
    for (int i = 0; i < 4000; ++i) ++drawn[drawNumberFromDistribution(mixed, random).value()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn['b'], 3000, 100);

    EXPECT_EQ(drawNumberFromDistribution(Distribution<char>{{0, 'x'}}, random), std::nullopt);
    // The sum of the two weights exceeds the range of double, and the draw must still land on an
    // entry with weight.
    const Distribution<char> overflowing{{1e308, 'a'}, {1e308, 'a'}, {0, 'x'}};
    EXPECT_EQ(drawNumberFromDistribution(overflowing, random), 'a');
}

TEST(Maths, RandomPointsLieOnTheirArc) {
    engine::Random random(7);
    for (int i = 0; i < 20; ++i) {
        const Vec2 p = drawPointOnElipsis(random, 4, 2, 0, std::numbers::pi / 2, std::numbers::pi / 2);
        // The half axes are 4 and 2, and the quarter turn puts the longer one along y. It also
        // moves the arc from the first quadrant to the one where x is negative.
        EXPECT_NEAR(p.y * p.y / 16 + p.x * p.x / 4, 1, 1e-9);
        EXPECT_TRUE(p.x <= 0 && p.y >= 0);
        EXPECT_NEAR(normalRandom(random, 10, 20), 15, 2.5);
    }
}

TEST(Maths, BitsCountFromOneAndPrimesFromZero) {
    EXPECT_EQ(bitMask({true, false, true, false}), 5u);
    // 5 is binary 101. Bit 2 becomes 1 by setting it, and also by comparing its 0 with false for
    // equality, so both give 7; clearing bit 3 gives 1, and flipping bit 1 gives 4.
    const std::vector changed{setBit(5, 2, true), andBit(5, 3, false), orBit(5, 1, false), xandBit(5, 2, false),
                              xorBit(5, 1, true)};
    EXPECT_THAT(changed, ElementsAre(7, 1, 5, 7, 4));
    EXPECT_THAT(bitRange(6, 2), ElementsAre(Pair(1, false), Pair(2, true)));
    EXPECT_THROW(bitRange(5, 3, 2), engine::Error);
    EXPECT_THROW(getBit(5, 65), engine::Error);
    // Indexed by number from zero, each entry is the next larger prime: 13 leads to 17, not to
    // itself.
    EXPECT_THAT((std::array{nextPrime[0], nextPrime[2], nextPrime[13], nextPrime[112]}), ElementsAre(2, 3, 17, 113));
}

TEST(Normalisers, RoundToTheLadder) {
    const struct {
        // The scale stretches the ladder: 151 at scale 10 falls between 150 and 160. A value
        // already on a step stays there both ways, and 5000 is held at the top, 1000.
        double value, scale, ceil, floor;
    } cases[] = {{0, 1, 1, 0},    {1.5, 1, 2, 1},      {20, 1, 20, 20},
                 {21, 1, 25, 20}, {151, 10, 160, 150}, {5000, 1, 1000, 1000}};
    for (const auto& [value, scale, ceil, floor] : cases) {
        EXPECT_EQ(WFScoreNormalizer::normalize(value, {scale}), ceil) << value;
        EXPECT_EQ(WFNormalizer::normalizeFloor(value, scale), floor) << value;
    }
    EXPECT_EQ(std::get<int>(WFScoreNormalizer::normalizePlayCount(19)), 19);
    EXPECT_EQ(std::get<std::string>(WFScoreNormalizer::normalizePlayCount(20)), "20+");
    // From 20 on the count becomes text naming the step below it, so 99 is shown as "50+".
    EXPECT_EQ(std::get<std::string>(WFScoreNormalizer::normalizePlayCount(99)), "50+");
}

TEST(BodyDescriptions, MirroringKeepsTheWindingAndMassIsSharedByArea) {
    using namespace WFGeometryAndPhysics;
    const Parts body{{.shape = {{0, 0}, {2, 0}, {0, 3}}, .density = 2}, {.radius = 2}};
    // Moving by 1 and mirroring gives (-1, 0), (-3, 0), (-1, 3), which runs the other way round,
    // so the vertices come back in reverse order. The radius is scaled by the size of -3, giving
    // 6.
    const Parts mirrored = scaleBodyDimensions(-1, 1, -3, translateBody(1, 0, body));
    EXPECT_THAT(mirrored[0].shape, ElementsAre(Vec2{-1, 3}, Vec2{-3, 0}, Vec2{-1, 0}));
    EXPECT_EQ(mirrored[1].radius, 6);
    // Mirroring on both axes is a half turn and keeps the winding, so here the order stays.
    EXPECT_EQ(scaleBodyDimensions(-1, -1, 1, body)[0].shape[1], (Vec2{-2, 0}));
    EXPECT_DOUBLE_EQ(getBodyArea(body), 3 + 4 * std::numbers::pi);

    const Parts heavy = setBodyMass(100, body);
    EXPECT_DOUBLE_EQ(getBodyMass(heavy), 100);
    // One factor is applied to all densities, so the ratio between the parts survives while area
    // times density adds up to 100. Without parts there is no area to spread the mass over, which
    // is an error.
    EXPECT_DOUBLE_EQ(heavy[0].density, 2 * heavy[1].density);
    EXPECT_THROW(setBodyMass(1, {}), engine::Error);
}

}  // namespace
}  // namespace wfkit
