/// Tints an object, or everything inside a group. A group that is `Tintable` decides for itself what is tinted.
#pragma once

#include "engine/display/DisplayObject.h"

namespace wfkit {

void setGroupFillColor(engine::DisplayObject& object, engine::Color color);
/// Leaves texts as they are.
void setGroupFillColorNoText(engine::DisplayObject& object, engine::Color color);

}  // namespace wfkit
