/// The touch core of the button framework: an invisible area that turns the group it lies in into a button. It follows
/// one finger, also one that slides onto it, blocks the back key meanwhile, and leaves what the button shows and does
/// to its config.
#pragma once

#include <functional>
#include <optional>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "wfkit/Core/Callback.h"

namespace wfkit {

class WFBackKeyListeners;

/// Gets the button, and the touch if one led to the change.
using LookChange = Callback<engine::Group&, const engine::TouchEvent*>;
/// `[this] { ... }`, or with the button and the touch.
using ButtonAction = Callback<engine::Group&, const engine::TouchEvent&>;

struct ButtonGraphics {
    /// On entering and leaving the pressed state. When absent, `pressed` and `released` are called instead.
    LookChange pressing, releasing;
    /// Set the two looks outright.
    LookChange pressed, released;
};

struct ButtonActions {
    ButtonAction onPress, onDrag, onCrossToInBounds, onCrossToOutBounds;
    ButtonAction onReleaseInBounds, onReleaseOutBounds, onCancel;
    /// Ends every event, and tells whether it is consumed. When absent, it is.
    std::function<bool(engine::Group&, const engine::TouchEvent&)> onEvent;
};

struct ButtonConfig {
    /// Of the touch area, which is centred on the button's origin.
    double width = 0;
    double height = 0;
    ButtonGraphics graphics;
    ButtonActions action;
};

class WFButton final : public engine::Rect {
public:
    /// Gives the group's core. A group that has one already keeps it, with its config.
    static WFButton& addFeaturesTo(engine::Group& group, WFBackKeyListeners& backKey, ButtonConfig config);
    /// Null for a group that is no button.
    static WFButton* of(const engine::Group& group);

    WFButton(engine::Runtime& runtime, WFBackKeyListeners& backKey, ButtonConfig initialConfig);

    /// Read anew at every touch.
    ButtonConfig config;

    /// Gives the area the config's size and puts it on top. A finger that was down is forgotten.
    void setupInteraction();
    void setActive(bool active) { isHitTestable = active; }
    /// Shows the area.
    void setDebug(bool debug) { isVisible = debug; }

    /// For a point in content coordinates. Edges count as inside.
    bool isInBounds(engine::Vec2 point) const;
    /// Whether the finger is inside; nothing without one.
    std::optional<bool> getTouchState() const { return touchIsInBounds_; }
    /// Ends the touch that `event` belongs to.
    void cancelTouch(engine::TouchEvent event);

private:
    void onRemoved() override { letGo(); }

    bool handleTouch(const engine::TouchEvent& event);
    void beginTouch(engine::Group& button, const engine::TouchEvent& event);
    void moveTouch(engine::Group& button, const engine::TouchEvent& event);
    void endTouch(engine::Group& button, const engine::TouchEvent& event);
    void changeLook(bool pressed, engine::Group& button, const engine::TouchEvent& event) const;
    void letGo();

    WFBackKeyListeners& backKey_;
    std::optional<engine::TouchId> touchID_;
    std::optional<bool> touchIsInBounds_;
};

}  // namespace wfkit
