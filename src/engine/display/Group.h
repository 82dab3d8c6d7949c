/// Display objects that hold others, drawn bottom to top. A new object is on no stage until it is inserted.
#pragma once

#include <span>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Group : public DisplayObject {
public:
    explicit Group(Runtime& runtime);
    ~Group() override;

    /// Off, the group is placed by its origin and its anchor means nothing. On, its children are anchored as one block.
    bool anchorChildren = false;

    /// Builds a child on top: `add<Rect>(Size{10, 10})`, `add<TrashCan>(context)`. The runtime is passed for types
    /// that take it first.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        if constexpr (std::is_constructible_v<T, Runtime&, Arguments...>) {
            return insert(std::make_shared<T>(runtime(), std::forward<Arguments>(arguments)...));
        } else {
            return insert(std::make_shared<T>(std::forward<Arguments>(arguments)...));
        }
    }

    /// Puts an object on top, taking it from its present parent. Its x and y stay as they are.
    template <std::derived_from<DisplayObject> T>
    T& insert(const std::shared_ptr<T>& child) {
        insertAt(numChildren(), child);
        return *child;
    }
    template <std::derived_from<DisplayObject> T>
    T& insert(T& child) {
        insertAt(numChildren(), child.shared_from_this());
        return child;
    }
    /// 0 is the bottom; an index past the end is the top. Inserting a removed object is an error.
    void insertAt(std::size_t index, std::shared_ptr<DisplayObject> child);

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& child(std::size_t index) const { return *children_.at(index); }
    std::optional<std::size_t> indexOf(const DisplayObject& child) const;
    /// Not to be walked while inserting or removing.
    std::span<const std::shared_ptr<DisplayObject>> children() const { return children_; }
    void removeChildren();

    std::optional<Bounds> localBounds() const override;
    Transform transform() const override;
    bool hitTest(Vec2) const override { return false; }
    /// Whether children can be seen and touched at a point in local coordinates.
    virtual bool admits(Vec2) const { return true; }
    void draw(Canvas& canvas) const override;

private:
    friend class DisplayObject;

    std::optional<Bounds> extentInParent() const override;
    void announceRemoval() override;
    void end() override;
    Transform transformAnchoring(const Bounds& block) const;
    std::shared_ptr<DisplayObject> take(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

/// A group that shows, and lets touches reach, only what lies inside its own rectangle. With `anchorChildren` (the
/// default) the children's origin is the rectangle's centre; without, it is the anchor point.
class Container : public Group {
public:
    Container(Runtime& runtime, Size size);

    Size size() const override { return size_; }
    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> localBounds() const override;
    bool admits(Vec2 local) const override;
    void draw(Canvas& canvas) const override;

private:
    Size size_;
};

}  // namespace engine
