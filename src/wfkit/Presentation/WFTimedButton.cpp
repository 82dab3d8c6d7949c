/*
 * Takes a button through an enabled and a disabled state, with the slide of a fill picture as the
 * clock. Entering the disabled state starts the slide, and its end sends the restore input back to
 * the machine. Leaving that state cancels the slide, so after an early restore no late completion
 * follows.
 */
#include "wfkit/Presentation/WFTimedButton.h"

#include "engine/Runtime.h"
#include "wfkit/Presentation/FillTravel.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

WFTimedButton::WFTimedButton(const Context& context, const TimedButtonParams& params)
    : Group(context.runtime),
      tweens_(context.improvedTransitions),
      button_(insert(context.style.newStateButton({params.enabledButtonParams, params.disabledButtonParams}))),
      fillGroup_(add<Group>()),
      fillImage_(fillGroup_.insert(
          context.style.requireImage(params.fillImage, "ERROR : WFTimedButton : new - Cant find fill image"))),
      initial_(params.fillInitialOffset - fillTravel(fillImage_.boundsInParent().size(), params.orientation)),
      final_(params.fillFinalOffset),
      delayTime_(params.delayTime),
      machine_({.initialState = State::kStateEnabled,
                .states = {{.state = State::kStateEnabled,
                            .onEnter = [this] { showState(); },
                            .transitionTable = {{Input::kInputDelay, State::kStateDisabled}}},
                           {.state = State::kStateDisabled,
                            .onEnter = [this] { showState(); },
                            .onExit = [this] { stop(); },
                            .transitionTable = {{Input::kInputRestore, State::kStateEnabled}}}}}) {
    fillGroup_.setMask(engine::Mask{runtime().textures().load(params.fillMask)});
    fillGroup_.setPosition(params.fillOffset);
    // Comes after the mask and the position are set, since `showState` works on the finished
    // button and fill.
    machine_.resetState();
}

void WFTimedButton::showState() {
    button_.setStateIndex(static_cast<int>(state()));
    fillGroup_.isVisible = state() == State::kStateDisabled;
    // Goes through the machine rather than setting the look directly, so that the exit handler
    // runs too.
    if (fillGroup_.isVisible) makeDelayAnimation([this] { restore(); });
}

void WFTimedButton::makeDelayAnimation(std::function<void()> onComplete) {
    // An earlier slide may have ended or been stopped anywhere on its way.
    fillImage_.setPosition(initial_);
    startTransition(tweens_.to(
        fillImage_, {.x = final_.x, .y = final_.y, .time = delayTime_, .onComplete = std::move(onComplete)}));
}

}  // namespace wfkit
