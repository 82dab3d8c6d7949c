/*
 * Steps a simulated clock and checks when timers and tweens act on one shared box. note() makes
 * callbacks that append a text to notes, so a test can compare their order. Many tests stop one
 * step short of the due time and then take that step, which pins the moment exactly. The last test
 * needs no clock and checks the easing curves alone.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/motion/Timers.h"
#include "engine/motion/Tweens.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Motion : public support::EngineTest {
protected:
    auto note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Timers& timers = runtime().timers();
    Tweens& tweens = runtime().tweens();
    Rect& box = stage().add<Rect>(Size{10, 20});
    std::vector<std::string> notes;
};

TEST_F(Motion, TimersOfOneStepFireEarliestThenOldestAndOneStartedThereWaits) {
    timers.start(box, 10ms, note("late"));
    timers.start(box, 5ms, [&] {
        notes.emplace_back("early");
        // Although due at once, it waits for the next step; otherwise a callback that restarts
        // itself could keep one step going forever.
        timers.start(box, 0ms, note("nested"));
    });
    timers.start(box, 10ms, note("younger"));
    step();
    EXPECT_THAT(notes, ElementsAre("early", "late", "younger"));
    step();
    EXPECT_EQ(notes.back(), "nested");
    EXPECT_EQ(timers.activeCount(), 0);
}

TEST_F(Motion, RepeatingTimersCountTheirCallsAndDoNotDrift) {
    int endless = 0;
    int limited = 0;
    timers.start(
        box, 70ms, [&] { ++endless; }, Timers::kEndless);
    timers.start(
        box, 70ms, [&] { ++limited; }, 3);
    // 70 seconds hold exactly 1000 intervals of 70 ms, so one step less must give 999. Counting
    // each interval from the step that fired the last would let rounding to whole steps add up.
    step(70 * kStepsPerSecond - 1);
    EXPECT_EQ(endless, 999);
    step();
    EXPECT_EQ(endless, 1000);
    EXPECT_EQ(limited, 3);
}

TEST_F(Motion, PausedTimerKeepsItsRemainingTime) {
    const Timer timer = timers.start(box, 1s, note("fired"));
    advance(400ms);
    timer.pause();
    // 400 ms have passed and 600 ms remain, however long the pause. The second pause() must not
    // change that.
    advance(5s);
    timer.pause();
    timer.resume();
    advance(600ms - kStep);
    EXPECT_TRUE(notes.empty());
    step();
    EXPECT_THAT(notes, ElementsAre("fired"));
    EXPECT_FALSE(timer.isActive());
}

// Both are due in the same step, and the older one runs first. So whether a timer is still active
// has to be checked right before it fires, not when the due ones are gathered.
TEST_F(Motion, DueTimerThatAnEarlierOneCancelsDoesNotFire) {
    Timer second;
    timers.start(box, 0ms, [&] { second.cancel(); });
    second = timers.start(box, 0ms, note("second"));
    step();
    EXPECT_TRUE(notes.empty());
}

TEST_F(Motion, TweenReadsItsStartAfterTheDelayAndEndsExactly) {
    tweens.to(box, {.x = 0.3,
                    .width = 30,
                    .time = 200ms,
                    .delay = 100ms,
                    .onStart = note("start"),
                    .onComplete = note("complete")});
    advance(100ms - kStep);
    EXPECT_TRUE(notes.empty());
    // Moved during the delay, the box starts from 100.3, not 0. Half of the 200 ms later it is at
    // 50.3, and the width halfway from 10 to 30.
    box.x = 100.3;
    advance(100ms + kStep);
    EXPECT_NEAR(box.x, 50.3, 1e-6);
    EXPECT_NEAR(box.width(), 20, 1e-6);
    advance(100ms);
    // Compared exactly: the end value has to be set as given, since adding up start and distance
    // could miss 0.3 by a rounding error.
    EXPECT_EQ(box.x, 0.3);
    EXPECT_THAT(notes, ElementsAre("start", "complete"));
}

TEST_F(Motion, TweenPausesInItsDelayToo) {
    const Tween tween = tweens.to(box, {.x = 10, .time = 0ms, .delay = 100ms});
    advance(50ms);
    tween.pause();
    advance(1s);
    tween.resume();
    advance(50ms - kStep);
    // 50 ms of the delay were left when it paused, so one step before they are over nothing has
    // moved.
    EXPECT_EQ(box.x, 0);
    step();
    EXPECT_EQ(box.x, 10);
}

TEST_F(Motion, InstantTweenStartedByATimerEndsOnTheNextStep) {
    timers.start(box, 0ms, [&] { tweens.to(box, {.x = 10, .time = 0ms}); });
    step();
    EXPECT_EQ(box.x, 0);
    step();
    EXPECT_EQ(box.x, 10);
}

TEST_F(Motion, CancelCallsBackOnceAndNeverAfterTheEnd) {
    Tween cancelled;
    cancelled = tweens.to(box, {.x = 100, .time = 200ms, .onComplete = note("wrong"), .onCancel = [&] {
                                    notes.emplace_back("cancel");
                                    // Cancelling again from inside its own callback must not call
                                    // it a second time.
                                    cancelled.cancel();
                                }});
    Tween finished;
    finished =
        tweens.to(box, {.y = 1, .time = 50ms, .onComplete = [&] { finished.cancel(); }, .onCancel = note("wrong")});
    advance(100ms);
    tweens.cancelAllOf(box);
    EXPECT_THAT(notes, ElementsAre("cancel"));
    advance(1s);
    // Cancelled after 100 of 200 ms, the box stays halfway and does not jump back or to the end.
    EXPECT_NEAR(box.x, 50, 1e-6);
    EXPECT_THAT(notes, ElementsAre("cancel"));
}

TEST_F(Motion, IterationsRestartFromTheStartValuesWithDeltaAndFrom) {
    box.setPosition({5, 7});
    tweens.to(box, {.x = 10,
                    .time = 100ms,
                    .iterations = 3,
                    .delta = true,
                    .onRepeat = note("repeat"),
                    .onComplete = note("complete")});
    tweens.from(box, {.y = 100, .time = 300ms});
    // from() puts the box at 100 at once, and the tween leads back to the 7 it had before.
    EXPECT_EQ(box.y, 100);
    advance(150ms);
    // With delta, x goes from 5 to 15 in each round. Halfway through the second it is 10 again;
    // rounds that added up would give 20.
    EXPECT_NEAR(box.x, 10, 1e-6);
    advance(150ms);
    EXPECT_EQ(box.position(), (Vec2{15, 7}));
    EXPECT_THAT(notes, ElementsAre("repeat", "repeat", "complete"));
}

TEST_F(Motion, TweenEndsSilentlyWithWhatItIsTiedTo) {
    auto owner = std::make_unique<Trackable>();
    // The end of the owner is not a cancel, so neither callback runs.
    tweens.to(box, {.x = 10, .onComplete = note("complete"), .onCancel = note("cancel")}).tieTo(*owner);
    owner.reset();
    advance(1s);
    EXPECT_EQ(box.x, 0);
    EXPECT_TRUE(notes.empty());
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndHasItsKnownShape) {
    // Values of the out curves at 0.25, to four digits; for Quad, 1 - 0.75² = 0.4375. An in curve
    // is its out curve turned around, so at 0.75 it must give 1 minus the same value.
    const std::pair<std::string, double> outAtAQuarter[] = {
        {"Quad", 0.4375}, {"Cubic", 0.5781}, {"Quart", 0.6836},   {"Quint", 0.7627}, {"Expo", 0.8232},
        {"Sine", 0.3827}, {"Circ", 0.6614},  {"Elastic", 0.9116}, {"Back", 0.8174},  {"Bounce", 0.4727}};
    for (const auto& [family, expected] : outAtAQuarter) {
        SCOPED_TRACE(family);
        EXPECT_NEAR(easing::named("out" + family)(0.25), expected, 1e-4);
        EXPECT_NEAR(easing::named("in" + family)(0.75), 1 - expected, 1e-4);
        EXPECT_NEAR(easing::named("inOut" + family)(0.5), 0.5, 1e-9);
        for (const std::string kind : {"in", "out", "inOut"}) {
            // Both ends must be exact: the plain Expo formula, 2^(10(t - 1)), gives about 0.001 at
            // 0 and would fail here.
            EXPECT_NEAR(easing::named(kind + family)(0), 0, 1e-9);
            EXPECT_NEAR(easing::named(kind + family)(1), 1, 1e-9);
        }
    }
    EXPECT_FALSE(easing::named("sideways"));
}

}  // namespace
}  // namespace engine
