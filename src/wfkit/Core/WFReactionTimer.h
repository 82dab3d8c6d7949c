/// Measures how quickly a player reacts to a cue, leaving out paused time. It announces its start, the cue and its stop
/// on the global dispatcher. An operation that does not fit the state is ignored.
#pragma once

#include "engine/core/EventDispatcher.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFStateMachine.h"
#include "wfkit/Core/WFTimer.h"

namespace wfkit {

class WFReactionTimer;

struct ReactionTimerEvent {
    enum class Phase { kStart, kGoal, kStop };
    Phase phase = Phase::kStart;
    WFReactionTimer* target = nullptr;
    engine::Millis startTime{};
    engine::Millis stopTime{};
    engine::Millis reactionTime{};
};
inline constexpr engine::Event<ReactionTimerEvent> kReactionTimerEvent{"reactionTimer"};

struct ReactionTimerParams {
    /// From the start to the cue.
    engine::Millis timegoal = 0ms;
    /// From the cue until it stops by itself.
    engine::Millis timeout = 5000ms;
};

enum class ReactionTimerState {
    kReactionTimerStateStoped,
    kReactionTimerStateStarted,
    kReactionTimerStateGoal,
    kReactionTimerStateStartedPaused,
    kReactionTimerStateGoalPaused,
};

class WFReactionTimer : public TimerControls {
public:
    explicit WFReactionTimer(const CoreContext& context, const ReactionTimerParams& params = {});

    void start() { machine_.transitionWithInput(Input::kStart); }
    void strikeGoal() { machine_.transitionWithInput(Input::kStrikeGoal); }
    void stop() { machine_.transitionWithInput(Input::kStop); }
    void pause() { machine_.transitionWithInput(Input::kPause); }
    void resume() { machine_.transitionWithInput(Input::kResume); }
    /// Announces nothing.
    void reset() { machine_.transitionWithInput(Input::kReset); }

    ReactionTimerState state() const { return machine_.state(); }
    /// Negative when the player was early.
    engine::Millis reactionTime() const { return times_.reactionTime; }

private:
    enum class Input { kStart, kStrikeGoal, kStop, kPause, kResume, kReset };
    using Machine = WFStateMachine<ReactionTimerState, Input>;
    struct Times {
        engine::Millis startTime{}, stopTime{}, reactionTime{}, pausedTime{}, pauseStartTime{};
    };

    Machine::Description describeMachine();
    void runStart();
    void runGoal();
    void runStop();
    void runPause();
    void runResume();
    void runReset();
    void announce(ReactionTimerEvent::Phase phase);

    engine::Runtime& runtime_;
    ReactionTimerParams params_;
    Times times_;
    Machine machine_;
};

}  // namespace wfkit
