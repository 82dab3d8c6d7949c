/// A button that can be put out of use for a fixed time. Meanwhile it shows its disabled look under a fill that slides
/// across a mask. The owner pauses, resumes and stops it.
#pragma once

#include <functional>
#include <string>

#include "wfkit/Context.h"
#include "wfkit/Core/WFStateMachine.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Presentation/StyleParams.h"
#include "wfkit/Presentation/WFStateButton.h"

namespace wfkit {

struct TimedButtonParams {
    ButtonParams enabledButtonParams, disabledButtonParams;
    ImageSource fillImage;
    /// An image file.
    std::string fillMask;
    /// The fill starts one picture's size back from this point, against the orientation.
    engine::Vec2 fillInitialOffset{0, -50};
    engine::Vec2 fillFinalOffset{0, -50};
    /// Of the fill together with its mask.
    engine::Vec2 fillOffset;
    engine::Millis delayTime = 1000ms;
    engine::Vec2 orientation{0, -1};
};

class WFTimedButton : public engine::Group, public ImprovedTransitionControls {
public:
    /// Also the indices of the two looks.
    enum class State { kStateEnabled = 1, kStateDisabled = 2 };

    WFTimedButton(const Context& context, const TimedButtonParams& params);

    /// Does nothing while the button is disabled already.
    void delay() { machine_.transitionWithInput(Input::kInputDelay); }
    /// Ends the delay now.
    void restore() { machine_.transitionWithInput(Input::kInputRestore); }
    State state() const { return machine_.state(); }

    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// The button then stays disabled until it is restored.
    void stop() { cancelAllTransitions(); }
    /// Slides the fill from its start to its end, without a change of state.
    void makeDelayAnimation(std::function<void()> onComplete);

    WFStateButton& button() const { return button_; }
    const DisplayObject& fillImage() const { return fillImage_; }

private:
    enum class Input { kInputDelay, kInputRestore };

    void showState();

    WFTransitionImproved& tweens_;
    WFStateButton& button_;
    Group& fillGroup_;
    DisplayObject& fillImage_;
    engine::Vec2 initial_, final_;
    engine::Millis delayTime_;
    WFStateMachine<State, Input> machine_;
};

}  // namespace wfkit
