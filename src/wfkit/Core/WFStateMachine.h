/// A table-driven state machine, held as a member:
///
///     machine_({.initialState = kRaw,
///               .states = {{.state = kRaw, .onEnter = [this] { sizzle(); }, .transitionTable = {{kCook, kDone}}},
///                          {.state = kDone}}})
///
/// A transition runs `onExit`, `onTransition`, the change of state, `onEnter`, all with the same parameters. An input
/// that the state does not list is ignored; one that arrives during a transition waits its turn. A hook may destroy
/// the machine, which ends what it was doing.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace wfkit {

template <class State, class Input, class... Params>
class WFStateMachine {
public:
    using Hook = std::function<void(const Params&...)>;
    using TransitionHook = std::function<void(const Params&..., State from, State to)>;

    struct Transition {
        Input input;
        State state;
        TransitionHook onTransition;
    };
    struct StateDescription {
        State state;
        Hook onEnter;
        Hook onExit;
        std::vector<Transition> transitionTable;
    };
    struct Description {
        State initialState;
        std::tuple<Params...> initialParameters;
        std::vector<StateDescription> states;
    };

    /// Starts in the initial state without running its `onEnter`.
    explicit WFStateMachine(Description description) : description_(std::move(description)) {
        loadState(description_.initialState);
    }
    WFStateMachine(const WFStateMachine&) = delete;
    WFStateMachine& operator=(const WFStateMachine&) = delete;
    ~WFStateMachine() { *alive_ = false; }

    State state() const { return current_->state; }
    bool machineIsOnTransition() const { return !queue_.empty(); }

    void transitionWithInput(Input input, const Params&... params) {
        const bool busy = machineIsOnTransition();
        queue_.emplace_back(input, params...);
        if (busy) return;
        const std::shared_ptr<const bool> alive = alive_;
        try {
            for (std::size_t next = 0; next < queue_.size(); ++next) {
                const auto pending = queue_[next];  // A copy: the hooks may grow the queue.
                std::apply([this](const auto&... parts) { process(parts...); }, pending);
                if (!*alive) return;
            }
        } catch (...) {
            if (*alive) queue_.clear();
            throw;
        }
        queue_.clear();
    }

    /// Moves at once, whatever the table says. Inputs given by its hooks are not queued.
    void setState(State target, const TransitionHook& onTransition, const Params&... params) {
        const std::shared_ptr<const bool> alive = alive_;
        const State from = state();
        exitState(params...);
        if (onTransition && *alive) onTransition(params..., from, target);
        if (!*alive) return;
        loadState(target);
        enterState(params...);
    }

    void resetState() {
        std::apply([this](const Params&... params) { setState(description_.initialState, {}, params...); },
                   description_.initialParameters);
    }
    void resetState(const Params&... params) requires(sizeof...(Params) > 0) {
        setState(description_.initialState, {}, params...);
    }

    /// Makes a state current without running hooks.
    void loadState(State target) {
        for (const StateDescription& candidate : description_.states) {
            if (candidate.state == target) {
                current_ = &candidate;
                return;
            }
        }
        throw engine::Error("ERROR : WFUtil :  loadMachineState - Attempt to transition to nil state.");
    }

    void enterState(const Params&... params) {
        if (current_->onEnter) current_->onEnter(params...);
    }
    void exitState(const Params&... params) {
        if (current_->onExit) current_->onExit(params...);
    }

private:
    void process(Input input, const Params&... params) {
        for (const Transition& transition : current_->transitionTable) {
            if (transition.input == input) return setState(transition.state, transition.onTransition, params...);
        }
    }

    const Description description_;
    const StateDescription* current_ = nullptr;
    /// The input being processed and those behind it.
    std::vector<std::tuple<Input, Params...>> queue_;
    /// Cleared by the destructor, for the hooks' callers to see.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wfkit
