/// A row or column of items that follows the finger. It either snaps one item at a time to a centre point, or scrolls
/// freely between two borders and glides on after a fling. Items are built on demand, as they come near the screen
/// unless that is switched off.
///
/// An invisible overlay lies over the items and lets a touch through until it has dragged the list, so the controls in
/// an item work; a control hands a drag back by giving up the touch focus. An item that is tapped gets the end of the
/// touch as its own `kTouch`.
///
/// The wheel moves the list as a drag along its axis would, never past its borders; a horizontal list takes the usual
/// vertical wheel too. A list with focus locks on an item once the wheel has rested, as after a release.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "engine/motion/Timers.h"
#include "engine/motion/Tweens.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

struct FocusEvent {
    enum class Phase { kGot, kLost };
    Phase phase = Phase::kGot;
    engine::DisplayObject* target = nullptr;
};
/// Dispatched on the item.
inline constexpr engine::Event<FocusEvent> kFocus{"focus"};

/// Items and sections count from 1.
struct ScrollListParams {
    /// Of a list with sections, the number of sections.
    int numItems = 0;
    std::function<std::shared_ptr<engine::DisplayObject>(int index, int section)> itemCallback;
    /// Where the focused item is centred, in the list's coordinates.
    double centerX = 0;
    double centerY = 0;
    /// A picture, centred there too.
    std::string scrollMaskFile;
    bool disableFocus = false;
    bool disableLazy = false;
    int initialFocus = 1;
    /// A list has sections when both are given and it is not lazy.
    std::function<std::shared_ptr<engine::DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    /// The gap before each item.
    double xOffset = 0;
    double yOffset = 0;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
    /// Content coordinates that the ends of the list are not scrolled past.
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
};

class WFScrollList final : public engine::Group {
public:
    enum class Orientation { kHorizontal, kVertical };
    /// Plays an item's entrance or exit, and calls `onComplete` at its end.
    using ItemAnimation = std::function<void(engine::DisplayObject& item, std::function<void()> onComplete)>;
    struct ItemNumber {
        int index = 1;
        int section = 1;
        bool operator==(const ItemNumber&) const = default;
    };

    WFScrollList(const CoreContext& context, Orientation orientation, ScrollListParams params);
    static std::shared_ptr<WFScrollList> newHorizontalScrollList(const CoreContext& context, ScrollListParams params);
    static std::shared_ptr<WFScrollList> newVerticalScrollList(const CoreContext& context, ScrollListParams params);
    /// The list that an item, or anything inside one, is in; null when there is none.
    static WFScrollList* around(const engine::DisplayObject& object);

    /// The loaded ones, in order.
    std::vector<engine::DisplayObject*> getItems() const;
    /// Null while the list is being dragged.
    engine::DisplayObject* getFocusedItem() const { return focusedItem_.get(); }
    /// Throws for what is no item of this list.
    ItemNumber numberOf(const engine::DisplayObject& item) const;
    engine::Group& itemsGroup() const { return itemsGroup_; }
    /// What to hand a touch to.
    engine::DisplayObject& touchOverlay() const { return *overlay_; }

    /// A number counts over all items, loaded or not. Nothing happens for the item that has the focus.
    void focusOnItem(int number, bool animated = false);
    void focusOnItem(int number, engine::Millis time);
    void focusOnItem(engine::DisplayObject& item, bool animated = false);
    void focusOnItem(engine::DisplayObject& item, engine::Millis time);
    /// The item nearest to the centre point; null in an empty list.
    engine::DisplayObject* getClosestItem() const;
    void lockOnClosestItem();

    /// Both move the items until their first, or last, edge lies on its border.
    void alignWithMinBorder();
    void alignWithMaxBorder();
    /// One step of a fling: as far as the borders allow.
    void moveGroup(engine::Vec2 delta);
    /// In units a frame.
    void startMovementWithSpeed(engine::Vec2 speed);
    void stopMovementWithSpeed() { fling_.reset(); }

    /// The later items slide on and are renumbered. A list with focus then focuses the new item.
    void addItemToList(ItemNumber number, std::shared_ptr<engine::DisplayObject> item, bool animated = false,
                       const ItemAnimation& animation = {});
    /// Does nothing when no loaded item has the number, or that item is leaving already.
    void removeItemFromList(ItemNumber number, bool animated = false, const ItemAnimation& animation = {});

private:
    /// An item or a header, and where it belongs along the axis; while it slides it is not there yet.
    struct Slot {
        engine::Handle<engine::DisplayObject> object;
        ItemNumber number;
        double position = 0;
        double length = 0;
        bool isLeaving = false;
        engine::Tween slide;
    };
    /// The turns of the wheel since it last rested, which count as one drag.
    struct WheelDrag {
        engine::Millis startTime{};
        double travel = 0;
    };
    struct Touch {
        engine::TouchId id = 0;
        engine::Vec2 start;
        engine::Vec2 last;
        engine::Millis startTime{};
        bool moved = false;
    };
    /// Two edges or borders along the axis.
    struct Ends {
        double leading, trailing;
    };

    double along(engine::Vec2 vector) const { return isHorizontal_ ? vector.x : vector.y; }
    engine::Vec2 onAxis(double distance) const;
    Ends endsOf(const engine::Bounds& bounds) const;
    double lengthOf(const engine::DisplayObject& object) const;
    /// One that is not set lies where no edge can reach it.
    Ends borders() const;
    double gap() const { return along({params_.xOffset, params_.yOffset}); }
    engine::Vec2 center() const { return {params_.centerX, params_.centerY}; }
    std::size_t placeOf(const engine::DisplayObject& item) const;

    void layOut();
    void layOutLazily();
    void layOutSections();
    void addOverlay();
    std::shared_ptr<engine::DisplayObject> buildItem(ItemNumber number) const;
    /// Gives the new item's length.
    double append(ItemNumber number);
    void placeItem(std::size_t place, const std::shared_ptr<engine::DisplayObject>& item, ItemNumber number,
                   double length, engine::Vec2 position);
    /// Where the room for an item of `section` at this place begins: after an item, or after a header.
    double endBefore(std::size_t place, int section) const;
    engine::Vec2 restingPosition(const Slot& slot) const;
    /// Where an item shares its top left corner with the slot's.
    engine::Vec2 levelWith(const Slot& slot, const engine::DisplayObject& item, double length) const;
    void growOverlay(double distance);

    bool isLazy() const { return !params_.disableLazy && numItemsLoaded_ < params_.numItems; }
    bool hasNextToLoad() const;
    /// Builds one item if the list is about to need it.
    bool lazyLoad(double delta);
    void loadAhead(double delta);
    void loadPrevious();

    int itemCount() const;
    engine::DisplayObject& itemNumbered(int number);
    void focus(engine::DisplayObject& item, std::optional<engine::Millis> time);
    void dropFocus();
    engine::Vec2 withinBorders(engine::Vec2 destination) const;
    void lockOnNextItem(const engine::DisplayObject& closest, bool towardsEnd);

    bool onTouch(const engine::TouchEvent& event);
    void drag(const engine::TouchEvent& event);
    bool endTouch(const engine::TouchEvent& event);
    void snap(double travel, engine::Millis duration);
    bool onWheel(const engine::WheelEvent& event);
    /// Moves the items by up to `distance`, no further than centres the first or the last, and gives how far.
    double moveBetweenItems(double distance);
    engine::DisplayObject* getItemUnderEvent(const engine::TouchEvent& event) const;
    void alignCorner(engine::Vec2 corner, std::optional<double> borderX, std::optional<double> borderY);

    std::size_t placeFor(ItemNumber number) const;
    void closeGapOf(engine::DisplayObject& item, bool animated);
    void renumberFrom(ItemNumber number, int change);
    /// Moves the items from `place` on, and the headers of the sections after `section`.
    void shift(std::size_t place, int section, double distance, bool animated);

    const CoreContext& context_;
    const ScrollListParams params_;
    const bool isHorizontal_;
    engine::Group& itemsGroup_;
    engine::Group& headersGroup_;
    engine::Handle<engine::DisplayObject> overlay_;
    std::vector<Slot> items_;
    std::vector<Slot> headers_;
    /// Of the items that the callback builds; edits leave both alone.
    int lowestItemLoaded_ = 1;
    int numItemsLoaded_ = 0;
    engine::Handle<engine::DisplayObject> focusedItem_;
    engine::Handle<engine::DisplayObject> lastFocus_;
    engine::Tween focusTween_;
    std::optional<Touch> touch_;
    std::optional<WheelDrag> wheel_;
    engine::Timer wheelRest_;
    engine::Subscription fling_;
};

}  // namespace wfkit
