/*
 * Drives a measurement through a table of states in which each accepted input runs one routine.
 * Starting arms a timer for the cue, and the cue arms one for the timeout; both feed their input
 * into the same machine as the public calls do. The routines share one set of times: a start
 * clears the paused time, each resume adds to it and a stop subtracts it.
 */
#include "wfkit/Core/WFReactionTimer.h"

#include "engine/Runtime.h"

namespace wfkit {

using Phase = ReactionTimerEvent::Phase;

WFReactionTimer::WFReactionTimer(const CoreContext& context, const ReactionTimerParams& params)
    : TimerControls(context.timer), runtime_(context.runtime), params_(params), machine_(describeMachine()) {}

// Each running state has its own paused state, so that a resume returns to the side of the cue it
// came from. While paused, only a resume or a reset is accepted, not a stop. A reset is accepted
// in every state.
WFReactionTimer::Machine::Description WFReactionTimer::describeMachine() {
    using enum ReactionTimerState;
    using enum Input;
    const auto on = [this](Input input, ReactionTimerState next, void (WFReactionTimer::*routine)()) {
        // The routine is bound to this object's address, so the timer must stay where it was
        // constructed.
        return Machine::Transition{input, next, [this, routine](auto...) { (this->*routine)(); }};
    };
    const auto toStop = on(kStop, kReactionTimerStateStoped, &WFReactionTimer::runStop);
    const auto toReset = on(kReset, kReactionTimerStateStoped, &WFReactionTimer::runReset);
    return {.initialState = kReactionTimerStateStoped,
            .states = {
                {.state = kReactionTimerStateStoped,
                 .transitionTable = {on(kStart, kReactionTimerStateStarted, &WFReactionTimer::runStart), toReset}},
                {.state = kReactionTimerStateStarted,
                 .transitionTable = {on(kStrikeGoal, kReactionTimerStateGoal, &WFReactionTimer::runGoal),
                                     on(kPause, kReactionTimerStateStartedPaused, &WFReactionTimer::runPause), toStop,
                                     toReset}},
                {.state = kReactionTimerStateGoal,
                 .transitionTable = {on(kPause, kReactionTimerStateGoalPaused, &WFReactionTimer::runPause), toStop,
                                     toReset}},
                {.state = kReactionTimerStateStartedPaused,
                 .transitionTable = {on(kResume, kReactionTimerStateStarted, &WFReactionTimer::runResume), toReset}},
                {.state = kReactionTimerStateGoalPaused,
                 .transitionTable = {on(kResume, kReactionTimerStateGoal, &WFReactionTimer::runResume), toReset}},
            }};
}

void WFReactionTimer::runStart() {
    times_.startTime = runtime_.now();
    // A stop leaves the paused time in place, so it has to be cleared before the next run.
    times_.pausedTime = {};
    startTimer(params_.timegoal, [this] { strikeGoal(); });
    announce(Phase::kStart);
}

void WFReactionTimer::runGoal() {
    // Armed first: the listeners may destroy this timer.
    startTimer(params_.timeout, [this] { stop(); });
    announce(Phase::kGoal);
}

void WFReactionTimer::runStop() {
    // Drops the pending cue or timeout, which would otherwise still fire after the stop.
    stopAllTimers();
    times_.stopTime = runtime_.now();
    // With a start at 1000, a cue after 2000 and 500 of pause, the cue falls at 3500. A stop at
    // 3800 gives 300, and one at 3400, before the cue, gives -100.
    times_.reactionTime = times_.stopTime - (times_.startTime + params_.timegoal + times_.pausedTime);
    announce(Phase::kStop);
}

void WFReactionTimer::runPause() {
    times_.pauseStartTime = runtime_.now();
    pauseAllTimers();
}

void WFReactionTimer::runResume() {
    // Pauses add up: one of 500 ms and a later one of 200 ms shift the expected cue by 700.
    times_.pausedTime += runtime_.now() - times_.pauseStartTime;
    resumeAllTimers();
}

void WFReactionTimer::runReset() {
    times_ = {};
    stopAllTimers();
}

// The stop and reaction times belong to the current run only in the stop phase, since a start does
// not clear them.
void WFReactionTimer::announce(Phase phase) {
    runtime_.events().dispatch(kReactionTimerEvent, {.phase = phase,
                                                     .target = this,
                                                     .startTime = times_.startTime,
                                                     .stopTime = times_.stopTime,
                                                     .reactionTime = times_.reactionTime});
}

}  // namespace wfkit
