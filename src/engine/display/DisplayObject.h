/// Anything in the display tree. A parent owns its children; everyone else keeps a `Handle`.
///
/// An object's local origin is its anchor point, which stands at (x, y) in its parent; scale and rotation turn about
/// it. "Content" coordinates are the stage's.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace engine {

class Body;
class Canvas;
class Group;
class Runtime;
class Texture;

enum class BlendMode { kNormal, kAdd, kMultiply, kScreen };

/// Shows what lies under the white of a picture, centred on the masked object's origin. It clips touches too.
struct Mask {
    std::shared_ptr<Texture> texture;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;

    /// From the picture, centred on the origin, to the masked object's local coordinates.
    Transform transform() const { return Transform::of({x, y}, rotation, {xScale, yScale}); }
    /// Whether a point in the masked object's local coordinates shows through.
    bool admits(Vec2 local) const;
};

class DisplayObject : public virtual Trackable,
                      public EventDispatcher,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Runtime& runtime);
    ~DisplayObject() override;

    // Plain values that any combination of is valid, read afresh for every frame.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double alpha = 1;
    bool isVisible = true;
    /// Takes touches even while invisible or fully transparent.
    bool isHitTestable = false;
    /// Children with the normal mode take their parent's.
    BlendMode blendMode = BlendMode::kNormal;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position) { x = position.x, y = position.y; }
    void translate(Vec2 offset) { setPosition(position() + offset); }
    void setScale(double scale) { xScale = yScale = scale; }
    void setAnchor(Vec2 anchor) { anchorX = anchor.x, anchorY = anchor.y; }

    /// The size before scale and rotation. A group measures its children, the invisible ones too.
    double width() const { return size().width; }
    double height() const { return size().height; }
    virtual Size size() const;
    /// Stretches a shape or picture and resizes a container. A group or a text is scaled instead.
    virtual void setSize(Size size);
    void setWidth(double value);
    void setHeight(double value);

    /// In local coordinates; nothing for a group without content.
    virtual std::optional<Bounds> localBounds() const = 0;
    /// In the parent's coordinates; a point for a group without content.
    Bounds boundsInParent() const;
    virtual Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// From local to parent coordinates.
    virtual Transform transform() const;
    Transform contentTransform() const;
    Vec2 localToContent(Vec2 local = {}) const;
    Vec2 contentToLocal(Vec2 content) const;

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// On the stage, with itself and every ancestor visible and not fully transparent.
    bool isShown() const;

    /// Ends this object and everything in it: handles to them are null at once, and their listeners, tweens, timers
    /// and bodies do nothing more. The memory stays until the end of the step, so a callback may remove the object
    /// that is calling it. Removing twice is harmless.
    void removeSelf();
    /// `removeSelf` for each one that is still there, in one pass over each parent's children instead of one apiece.
    static void removeAll(std::span<const Handle<DisplayObject>> objects);
    bool isRemoved() const { return hasExpired(); }
    /// Takes the object out of its parent alive, to be inserted somewhere later (a pool).
    std::shared_ptr<DisplayObject> detach();

    void setMask(std::optional<Mask> mask);
    /// Null without one.
    Mask* mask() const { return mask_.get(); }

    /// Null unless `Physics::addBody` gave it one.
    Body* body() const { return body_.get(); }
    Runtime& runtime() const { return runtime_; }

    /// Whether the object itself covers a point in local coordinates.
    virtual bool hitTest(Vec2 local) const;
    /// Draws in local coordinates; the canvas already holds this object's transform, alpha, mask and blend mode.
    virtual void draw(Canvas& canvas) const = 0;

protected:
    /// Runs once when this object or an ancestor is removed, while its handles and its children's still work.
    /// Let go of outside things here (a lock, a focus); call no callbacks.
    virtual void onRemoved() {}
    /// A rectangle of this size with its anchor on the origin.
    Bounds anchored(Size size) const {
        return {-anchorX * size.width, -anchorY * size.height, (1 - anchorX) * size.width, (1 - anchorY) * size.height};
    }

private:
    friend class Group;
    friend class Physics;

    virtual std::optional<Bounds> extentInParent() const;
    /// All of a removal but leaving the parent.
    void retire();
    /// The two passes of a removal over a subtree.
    virtual void announceRemoval();
    virtual void end();

    Runtime& runtime_;
    Group* parent_ = nullptr;
    std::unique_ptr<Mask> mask_;
    std::shared_ptr<Body> body_;
    std::shared_ptr<const void> census_;
    bool isRemovalAnnounced_ = false;
};

/// Removes the object if it is still there.
template <class T>
void remove(const Handle<T>& object) {
    if (object) object->removeSelf();
}

}  // namespace engine
