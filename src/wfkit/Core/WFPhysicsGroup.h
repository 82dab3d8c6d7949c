/// A group that is moved by moving its children, so that the bodies in it stay in the coordinates of the physics world.
/// A child that is inserted later is not shifted by the position already set.
#pragma once

#include <optional>

#include "engine/display/Group.h"

namespace wfkit {

class WFPhysicsGroup : public engine::Group {
public:
    using Group::Group;

    /// The values last set; nothing before the first.
    std::optional<double> virtualX() const { return virtualX_; }
    std::optional<double> virtualY() const { return virtualY_; }

    void setX(double value) { shiftChildren({value - std::exchange(virtualX_, value).value_or(0), 0}); }
    void setY(double value) { shiftChildren({0, value - std::exchange(virtualY_, value).value_or(0)}); }

private:
    // Writing these would move the group itself.
    using Group::setPosition;
    using Group::translate;
    using Group::x;
    using Group::y;

    void shiftChildren(engine::Vec2 offset) const {
        for (const auto& member : children()) member->translate(offset);
    }

    std::optional<double> virtualX_;
    std::optional<double> virtualY_;
};

}  // namespace wfkit
