/*
 * Keeps an ordered list of children, draws them from first to last, so that later ones lie on top,
 * and carries removal and measuring down to them. A child's parent_ and its place in children_
 * change together in insertAt() and take(). With anchorChildren set, the whole block of children
 * is shifted so that its anchor point stands at the group's position.
 */
#include "engine/display/Group.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

Group::Group(Runtime& runtime) : DisplayObject(runtime) {}

Group::~Group() {
    // A child may be held elsewhere and outlive the group; its parent_ must not dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Group::insertAt(std::size_t index, std::shared_ptr<DisplayObject> child) {
    require(child && !child->isRemoved(), "ERROR : Group : insert - the object was removed");
    for (const Group* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        require(ancestor != child.get(), "ERROR : Group : insert - a group cannot hold itself");
    }
    // Leaves the old parent before the index is clamped, as that may be this very group: moving
    // one of three children to index 9 puts it at 2, the new end.
    if (child->parent_) child->parent_->take(*child);
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);

    // A callback that removed its own group may go on to fill it; what it adds shares the group's end.
    if (isRemoved()) {
        child->announceRemoval();
        child->end();
    }
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& child) const {
    // From the top, where most of the coming and going is.
    for (std::size_t index = children_.size(); index-- > 0;) {
        if (children_[index].get() == &child) return index;
    }
    return std::nullopt;
}

std::shared_ptr<DisplayObject> Group::take(DisplayObject& child) {
    // The object must be a child of this group; otherwise value() throws.
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(indexOf(child).value());
    auto taken = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return taken;
}

void Group::removeChildren() {
    // A copy, because each removal changes children_. Going from the top lets indexOf() find each
    // child at once.
    const auto children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->removeSelf();
}

void Group::announceRemoval() {
    DisplayObject::announceRemoval();
    for (const auto& child : std::vector(children_)) {
        // A callback may have moved or removed a sibling since the copy was made.
        if (child->parent_ == this) child->announceRemoval();
    }
}

void Group::end() {
    // The group expires before its children, so whatever is inserted from here on is ended by
    // insertAt().
    DisplayObject::end();
    for (const auto& child : std::vector(children_)) child->end();
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        if (const auto extent = child->extentInParent()) all = all ? all->united(*extent) : *extent;
    }
    return all;
}

Transform Group::transform() const {
    return anchorChildren ? transformAnchoring(localBounds().value_or(Bounds{})) : DisplayObject::transform();
}

Transform Group::transformAnchoring(const Bounds& block) const {
    // The shift applies before scale and rotation: a block from 0 to 100 with an anchor of 0.5
    // moves by -50.
    return DisplayObject::transform() * Transform::of(-block.pointAt({anchorX, anchorY}));
}

std::optional<Bounds> Group::extentInParent() const {
    if (!anchorChildren) return DisplayObject::extentInParent();
    // Measures the children once: twice would double the work at every level of nested blocks.
    const auto block = localBounds();
    if (!block) return std::nullopt;
    return transformAnchoring(*block).apply(*block);
}

void Group::draw(Canvas& canvas) const {
    for (const auto& child : children_) canvas.drawObject(*child);
}

Container::Container(Runtime& runtime, Size size) : Group(runtime), size_(size) {
    anchorChildren = true;
}

std::optional<Bounds> Container::localBounds() const {
    // A centred box is enough when transform() does the anchoring; applying the anchor here as
    // well would count it twice.
    return anchorChildren ? Bounds::around({}, size_) : anchored(size_);
}

bool Container::admits(Vec2 local) const {
    return localBounds()->contains(local);
}

void Container::draw(Canvas& canvas) const {
    if (canvas.clipTo(*localBounds())) Group::draw(canvas);
}

}  // namespace engine
