/// One touch core in front of one look at a time, each built when its state is entered. A finger that is down goes on
/// with the new look. A look that is a game object follows the button's lifecycle.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "wfkit/Core/WFGameObject.h"
#include "wfkit/WFWidget/ButtonLook.h"

namespace wfkit {

class ButtonMultiState : public engine::Group, public WFGameObject {
public:
    struct Params {
        /// Each gives a look, such as a `ButtonBaseOld`, and not a whole button.
        std::map<std::string, std::function<std::shared_ptr<ButtonLook>()>> stateBuilders;
        std::string initialState;
        /// Of the touch area.
        double width = 0;
        double height = 0;
        LifecycleNotifications gameObjectNotifications;
    };

    ButtonMultiState(const Context& context, const Params& params);

    /// Throws for an unknown state, and leaves the button as it was.
    void setState(const std::string& stateName);
    const std::string& currentState() const { return currentState_; }
    ButtonLook& current() const { return *current_; }

    WFButton& wfbutton;

private:
    void removeCurrent();
    void followCurrent();

    decltype(Params::stateBuilders) stateBuilders_;
    engine::Handle<ButtonLook> current_;
    std::string currentState_;
};

}  // namespace wfkit
