/// Invisible rectangles that keep every touch and tap from what lies beneath them. A group has at most one lock put on
/// it by the lock operations: they are not counted, and a child inserted later lies above it.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace engine {
class DisplayObject;
class Group;
class Runtime;
}  // namespace engine

namespace wfkit::WFTouchLocker {

/// Each makes a lock for the caller to insert. Its top left corner is taken to a whole unit before the margin is added.
std::shared_ptr<engine::DisplayObject> create(engine::Runtime& runtime, double margin, engine::Size baseSize,
                                              engine::Vec2 topLeft = {});
/// Over the screen, for a group that stands unscaled at the origin.
std::shared_ptr<engine::DisplayObject> newGlobalLocker(const engine::Group& group, double margin = 0);
/// Over the group as it is drawn now.
std::shared_ptr<engine::DisplayObject> newLocalLocker(const engine::Group& group, double margin = 0);

/// Both replace the group's lock by a new one on top of its children.
void lockGlobalTouch(engine::Group& group, double margin = 0);
void lockLocalTouch(engine::Group& group, double margin = 0);
void unlockTouch(engine::Group& group);
/// Null while the group is unlocked.
engine::DisplayObject* touchLock(const engine::Group& group);

}  // namespace wfkit::WFTouchLocker
