/*
 * Sets one fill colour on an object, or walks down through nested groups to set it on what they
 * hold, with or without texts.
 */
#include "wfkit/Presentation/WFGraphicsUtils.h"

#include "wfkit/Presentation/WFText.h"

namespace wfkit {
namespace {

using engine::DisplayObject;

bool isText(const DisplayObject& object) {
    return dynamic_cast<const engine::Text*>(&object) || dynamic_cast<const ShadowText*>(&object) ||
           dynamic_cast<const LineSpacedText*>(&object);
}

void tint(DisplayObject& object, engine::Color color, bool includeTexts) {
    if (!includeTexts && isText(object)) return;
    // Asked before Group, so a group that is Tintable handles the colour itself and its children
    // are not walked. An object of none of the three kinds is left as it is.
    if (auto* tintable = dynamic_cast<Tintable*>(&object)) {
        tintable->setFillColor(color);
    } else if (auto* painted = dynamic_cast<engine::Painted*>(&object)) {
        painted->fillColor = color;
    } else if (auto* group = dynamic_cast<engine::Group*>(&object)) {
        for (const auto& child : group->children()) tint(*child, color, includeTexts);
    }
}

}  // namespace

void setGroupFillColor(DisplayObject& object, engine::Color color) {
    tint(object, color, true);
}

void setGroupFillColorNoText(DisplayObject& object, engine::Color color) {
    tint(object, color, false);
}

}  // namespace wfkit
