/// One button for each state, of which only the current state's is shown: a toggle, a tab, a cell that can be locked.
/// It is anchored as one block, and changes state only when told to.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {

/// States by index, from 1.
class WFStateButton : public engine::Group {
public:
    /// An `initialState` that names no button shows the first.
    WFStateButton(engine::Runtime& runtime, std::vector<ButtonOptions> states, int initialState = 1);

    const std::vector<Button*>& buttons() const { return buttons_; }
    /// 0 when there are no states.
    int currentStateIndex() const { return currentStateIndex_; }
    /// Both null when there is no such button.
    Button* currentStateButton() const { return getButtonForIndex(currentStateIndex_); }
    Button* getButtonForIndex(int index) const;

    /// An index without a button changes nothing.
    void setStateIndex(int index);
    /// Both wrap around.
    void goToNextState();
    void goToPreviousState();

    /// The buttons call no callback from now on.
    void removeTouchListeners();

private:
    std::vector<Button*> buttons_;
    int currentStateIndex_ = 0;
};

/// States by key, usually a `bool` or an enumeration.
template <class State>
class StateButton : public WFStateButton {
public:
    /// One key for each state, in the same order.
    StateButton(engine::Runtime& runtime, std::vector<State> keys, std::vector<ButtonOptions> states)
        : WFStateButton(runtime, std::move(states)), keys_(std::move(keys)) {}

    /// Throws when there are no states.
    State currentState() const { return keys_.at(currentStateIndex() - 1); }
    /// An unknown state changes nothing.
    void setState(const State& state) { setStateIndex(indexOfState(state)); }
    Button* getButtonForState(const State& state) const { return getButtonForIndex(indexOfState(state)); }

private:
    int indexOfState(const State& state) const {
        return static_cast<int>(std::find(keys_.begin(), keys_.end(), state) - keys_.begin()) + 1;
    }

    std::vector<State> keys_;
};

}  // namespace wfkit
