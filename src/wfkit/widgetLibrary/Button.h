/// The push button: two looks, a label, optional extra content, and the touch handling that switches between them. It
/// is anchored as one block and swallows every touch that reaches it, also while it is disabled. Options that describe
/// no look give an empty group.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/motion/Tweens.h"
#include "wfkit/Core/Tintable.h"
#include "wfkit/widgetLibrary/ButtonOptions.h"

namespace wfkit {

class ButtonFace;
class WFStateButton;

class Button : public engine::Group, public Tintable {
public:
    /// Throws when the options do not fit the look that they ask for.
    Button(engine::Runtime& runtime, ButtonOptions options, const ButtonTheme& theme = {});
    ~Button() override;

    /// The state button that this is one state of, if any.
    WFStateButton* stateButton = nullptr;

    const std::string& id() const { return options_.id; }
    Look look() const { return look_; }

    void setLabel(std::string text);
    const std::string& getLabel() const { return options_.label; }
    /// Null for a button without a look.
    engine::Text* labelText() const { return label_; }

    /// Disabling lets go of a touch that is being held.
    void setEnabled(bool enabled);
    bool isEnabled() const { return options_.isEnabled; }

    /// Tints the picture or shape, not the label or the extra content.
    void setFillColor(engine::Color color) override;
    /// Of a shape.
    void setStrokeColor(engine::Color color);

    /// Lets go of the touch being held and shows the released look. No callback is called.
    void loseFocus();
    void removeCallbacks();

private:
    void addLabel();
    void addExtraContent();
    void placeLabel();
    void setLook(Look look);
    void fadeLabel(double opacity);

    void handleTouch(const engine::TouchEvent& touch);
    void press(const ButtonEvent& event);
    void drag(const ButtonEvent& event);
    void release(const ButtonEvent& event);
    void showPressed(bool pressed);

    ButtonOptions options_;
    bool fadesWhilePressed_;
    bool fadesOnLostFocus_;
    std::unique_ptr<ButtonFace> face_;
    engine::Text* label_ = nullptr;
    PerLook<engine::Handle<engine::DisplayObject>> extraContent_;
    engine::Tween labelFade_;
    Look look_ = Look::kDefault;
    bool isFocus_ = false;
};

}  // namespace wfkit
