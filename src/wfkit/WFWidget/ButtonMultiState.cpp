/*
 * Swaps looks under a single touch core. `setState` takes the old look out, builds the new one and
 * copies its graphics and actions into the core's config, so the core itself, its size and a touch
 * in progress outlast the change.
 */
#include "wfkit/WFWidget/ButtonMultiState.h"

#include <fmt/core.h>

namespace wfkit {
namespace {

/// The look change, called with its own look in place of the button.
LookChange boundTo(ButtonLook& look, const LookChange& change) {
    // An empty change must stay empty: the core tests `pressing` and `releasing` for presence and
    // falls back to the outright look, which a wrapper around nothing would prevent.
    if (!change) return {};
    return [&look, change](engine::Group&, const engine::TouchEvent* event) { change(look, event); };
}

}  // namespace

ButtonMultiState::ButtonMultiState(const Context& context, const Params& params)
    : Group(context.runtime),
      WFGameObject(context, params.gameObjectNotifications),
      wfbutton(WFButton::addFeaturesTo(*this, context.backKey, {params.width, params.height})),
      stateBuilders_(params.stateBuilders) {
    setState(params.initialState);
}

void ButtonMultiState::setState(const std::string& stateName) {
    const std::string subject = fmt::format("ERROR : WFWidget.ButtonMultiState : button state \"{}\"", stateName);
    // Checked before anything is removed, so that an unknown name leaves the present look in
    // place.
    engine::require(stateBuilders_.contains(stateName), subject + " has no builder");

    removeCurrent();
    currentState_ = stateName;
    const std::shared_ptr<ButtonLook> look = stateBuilders_.at(stateName)();
    engine::require(!WFButton::of(*look), subject +
                                              " has a wfbutton field. Did you call i.e. ButtonSkeleton.new() instead "
                                              "of ButtonBaseSkeleton.new() ?");
    // Index 0 puts the look beneath the touch core, which is already a child.
    insertAt(0, look);
    current_ = look;
    followCurrent();
}

// Empties the config first, since its graphics refer to the look that is about to go. On the first
// call there is no look, and the cast of a null pointer gives null.
void ButtonMultiState::removeCurrent() {
    wfbutton.config.graphics = {};
    wfbutton.config.action = {};
    if (auto* gameObject = dynamic_cast<WFGameObject*>(current_.get())) {
        gameObject_remove(*gameObject);
        gameObject->gameObject_stop();
    }
    engine::remove(current_);
}

void ButtonMultiState::followCurrent() {
    ButtonLook& look = *current_;
    const ButtonGraphics& graphics = look.config().graphics;
    wfbutton.config.graphics = {boundTo(look, graphics.pressing), boundTo(look, graphics.releasing),
                                boundTo(look, graphics.pressed), boundTo(look, graphics.released)};
    // Unlike the graphics, the actions are not bound to the look: the core calls them with its
    // parent, which is this button.
    wfbutton.config.action = look.config().action;
    if (auto* gameObject = dynamic_cast<WFGameObject*>(&look)) gameObject_insert(*gameObject);
    (wfbutton.getTouchState() == true ? graphics.pressed : graphics.released)(look, nullptr);
}

}  // namespace wfkit
