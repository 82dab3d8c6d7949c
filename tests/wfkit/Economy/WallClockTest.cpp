/*
 * Checks clocks, alarms and refilling trials that follow the device's wall time and must come
 * through a closed game. For clocks and alarms, WallClockTest builds the object on first use, logs
 * what it announces in heard_, and closes the game by destroying the object before killing the
 * run. Time moves either by advance, which also runs timers, or by changing epochSeconds directly.
 * Trials live in a value-returned manager and are brought up to date by check().
 */
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/wfkit/LibraryTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Economy/WFRealWorldAlarms.h"
#include "wfkit/Economy/WFRealWorldClocks.h"
#include "wfkit/Economy/WFTrialsManager.h"

namespace wfkit {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

/// A game object that is built again after a crash, and a log of what it announces.
template <class Object>
class WallClockTest : public support::LibraryTest {
protected:
    // Building on demand lets a test go on after destroy or closeFor, since the next call makes a
    // new object from what was saved. It also delays the virtual create until the derived fixture
    // exists; a call from the base constructor could not reach it.
    Object& object() {
        if (!object_) object_ = create();
        return *object_;
    }
    Object& started() {
        object().gameObject_start();
        return object();
    }
    void destroy() { object_.reset(); }
    void closeFor(double seconds) {
        // The object was built from the context, so it must go before kill ends the run it belongs
        // to.
        destroy();
        kill();
        device.epochSeconds += seconds;
    }
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    std::vector<std::string> heard_;

private:
    virtual std::unique_ptr<Object> create() = 0;

    std::unique_ptr<Object> object_;
};

class Clocks : public WallClockTest<WFRealWorldClocks> {
protected:
    // value() throws if the clock is missing, so a lost clock fails the test here.
    ClockValues valuesOf(std::string_view key) { return object().getValuesOf(object().getClock(key).value()); }

private:
    std::unique_ptr<WFRealWorldClocks> create() override {
        auto clocks = std::make_unique<WFRealWorldClocks>(
            context(), context().tableToDisk,
            RealWorldClocksConfig{.tickDelay = 100ms, .notificationsPrefix = {"kClocks"}});
        context().notifications.registerListener(
            ClockNotification{"kClocks"}, *clocks,
            [this](const Clock&, std::string_view key) { heard_.emplace_back(key); });
        return clocks;
    }
};

TEST_F(Clocks, RunOnWhileTheGameIsClosedAndStayAfterTheirEnd) {
    started().setClock("grill", 1h);
    closeFor(900);
    started();
    // 900 of 3600 seconds have passed, with the game closed.
    EXPECT_EQ(valuesOf("grill").elapsedFraction, 0.25);
    EXPECT_EQ(valuesOf("grill").secondsLeft(), 2700);

    closeFor(9000);
    started();
    // In all 9900 seconds have passed, 2.75 times the length, so the raw fraction needs clamping.
    // Setting the device back by 20000 puts now before the clock's start, and the clamp gives 0.
    EXPECT_EQ(WFRealWorldClocks::clampElapsedFraction(valuesOf("grill").elapsedFraction), 1);
    device.epochSeconds -= 20000;
    EXPECT_EQ(WFRealWorldClocks::clampElapsedFraction(valuesOf("grill").elapsedFraction), 0);
}

TEST_F(Clocks, AreAnnouncedAtStartAndAtEachTickUntilRemoved) {
    started().setClock("grill", 1h);
    object().setClock("tray", 1h);
    closeFor(0);
    // Drops the announcements made by setting the clocks, so the next check sees just those of the
    // start.
    heard();
    started();
    EXPECT_THAT(heard(), ElementsAre("grill", "tray"));

    object().clearClock("tray");
    // 250ms hold two ticks of 100ms, and each tick announces the one clock left.
    advance(250ms);
    EXPECT_THAT(heard(), ElementsAre("grill", "grill"));

    object().gameObject_pause();
    advance(1s);
    object().gameObject_resume();
    object().clearAllClocks();
    advance(1s);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Clocks, APausedClockKeepsItsTimeLeft) {
    started().setClock("grill", 100s);
    device.epochSeconds += 40;
    object().pauseClock("grill");
    closeFor(500);
    // Pausing again after 500 closed seconds must change nothing: 40 of 100 seconds stay used, and
    // the end is infinitely far.
    started().pauseClock("grill");
    EXPECT_EQ(valuesOf("grill").elapsedFraction, 0.4);
    EXPECT_TRUE(std::isinf(valuesOf("grill").endTime));

    object().resumeClock("grill");
    device.epochSeconds += 10;
    // Resuming a running clock changes nothing either, leaving 100 - 40 - 10 = 50 seconds.
    object().resumeClock("grill");
    EXPECT_EQ(valuesOf("grill").secondsLeft(), 50);
}

TEST_F(Clocks, OneOfZeroLengthIsComplete) {
    started().setClock("grill", 0ms);
    // Dividing elapsed time by a length of zero gives no usable fraction, so such a clock counts
    // as finished.
    EXPECT_EQ(valuesOf("grill").elapsedFraction, 1);
}

TEST_F(Clocks, ChangingAStoppedObjectKeepsTheSavedClocks) {
    started().setClock("grill", 1h);
    object().setClock("tray", 1h);
    object().gameObject_stop();
    // A stopped object shows no clocks, yet removing tray and adding fryer while it is not running
    // must work on the saved set instead of replacing it.
    EXPECT_FALSE(object().getClock("grill"));
    object().clearClock("tray");
    closeFor(0);
    object().setClock("fryer", 1h);
    EXPECT_THAT(started().getAllClocks(), ElementsAre(Key("fryer"), Key("grill")));
}

TEST_F(Clocks, AListenerThatStopsTheObjectLosesNoClock) {
    started().setClock("grill", 1h);
    const auto stopping = context().notifications.registerListener(ClockNotification{"kClocks"}, {"tray"},
                                                                   [this] { object().gameObject_stop(); });
    // The stop happens inside this call, while tray is being announced. Both clocks must still
    // reach the file.
    object().setClock("tray", 1h);
    EXPECT_THAT(support::SavedFiles(device).row("wfrealworldclocks.json").value(),
                AllOf(HasSubstr("grill"), HasSubstr("tray")));
}

TEST_F(Clocks, AListenerMayDestroyTheirObject) {
    // As one is set, and at a tick.
    const std::function<void()> acts[] = {[&] { object().setClock("fryer", 1h); }, [&] { advance(250ms); }};
    for (const auto& act : acts) {
        started().setClock("grill", 1h);
        object().setClock("tray", 1h);
        int posted = 0;
        // Registered after both clocks are set, so just the announcements caused by the act are
        // counted. At a tick more than one clock is due to be announced, but posting ends with the
        // object.
        const auto listening = context().notifications.registerListener(ClockNotification{"kClocks"}, [&] {
            ++posted;
            destroy();
        });
        act();
        EXPECT_EQ(posted, 1) << "case " << &act - acts;
    }
}

TEST_F(Clocks, ASavedRecordThatIsNoClockIsPassedOver) {
    started().setClock("grill", 1h);
    closeFor(0);
    heard();
    // a is no record and b has an end that is no number. c is sound and is announced although its
    // end is long past.
    support::SavedFiles(device).setRow("wfrealworldclocks.json",
                                       R"({"a":3,"b":{"endTime":"x"},"c":{"startTime":1,"endTime":2}})");
    EXPECT_THAT(started().getAllClocks(), ElementsAre(Key("c")));
    EXPECT_THAT(heard(), ElementsAre("c"));
}

class Alarms : public WallClockTest<WFRealWorldAlarms> {
private:
    std::unique_ptr<WFRealWorldAlarms> create() override {
        auto alarms = std::make_unique<WFRealWorldAlarms>(context(), context().tableToDisk);
        for (const char* name : {"a", "b"}) {
            // The log shows the time handed over with the alarm, in seconds since the first
            // launch. firstLaunch_ is not renewed by closeFor, so times before and after a restart
            // compare directly.
            context().notifications.registerListener(AlarmNotification{name}, *alarms, [this, name](double time) {
                heard_.push_back(fmt::format("{}@{:.0f}", name, time - firstLaunch_));
            });
        }
        return alarms;
    }

    double firstLaunch_ = device.epochSeconds;
};

TEST_F(Alarms, ArePostedOnceInOrderOfTimeAndThenOfAdding) {
    started().newAlarm({"a"}, 3s);
    object().newAlarm({"b", "phase"}, 1s);
    object().newAlarm({"a"}, 1s);
    advance(900ms);
    EXPECT_THAT(heard(), IsEmpty());
    advance(200ms);
    // Both fall due at 1s, so the order of adding decides. The listener for "b" also hears the
    // longer name {"b", "phase"}.
    EXPECT_THAT(heard(), ElementsAre("b@1", "a@1"));

    // Cleaning removes the past alarm of a and leaves the one at 3s. Posted alarms stay in the
    // schedule, so b@1 and a@3 make two at the end.
    object().cleanAlarmsOf({"a"});
    advance(5s);
    EXPECT_THAT(heard(), ElementsAre("a@3"));
    EXPECT_EQ(object().schedule().size(), 2u);
}

TEST_F(Alarms, AListenerMayDestroyTheirObject) {
    started();
    for (const auto delay : {1s, 1s, 2s}) object().newAlarm({"c"}, delay);
    int posted = 0;
    const auto listening = context().notifications.registerListener(AlarmNotification{"c"}, [&](double) {
        ++posted;
        destroy();
    });
    advance(3s);
    // The two alarms of the same moment are both posted although the first one destroys the
    // object. The one at 2s is lost with its timer.
    EXPECT_EQ(posted, 2);
}

TEST_F(Alarms, ACancelledOneIsNotPosted) {
    started().newAlarm({"a"}, 1s);
    object().cancelAllAlarmsOf({"a"});
    EXPECT_FALSE(object().hasTimer("kAlarm"));
    object().newAlarm({"b"}, 1s);
    object().cancelAllAlarms();
    advance(2s);
    closeFor(0);
    // The schedule is empty after reopening too, so cancelling must also be saved.
    EXPECT_THAT(started().schedule(), IsEmpty());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Alarms, ThoseMissedWhileClosedArePostedOnlyOnRequest) {
    started().newAlarm({"a", "phase"}, 1s);
    object().newAlarm({"b"}, 2s);
    object().newAlarm({"a", "phase"}, 11s);
    closeFor(10);
    // Of the two alarms missed, just the requested name is posted. The one at 11s shares that name
    // but is still ahead, and comes by itself later.
    started().notifyPastAlarmsOf({"a", "phase"});
    EXPECT_THAT(heard(), ElementsAre("a@1"));
    advance(2s);
    EXPECT_THAT(heard(), ElementsAre("a@11"));
}

TEST_F(Alarms, OneThatFallsInAPauseIsPostedAfterItEvenIfTheScheduleChanged) {
    started().newAlarm({"a"}, 1s);
    object().gameObject_pause();
    advance(2s);
    // Adding an alarm during the pause must not set the timer going, or the overdue a would be
    // posted here. After the resume it still carries its due time, 1, not the moment of posting.
    object().newAlarm({"b"}, 60s);
    advance(1s);
    EXPECT_THAT(heard(), IsEmpty());
    object().gameObject_resume();
    advance(100ms);
    EXPECT_THAT(heard(), ElementsAre("a@1"));
}

TEST_F(Alarms, WaitAgainWhenTheClockWasSetBack) {
    started().newAlarm({"a"}, 1s);
    // With the clock two seconds back the alarm is three seconds away: silent at 2.9, posted by
    // 3.1.
    device.epochSeconds -= 2;
    advance(2900ms);
    EXPECT_THAT(heard(), IsEmpty());
    advance(200ms);
    EXPECT_THAT(heard(), ElementsAre("a@1"));
}

TEST_F(Alarms, ChangingAStoppedObjectKeepsTheSavedAlarms) {
    started().newAlarm({"a"}, 5s);
    closeFor(0);
    // Saving before the start must not overwrite the stored alarm with an empty schedule. The new
    // alarm joins it but is not posted while the object is not running.
    object().save();
    object().newAlarm({"b"}, 1s);
    advance(2s);
    EXPECT_THAT(heard(), IsEmpty());
    closeFor(0);
    EXPECT_EQ(started().schedule().size(), 2u);
}

class Trials : public support::LibraryTest {
protected:
    WFTrialsManager manager(TrialsParams params = {}) {
        params.trialsCredit = "lives";
        WFTrialsManager trials(runtime(), context().settings, context().credits, params);
        trials.init();
        return trials;
    }
    double balanceAfter(WFTrialsManager& trials, double seconds) {
        device.epochSeconds += seconds;
        trials.check();
        return trials.getCurrentTrials();
    }
};

TEST_F(Trials, WholePeriodsCountUpToTheBoundAndTheRestIsDropped) {
    WFTrialsManager trials = manager({.maxTrials = 5});
    EXPECT_EQ(balanceAfter(trials, 9), 0);
    EXPECT_EQ(trials.timeToUpdate(), 1);
    EXPECT_EQ(balanceAfter(trials, 1), 1);
    // 29 seconds hold two whole periods of 10. The remaining 9 are dropped, so 9 more seconds add
    // nothing, though 18 would have made another period.
    EXPECT_EQ(balanceAfter(trials, 29), 3);
    EXPECT_EQ(balanceAfter(trials, 9), 3);
    EXPECT_EQ(balanceAfter(trials, 500), 5);
}

TEST_F(Trials, ThePeriodRunsThroughARestart) {
    manager();
    kill();
    device.epochSeconds += 7;
    WFTrialsManager trials = manager();
    // The 7 seconds before the restart and the 3 after it make one period, so its start must have
    // been saved by the first manager.
    EXPECT_EQ(balanceAfter(trials, 3), 1);
}

TEST_F(Trials, TheRuleAtTheBoundDecidesAboutTimeAndSurplus) {
    for (const AtBound rule : {AtBound::kRestartPeriod, AtBound::kKeepCounting}) {
        const bool restarts = rule == AtBound::kRestartPeriod;
        // Separate keys keep the second manager from picking up the period saved by the first.
        // Both share the credit, which is why the balance is set anew in each round.
        WFTrialsManager trials = manager({.key = restarts ? "a" : "b", .maxTrials = 3, .atBound = rule});
        context().credits.setCredits("lives", 7);
        EXPECT_EQ(balanceAfter(trials, 6), 7);
        // The balance of 7 is above the bound of 3. One rule starts the period over and leaves a
        // full 10 seconds; the other counts the 6 gone by and leaves 4. On update the first cuts
        // the surplus to 3 and the second keeps it.
        EXPECT_EQ(trials.timeToUpdate(), restarts ? 10 : 4);
        trials.update();
        EXPECT_EQ(trials.getCurrentTrials(), restarts ? 3 : 7);
    }
}

TEST_F(Trials, DrainingStopsAtTheLowerBound) {
    WFTrialsManager trials = manager({.trialsForUpdate = -2, .maxTrials = 10});
    trials.addCurrentTrials(5);
    // The time is worked out in proportion, not in whole periods: 5 trials at 2 per 10 seconds
    // take 25. A draining balance cannot reach the maximum, hence infinity, and a target below the
    // lower bound gives 0.
    EXPECT_EQ(trials.timeToMinTrials(), 25);
    EXPECT_TRUE(std::isinf(trials.timeToMaxTrials()));
    EXPECT_EQ(balanceAfter(trials, 100), 0);
    EXPECT_EQ(trials.timeToTrials(-4), 0);
}

TEST_F(Trials, AClockSetBackGivesNothingUntilItIsMended) {
    WFTrialsManager trials = manager();
    EXPECT_EQ(balanceAfter(trials, -100), 0);
    EXPECT_EQ(trials.checkForNegativeTime().difference, -100);
    // Ten seconds on, the clock is still 90 behind the saved start, so nothing is earned. Mending
    // moves the start to the present, and the next ten seconds count as a full period.
    EXPECT_EQ(balanceAfter(trials, 10), 0);
    EXPECT_TRUE(trials.checkForNegativeTime(/*shouldFix=*/true).isNegative);
    EXPECT_EQ(balanceAfter(trials, 10), 1);
}

}  // namespace
}  // namespace wfkit
