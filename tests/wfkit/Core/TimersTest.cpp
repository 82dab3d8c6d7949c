/*
 * Drives timers, stopwatches and reaction timers through simulated time and compares when they
 * fired with exact milliseconds. Each test arms something, moves the clock with advance() or
 * step(), and pauses, resumes or cancels in between; callbacks append to a list that is compared
 * at the end. Expected times count from the start of the test, so they follow from adding up the
 * advances. Several cases let a callback stop or destroy the very object that is calling it.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFChronometer.h"
#include "wfkit/Core/WFReactionTimer.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timers : public support::CoreTest {
protected:
    WFTimer& timer() { return context().timer; }
    long now() { return std::lround(runtime().now().count()); }
    // Takes any arguments, so the same recorder fits plain callbacks, timer events and reaction
    // events.
    auto record() {
        return [this](auto&&...) { firings.push_back(now()); };
    }

    engine::Trackable owner;
    std::vector<long> firings;
};

TEST_F(Timers, CountSaysHowOftenItFiresAndOnEndFollowsTheLast) {
    // Counts below one fire once, except kEndless, which goes on until cancelled. In 550 ms a 100
    // ms timer fires five times, and cancelling it does not run onEnd, hence "12345" without
    // "end".
    const struct {
        int count;
        std::string expected;
    } cases[] = {{1, "1end"}, {3, "123end"}, {-2, "1end"}, {kEndless, "12345"}};
    for (const auto& [count, expected] : cases) {
        std::string calls;
        const auto handle =
            timer().newTimer(owner, 100ms, [&](const TimerEvent& event) { calls += std::to_string(event.count); },
                             count, {.name = "end", .onEnd = [&](const TimerEvent& event) { calls += event.name; }});
        advance(550ms);
        handle.cancel();
        EXPECT_EQ(calls, expected);
    }
    // With no callback the timer is not armed at all, so even its onEnd stays silent.
    timer().newTimer(owner, 0ms, {}, 1, {.onEnd = record()});
    step(2);
    EXPECT_THAT(firings, IsEmpty()) << "a timer without a callback calls nothing";
}

// Fires at 500 and is paused at 700 with 300 ms left. The second pause at 1000 must not recompute
// that rest; resumed at 2000, it fires at 2300, and the second resume at 2100 changes nothing. The
// last firing follows a full interval later, at 2800.
TEST_F(Timers, PauseKeepsTheTimeThatIsLeft) {
    const auto handle = timer().newTimer(owner, 500ms, record(), 3);
    advance(700ms);
    handle.pause();
    advance(300ms);
    handle.pause();
    advance(1s);
    handle.resume();
    advance(100ms);
    handle.resume();
    advance(5s);
    EXPECT_THAT(firings, ElementsAre(500, 2300, 2800));
}

TEST_F(Timers, SpeedFactorScalesDelaysAcrossAPause) {
    timer().speed = WFPausableTimer::FAST;
    timer().newTimer(owner, 1000ms, record());
    advance(250ms);
    timer().pauseAllTimers();
    advance(750ms);
    // The speed changes while the timer is paused. It resumes at 1000 and fires at 2000, so the
    // remaining delay is scaled by the factor in force on resuming, not by the one it was started
    // with.
    timer().speed = WFPausableTimer::SLOW;
    timer().resumeAllTimers();
    advance(2s);
    EXPECT_THAT(firings, ElementsAre(2000));
}

TEST_F(Timers, ResumedTimerThatItsCallbackPausesOrCancelsIsNotArmedAgain) {
    for (const auto operation : {&PausableTimer::pause, &PausableTimer::cancel}) {
        int fired = 0;
        // Declared before it is assigned because the callback captures it by reference and
        // operates on it while firing.
        PausableTimer handle;
        handle = timer().performWithDelay(
            owner, 500ms, [&] { ++fired, (handle.*operation)(); }, kEndless);
        // The early pause and resume put the timer on its path for a remaining delay: it fires at
        // 500 after 400 ms. If the callback then pauses or cancels it, the code that goes back to
        // the regular interval must not arm it again.
        advance(100ms);
        handle.pause();
        handle.resume();
        advance(3s);
        EXPECT_EQ(fired, 1);

        // Paused from its own callback, the timer has no rest to finish and waits the full 500 ms.
        // Resuming a cancelled one does nothing.
        handle.resume();
        advance(450ms);
        EXPECT_EQ(fired, 1) << "it waits a full interval";
        advance(50ms);
        EXPECT_EQ(fired, operation == &PausableTimer::pause ? 2 : 1);
    }
}

TEST_F(Timers, CancelAllSparesTheUnlistedButCancelAllTimersDoesNot) {
    timer().performWithDelay(owner, 100ms, record());
    // The final false keeps this timer off the list that cancelAll() goes through, so it fires at
    // 200; cancelAllTimers() at 300 ends it before 400.
    timer().performWithDelay(owner, 200ms, record(), kEndless, false);
    timer().cancelAll();
    advance(300ms);
    timer().cancelAllTimers();
    advance(1s);
    EXPECT_THAT(firings, ElementsAre(200));
}

TEST_F(Timers, NameStandsForOneTimerAndAnonymousOnesNeverCollide) {
    TimerControls controls(timer());
    controls.startTimer("cook", 500ms, [] { FAIL(); });
    controls.startTimer(1000ms, record());
    advance(100ms);
    controls.pauseAllTimers();
    // Reusing the name drops the paused first timer. The new one runs although its neighbours are
    // paused, so it fires at 100 + 500 = 600.
    controls.startTimer("cook", 500ms, record());
    controls.startTimer(2000ms, [] { FAIL(); });
    controls.stopTimer("");
    advance(900ms);
    // The nameless 1000 ms timer was paused at 100 with 900 ms left; resumed at 1000, it fires at
    // 1900. The 2000 ms one would be due at 2100 but is stopped at 2000.
    controls.resumeAllTimers();
    advance(1s);
    controls.pauseAllTimers();
    controls.stopAllTimers();
    controls.resumeAllTimers();
    advance(5s);
    EXPECT_THAT(firings, ElementsAre(600, 1900));
}

TEST_F(Timers, CallbackMayRestartItsOwnNameOrDestroyItsOwner) {
    auto controls = std::make_unique<TimerControls>(timer());
    // The zero delay fires on the first step, about 17 ms in, and restarts its own name while
    // still being called. The endless successor fires 100 ms later and destroys its owner, which
    // cancels it, so 117 is the only entry.
    controls->startTimer("step", 0ms, [&] {
        controls->startTimer(
            "step", 100ms, [&] { record()(), controls.reset(); }, kEndless);
    });
    advance(1s);
    EXPECT_THAT(firings, ElementsAre(117));
    EXPECT_EQ(timer().activeCount(), 0u);
}

// Turns each chronometer event into text: the time in milliseconds, with "up" in front when the
// limit was reached.
class Chronometer : public support::CoreTest {
protected:
    void SetUp() override {
        context().runtime.events().on(kChronometerEvent, owner, [this](const ChronometerEvent& event) {
            const bool isUp = event.phase == ChronometerEvent::Phase::kTimeUp;
            events.push_back((isUp ? "up " : "") + std::to_string(std::lround(event.time * 1000)));
        });
    }

    engine::Trackable owner;
    std::vector<std::string> events;
};

TEST_F(Chronometer, CountsFromItsCreationSkipsPausesAndRepeatsTimeUp) {
    // The sign of the tick is ignored. Time runs from construction, and the pause before start()
    // does not hold it back: started at 500, the first tick a second later reads 1500.
    WFChronometer clock(context(), {.tick = -1000ms, .maxTime = 3.5});
    clock.pause();
    advance(500ms);
    clock.start();
    advance(1250ms);
    clock.pause();
    advance(5s);
    // The pause at 1750 left 750 ms of the tick, so the next one reads 2500. The tick at 4500
    // reports the limit, 3500, again, while elapsedTime() is not capped and gives 4.5.
    clock.resume();
    advance(2750ms);
    clock.stop();
    clock.resume();
    advance(5s);
    EXPECT_THAT(events, ElementsAre("0", "1500", "1750", "2500", "up 3500", "up 3500"));
    EXPECT_EQ(clock.tickCount(), 4);
    EXPECT_NEAR(clock.elapsedTime(), 4.5, 1e-6);
}

TEST_F(Chronometer, CountsDownAndAListenerThatPausesItCountsNothingTwice) {
    WFChronometer clock(context(), {.countdown = true, .initialTime = 5, .minTime = 1, .maxTime = 8});
    // The listener pauses the clock from within the tick at 4000, and that pause reports 4000 once
    // more without taking off further time. Changes are clamped: 4 + 10 stops at 8, and 8 - 7
    // reaches the minimum, 1.
    const auto pauser = runtime().events().on(kChronometerEvent, [&] { clock.pause(); });
    clock.start();
    advance(3s);
    clock.increaseTime(10);
    clock.decreaseTime(7);
    clock.reset();
    EXPECT_THAT(events, ElementsAre("5000", "4000", "4000", "8000", "up 1000", "5000"));
}

TEST_F(Timers, ReactionIsMeasuredFromTheGoalWithoutPausedTime) {
    WFReactionTimer reaction(context(), {.timegoal = 800ms, .timeout = 2000ms});
    runtime().events().on(kReactionTimerEvent, owner, record());

    reaction.start();
    advance(600ms);
    // A second start while running is ignored; had it restarted the measurement, the result would
    // be -800 instead of 600 - 800 = -200.
    reaction.start();
    reaction.stop();
    EXPECT_NEAR(reaction.reactionTime().count(), -200, 0.01);

    reaction.start();
    advance(400ms);
    // Paused 400 ms into the wait for the goal, where stop() has no effect. Resumed at 1500, it
    // reaches the goal at 1900 and times out 2000 ms later, at 3900.
    reaction.pause();
    reaction.stop();
    advance(500ms);
    reaction.resume();
    advance(5s);
    EXPECT_NEAR(reaction.reactionTime().count(), 2000, 0.01);

    reaction.start();
    reaction.pause();
    // The reset drops the pending goal without an event, so 6500, the start, is the last entry.
    reaction.reset();
    advance(5s);
    EXPECT_EQ(reaction.state(), ReactionTimerState::kReactionTimerStateStoped);
    EXPECT_THAT(firings, ElementsAre(0, 600, 600, 1900, 3900, 6500));
}

TEST_F(Timers, ReactionTimerMayBeDestroyedByAListenerOfAnyPhase) {
    using enum ReactionTimerEvent::Phase;
    // For kStart the object is destroyed while its own start() is still running, so no member may
    // be touched after an event is sent.
    for (const auto phase : {kStart, kGoal, kStop}) {
        auto reaction = std::make_unique<WFReactionTimer>(context(), ReactionTimerParams{.timeout = 100ms});
        const auto listening = runtime().events().on(kReactionTimerEvent, [&](const ReactionTimerEvent& event) {
            if (event.phase == phase) reaction.reset();
        });
        reaction->start();
        advance(500ms);
        EXPECT_EQ(reaction, nullptr);
    }
}

}  // namespace
}  // namespace wfkit
