/// What a button shows under its label, in one of the five ways that its options can describe. A face builds its parts
/// inside the button, with their top left corner at the origin.
#pragma once

#include <memory>

#include "engine/display/Group.h"
#include "wfkit/widgetLibrary/ButtonOptions.h"

namespace wfkit {

class ButtonFace {
public:
    /// Null when the options describe no face. Throws when they do not fit the one that they describe.
    static std::unique_ptr<ButtonFace> create(engine::Group& button, const ButtonOptions& options,
                                              const ButtonTheme& theme);
    virtual ~ButtonFace() = default;

    virtual void show(Look look) = 0;
    virtual void setFillColor(engine::Color color) = 0;
    virtual void setStrokeColor(engine::Color) {}

    /// The label is centred in this area, or lies against its left or right side.
    virtual engine::Bounds labelArea() const = 0;
    virtual engine::Vec2 extraContentOrigin() const { return labelArea().center(); }
    /// A finger counts as on the button while it is within this object's bounds; null for the whole button.
    virtual const engine::DisplayObject* boundsObject() const { return nullptr; }
    /// The label is all there is.
    virtual bool isTextOnly() const { return false; }
};

}  // namespace wfkit
