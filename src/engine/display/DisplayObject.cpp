/*
 * Measures, places and removes the nodes of the display tree. A subclass's localBounds() goes
 * through transform() into the parent's coordinates, and up the chain of parents into the
 * content's. A removal first hands the runtime a shared pointer, then announces itself while
 * handles still work, then ends the object; the parent lets go of it last.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Texture.h"
#include "engine/physics/Physics.h"

namespace engine {

bool Mask::admits(Vec2 local) const {
    const Transform placement = transform();
    if (!texture || !placement.isInvertible()) return false;
    const Vec2 point = placement.inverse().apply(local);
    const Size size = texture->size();
    if (!Bounds::around({}, size).contains(point)) return false;
    // Moves the origin from the centre to the corner and scales to 0 to 1: in a picture 200 wide,
    // x = -50 gives 0.25.
    return texture->whitenessAt({point.x / size.width + 0.5, point.y / size.height + 0.5}) >= 0.5;
}

DisplayObject::DisplayObject(Runtime& runtime) : runtime_(runtime), census_(runtime.census_) {}

DisplayObject::~DisplayObject() = default;

Size DisplayObject::size() const {
    return localBounds().value_or(Bounds{}).size();
}

void DisplayObject::setSize(Size wanted) {
    const Size natural = size();
    // The natural size is unscaled, so a mirrored object 50 wide that is set to 100 gets xScale
    // -2. A side of zero keeps its scale, as no factor could stretch it.
    if (natural.width > 0) xScale = std::copysign(wanted.width / natural.width, xScale);
    if (natural.height > 0) yScale = std::copysign(wanted.height / natural.height, yScale);
}

void DisplayObject::setWidth(double value) {
    // The height passed below is unscaled, so the base setSize() would turn yScale into 1 or -1.
    const double otherScale = yScale;
    setSize({value, height()});
    yScale = otherScale;
}

void DisplayObject::setHeight(double value) {
    const double otherScale = xScale;
    setSize({width(), value});
    xScale = otherScale;
}

std::optional<Bounds> DisplayObject::extentInParent() const {
    const auto bounds = localBounds();
    if (!bounds) return std::nullopt;
    return transform().apply(*bounds);
}

Bounds DisplayObject::boundsInParent() const {
    return extentInParent().value_or(Bounds{x, y, x, y});
}

Bounds DisplayObject::contentBounds() const {
    return contentTransform().apply(localBounds().value_or(Bounds{}));
}

Transform DisplayObject::transform() const {
    return Transform::of({x, y}, rotation, {xScale, yScale});
}

Transform DisplayObject::contentTransform() const {
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Vec2 DisplayObject::localToContent(Vec2 local) const {
    return contentTransform().apply(local);
}

Vec2 DisplayObject::contentToLocal(Vec2 content) const {
    return contentTransform().inverse().apply(content);
}

void DisplayObject::toFront() {
    if (parent_ && !isRemoved()) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_ && !isRemoved()) parent_->insertAt(0, shared_from_this());
}

bool DisplayObject::isShown() const {
    if (!isVisible || alpha <= 0) return false;
    // A detached tree ends at a parentless object other than the root, so nothing in it is shown.
    return parent_ ? parent_->isShown() : this == &runtime_.root();
}

void DisplayObject::removeSelf() {
    if (isRemoved()) return;
    retire();
    if (parent_) parent_->take(*this);
}

void DisplayObject::removeAll(std::span<const Handle<DisplayObject>> objects) {
    std::vector<Group*> parents;
    for (const auto& handle : objects) {
        DisplayObject* object = handle.get();
        // Skips duplicates too, and objects inside one removed earlier in the list: their handles
        // are null by now.
        if (!object) continue;
        object->retire();
        // A null parent_ marks the object for the sweep below.
        Group* parent = std::exchange(object->parent_, nullptr);
        if (parent && std::ranges::find(parents, parent) == parents.end()) parents.push_back(parent);
    }
    for (Group* parent : parents) {
        std::erase_if(parent->children_, [](const auto& child) { return child->parent_ == nullptr; });
    }
}

void DisplayObject::retire() {
    // Comes first, so that a callback that drops the last other reference does not destroy the
    // object in the middle of its removal.
    if (auto self = weak_from_this().lock()) runtime_.retire(std::move(self));
    announceRemoval();
    end();
}

std::shared_ptr<DisplayObject> DisplayObject::detach() {
    auto self = shared_from_this();
    // Neither announces nor ends anything, so handles and listeners live on.
    if (parent_ && !isRemoved()) runtime_.retire(parent_->take(*this));
    return self;
}

void DisplayObject::announceRemoval() {
    // The flag is set before the call, so a removal started inside onRemoved() cannot run it
    // again.
    if (!std::exchange(isRemovalAnnounced_, true)) onRemoved();
}

void DisplayObject::end() {
    expire();
    removeAllListeners();
    if (body_) runtime_.physics().removeBody(*this);
}

void DisplayObject::setMask(std::optional<Mask> mask) {
    require(!mask || mask->texture, "ERROR : DisplayObject : setMask - the mask has no picture");
    mask_ = mask ? std::make_unique<Mask>(std::move(*mask)) : nullptr;
}

bool DisplayObject::hitTest(Vec2 local) const {
    const auto bounds = localBounds();
    return bounds && bounds->contains(local);
}

}  // namespace engine
