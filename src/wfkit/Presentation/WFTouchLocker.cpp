/*
 * Covers the screen or the content of a group with invisible rectangles that swallow touches. The
 * lock operations insert such a rectangle into the group and flag it, and the flag is how it is
 * found and removed later. The state lives in the group's list of children alone, so there is no
 * separate record to keep in step.
 */
#include "wfkit/Presentation/WFTouchLocker.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit::WFTouchLocker {
namespace {

/// A hair above a half, so that an edge that lies on a half unit rounds the same way whatever its rounding error.
double toWholeUnit(double value) {
    // With 0.5 alone, 10.5 would give 11 but 10.4999999 would give 10. Here both give 11.
    return std::floor(value + 0.50001);
}

class Lock final : public engine::Rect {
public:
    Lock(engine::Runtime& runtime, double margin, engine::Size baseSize, engine::Vec2 topLeft)
        : Rect(runtime, {baseSize.width + 2 * margin, baseSize.height + 2 * margin}) {
        // The centre is worked out without the margin, which therefore spreads evenly to all
        // sides: a left edge of 10.2, a width of 100 and a margin of 5 give a centre of 60 and a
        // span from 5 to 115.
        setPosition({toWholeUnit(topLeft.x) + baseSize.width / 2, toWholeUnit(topLeft.y) + baseSize.height / 2});
        isVisible = false;
        isHitTestable = true;
        engine::swallowTouches(*this);
    }

    /// As against one that its maker inserted, which no unlock takes away.
    bool isLockOfGroup = false;
};

std::shared_ptr<Lock> globalLock(const engine::Group& group, double margin) {
    engine::Runtime& runtime = group.runtime();
    const auto screen = WFScreenDimensions::of(runtime.screen(), runtime.device().info());
    return std::make_shared<Lock>(runtime, margin, screen.size(), screen.bounds().pointAt({0, 0}));
}

std::shared_ptr<Lock> localLock(const engine::Group& group, double margin) {
    const engine::Bounds bounds = group.contentBounds();
    return std::make_shared<Lock>(group.runtime(), margin, bounds.size(), group.contentToLocal(bounds.pointAt({0, 0})));
}

}  // namespace

std::shared_ptr<engine::DisplayObject> create(engine::Runtime& runtime, double margin, engine::Size baseSize,
                                              engine::Vec2 topLeft) {
    return std::make_shared<Lock>(runtime, margin, baseSize, topLeft);
}

std::shared_ptr<engine::DisplayObject> newGlobalLocker(const engine::Group& group, double margin) {
    return globalLock(group, margin);
}

std::shared_ptr<engine::DisplayObject> newLocalLocker(const engine::Group& group, double margin) {
    return localLock(group, margin);
}

void lockGlobalTouch(engine::Group& group, double margin) {
    unlockTouch(group);
    group.insert(globalLock(group, margin)).isLockOfGroup = true;
}

void lockLocalTouch(engine::Group& group, double margin) {
    // The old lock goes first, so that the group never holds two and `localLock` measures it
    // without the old one.
    unlockTouch(group);
    group.insert(localLock(group, margin)).isLockOfGroup = true;
}

void unlockTouch(engine::Group& group) {
    if (engine::DisplayObject* lock = touchLock(group)) lock->removeSelf();
}

engine::DisplayObject* touchLock(const engine::Group& group) {
    for (const auto& child : group.children()) {
        // Looks at direct children only, so the lock of a nested group is not found here.
        if (auto* lock = dynamic_cast<Lock*>(child.get()); lock && lock->isLockOfGroup) return lock;
    }
    return nullptr;
}

}  // namespace wfkit::WFTouchLocker
