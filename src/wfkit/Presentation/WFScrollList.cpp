/*
 * Lays items out along one axis inside a group and scrolls by moving that group; each slot records
 * where an item's centre belongs within it. Touches arrive through an overlay that travels with
 * the items, and the wheel through the list itself. With focus, both end in `snap`, which picks an
 * item for `focus` to centre; without it, a released drag becomes a fling and the wheel moves the
 * group directly, both through `moveGroup`. A lazy list builds one run of neighbouring numbers and
 * extends it at either end as movement needs them. Edits go through the same slots, and the
 * overlay has to grow or shrink with every change of length.
 */
#include "wfkit/Presentation/WFScrollList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Texture.h"
#include "engine/motion/Timers.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {
namespace {

using engine::DisplayObject;
using engine::Millis;
using engine::TouchEvent;
using engine::Vec2;

/// The longest touch that is a flick.
constexpr Millis kTimeSensitivity = 500ms;
/// How far a touch goes before it is a drag.
constexpr double kMoveSensitivity = 10;
// Multiplies a fling's speed after each frame.
constexpr double kFriction = 0.9;
// In units a frame; a slower fling ends.
constexpr double kMinMoveSpeed = 0.2;
/// From a finger's units a second to a fling's units a frame.
constexpr double kFlingDivisor = 50;
/// How far beyond the screen a lazy list keeps items ready.
constexpr double kLoadingMargin = 100;
constexpr Millis kFocusTime = 100ms;
// Shared by growing, shrinking and sliding, and by the wait in `closeGapOf`, so that wait lasts as
// long as the slide.
constexpr Millis kEditTime = 250ms;
/// How long the wheel rests before a list with focus locks on an item.
constexpr Millis kWheelRestTime = 150ms;
// Stands for a border that is not set, and as a distance makes `lazyLoad` build for as long as
// that direction has items left.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// No time means that `focus` places the list at once, without a tween.
std::optional<Millis> focusTime(bool animated) {
    return animated ? std::optional(kFocusTime) : std::nullopt;
}

}  // namespace

WFScrollList::WFScrollList(const CoreContext& context, Orientation orientation, ScrollListParams params)
    : Group(context.runtime),
      context_(context),
      params_(std::move(params)),
      isHorizontal_(orientation == Orientation::kHorizontal),
      itemsGroup_(add<Group>()),
      headersGroup_(itemsGroup_.add<Group>()) {
    engine::require(static_cast<bool>(params_.itemCallback), "Error: missing input arguments!");
    // The overlay takes its size from the items, so they come first. `lazyLoad` resizes the
    // overlay, so `loadAhead` may run only after both.
    layOut();
    addOverlay();
    on(engine::kWheel, *this, [this](const engine::WheelEvent& event) { return onWheel(event); });

    // From here an item at position 0 in the group lies on the centre point; the distances in
    // `getClosestItem` build on that.
    itemsGroup_.setPosition(center());
    if (!params_.scrollMaskFile.empty()) {
        setMask(engine::Mask{runtime().textures().load(params_.scrollMaskFile), params_.centerX, params_.centerY});
    }
    const double halfScreen = along({context.screen.screenWidth, context.screen.screenHeight}) / 2;
    loadAhead(halfScreen);
    loadAhead(-halfScreen);
    // An empty list is left out because `std::clamp` needs a lower bound that is not above the
    // upper one, and here they would be 1 and 0.
    if (!items_.empty()) focusOnItem(std::clamp(params_.initialFocus, 1, itemCount()));
}

std::shared_ptr<WFScrollList> WFScrollList::newHorizontalScrollList(const CoreContext& context,
                                                                    ScrollListParams params) {
    return std::make_shared<WFScrollList>(context, Orientation::kHorizontal, std::move(params));
}

std::shared_ptr<WFScrollList> WFScrollList::newVerticalScrollList(const CoreContext& context, ScrollListParams params) {
    return std::make_shared<WFScrollList>(context, Orientation::kVertical, std::move(params));
}

WFScrollList* WFScrollList::around(const DisplayObject& object) {
    // The search starts at the parent, so a list passed in gives the list around it, not itself.
    for (Group* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* list = dynamic_cast<WFScrollList*>(ancestor)) return list;
    }
    return nullptr;
}

std::vector<DisplayObject*> WFScrollList::getItems() const {
    std::vector<DisplayObject*> items;
    for (const Slot& slot : items_) {
        // A slot can outlive its picture; it then keeps its number and its room but is not handed
        // out.
        if (slot.object) items.push_back(slot.object.get());
    }
    return items;
}

WFScrollList::ItemNumber WFScrollList::numberOf(const DisplayObject& item) const {
    return items_[placeOf(item)].number;
}

// The axis.

Vec2 WFScrollList::onAxis(double distance) const {
    return isHorizontal_ ? Vec2{distance, 0} : Vec2{0, distance};
}

WFScrollList::Ends WFScrollList::endsOf(const engine::Bounds& bounds) const {
    return {along({bounds.xMin, bounds.yMin}), along({bounds.xMax, bounds.yMax})};
}

double WFScrollList::lengthOf(const DisplayObject& object) const {
    const auto [leading, trailing] = endsOf(object.boundsInParent());
    return trailing - leading;
}

WFScrollList::Ends WFScrollList::borders() const {
    // An unset border compares as out of reach: no leading edge gets to plus infinity and no
    // trailing edge to minus infinity.
    return {(isHorizontal_ ? params_.leftBorder : params_.topBorder).value_or(kInfinity),
            (isHorizontal_ ? params_.rightBorder : params_.bottomBorder).value_or(-kInfinity)};
}

std::size_t WFScrollList::placeOf(const DisplayObject& item) const {
    const auto found = std::ranges::find_if(items_, [&](const Slot& slot) { return slot.object.get() == &item; });
    engine::require(found != items_.end(), "ERROR : WFScrollList - the object is no item of this list");
    return static_cast<std::size_t>(found - items_.begin());
}

// Building.

void WFScrollList::layOut() {
    // Laziness wins over sections: a lazy list never calls the section callbacks, and its items
    // are all of section 1.
    if (!params_.disableLazy) return layOutLazily();
    if (params_.sectionHeaderCallback && params_.sectionSizeCallback) return layOutSections();
    for (int index = 1; index <= params_.numItems; ++index) append({index});
}

void WFScrollList::layOutLazily() {
    // Building starts at the initial focus, not at 1. With 20 items and an initial focus of 5 it
    // builds 5, 6, 7 and so on; 4 down to 1 are left to `loadPrevious`. With no items this is 1
    // and nothing is built.
    lowestItemLoaded_ = std::max(std::min(params_.initialFocus, params_.numItems), 1);
    const auto fillsScreen = [this] {
        const engine::Bounds bounds = itemsGroup_.contentBounds();
        return bounds.xMax > context_.screen.screenRight || bounds.yMax > context_.screen.screenBottom;
    };
    while (hasNextToLoad() && (items_.empty() || !fillsScreen())) append({lowestItemLoaded_ + numItemsLoaded_++});
}

void WFScrollList::layOutSections() {
    for (int section = 1; section <= params_.numItems; ++section) {
        DisplayObject& header = headersGroup_.insert(params_.sectionHeaderCallback(section));
        const double length = lengthOf(header);
        // The header is not in `headers_` yet, so `endBefore` gives the end of the section before,
        // which is that section's header if it has no items.
        const double position = endBefore(items_.size(), section) + params_.headerPreviousOffSet + length / 2;
        header.setPosition(onAxis(position));
        headers_.push_back({.object = header, .number = {0, section}, .position = position, .length = length});

        const int size = params_.sectionSizeCallback(section);
        for (int index = 1; index <= size; ++index) append({index, section});
    }
}

void WFScrollList::addOverlay() {
    const engine::Bounds bounds = itemsGroup_.localBounds().value_or(engine::Bounds{});
    auto& overlay = itemsGroup_.add<engine::Rect>(bounds.size());
    // Anchored at its top left corner, the overlay grows at its trailing end alone, so
    // `loadPrevious` must also move it.
    overlay.setAnchor({0, 0});
    overlay.setPosition(bounds.pointAt({0, 0}));
    overlay.isVisible = false;
    overlay.isHitTestable = true;
    overlay.on(engine::kTouch, *this, [this](const TouchEvent& event) { return onTouch(event); });
    overlay_ = overlay;
}

std::shared_ptr<DisplayObject> WFScrollList::buildItem(ItemNumber number) const {
    auto item = params_.itemCallback(number.index, number.section);
    engine::require(item != nullptr, "ERROR : WFScrollList - itemCallback gave no item");
    return item;
}

double WFScrollList::append(ItemNumber number) {
    const auto item = buildItem(number);
    const double length = lengthOf(*item);
    // Positions are centres. After an item at 100 of length 40, with a gap of 10, one of length 60
    // goes to 100 + 20 + 10 + 30 = 160.
    placeItem(items_.size(), item, number, length,
              onAxis(endBefore(items_.size(), number.section) + gap() + length / 2));
    return length;
}

void WFScrollList::placeItem(std::size_t place, const std::shared_ptr<DisplayObject>& item, ItemNumber number,
                             double length, Vec2 position) {
    const auto slot = items_.begin() + static_cast<std::ptrdiff_t>(place);
    // Slots without a picture are not counted, so the order of the children stays that of the
    // items, beneath the overlay.
    itemsGroup_.insertAt(std::count_if(items_.begin(), slot, [](const Slot& before) { return bool(before.object); }),
                         item);
    item->setPosition(position);
    items_.insert(slot, {.object = item, .number = number, .position = along(position), .length = length});
}

double WFScrollList::endBefore(std::size_t place, int section) const {
    const Slot* last = place > 0 ? &items_[place - 1] : nullptr;
    const int headerCount = std::min(section, static_cast<int>(headers_.size()));
    // The header counts when no item of its section comes before this place, as at the start of a
    // section or in an empty one.
    if (headerCount > 0 && (!last || last->number.section < headerCount)) {
        const Slot& header = headers_[headerCount - 1];
        // The offset before a header moves the header but not what follows. If the room begins at
        // 100, the header is 40 long and the offsets are 5 and 10, the header is centred at 125
        // and its items begin at 125 + 20 - 5 + 10 = 150.
        return header.position + header.length / 2 - params_.headerPreviousOffSet + params_.headerNextOffSet;
    }
    return last ? last->position + last->length / 2 : 0;
}

Vec2 WFScrollList::restingPosition(const Slot& slot) const {
    // Only the place along the axis comes from the slot; the other coordinate is the picture's
    // own. In a horizontal list a picture at (90, 7) that slides towards 120 rests at (120, 7).
    const Vec2 present = slot.object ? slot.object->position() : Vec2{};
    return present + onAxis(slot.position - along(present));
}

Vec2 WFScrollList::levelWith(const Slot& slot, const DisplayObject& item, double length) const {
    Vec2 offset;
    if (slot.object) {
        const engine::Size old = slot.object->boundsInParent().size();
        const engine::Size added = item.boundsInParent().size();
        offset = isHorizontal_ ? Vec2{0, added.height - old.height} : Vec2{added.width - old.width, 0};
    }
    // Half the difference in size lines up the leading edges. A slot at 100 of length 40 begins at
    // 80; an item of length 60 centred at 110 begins there too.
    return restingPosition(slot) + (offset + onAxis(length - slot.length)) / 2;
}

void WFScrollList::growOverlay(double distance) {
    const Vec2 growth = onAxis(distance);
    overlay_->setSize({std::max(overlay_->width() + growth.x, 0.0), std::max(overlay_->height() + growth.y, 0.0)});
}

// Lazy loading.

bool WFScrollList::hasNextToLoad() const {
    // The sum is the first number after the loaded run: with 5 as the lowest and 3 loaded, it is
    // 8.
    return !params_.disableLazy && lowestItemLoaded_ + numItemsLoaded_ <= params_.numItems;
}

bool WFScrollList::lazyLoad(double delta) {
    if (delta == 0 || !isLazy()) return false;
    const Ends edges = endsOf(itemsGroup_.contentBounds());
    const Ends screen = endsOf(context_.screen.bounds());
    // The edges are tested as if the list had already moved by minus `delta`. With the screen
    // ending at 480, items ending at 700 and a delta of 200, 500 is less than 580, so one more is
    // built.
    if (hasNextToLoad() && edges.trailing - delta < screen.trailing + kLoadingMargin) {
        growOverlay(append({lowestItemLoaded_ + numItemsLoaded_++}) + gap());
        return true;
    }
    // `loadPrevious` places its item against the first slot, so there has to be one.
    if (lowestItemLoaded_ > 1 && !items_.empty() && edges.leading - delta > screen.leading - kLoadingMargin) {
        loadPrevious();
        return true;
    }
    return false;
}

void WFScrollList::loadAhead(double delta) {
    // Each round builds one item, so this ends when the margin is covered or that direction has
    // run out.
    while (lazyLoad(delta)) {
    }
}

void WFScrollList::loadPrevious() {
    const ItemNumber number{--lowestItemLoaded_};
    ++numItemsLoaded_;
    const auto item = buildItem(number);
    const double length = lengthOf(*item);
    const Vec2 step = onAxis(length + gap());
    // The new item is lined up with the first and then stepped back, so nothing loaded moves.
    // Before an item at 100 of length 40, with a gap of 10, one of length 60 goes to 110 - 70 = 40
    // and ends at 70, just the gap short of 80.
    placeItem(0, item, number, length, levelWith(items_.front(), *item, length) - step);
    growOverlay(along(step));
    overlay_->translate(-step);
}

// Focus.

int WFScrollList::itemCount() const {
    // Edits count at once: of 20 items with 8 built and one of those removed, 7 + 12 = 19 remain.
    return static_cast<int>(items_.size()) + (isLazy() ? params_.numItems - numItemsLoaded_ : 0);
}

DisplayObject& WFScrollList::itemNumbered(int number) {
    engine::require(number >= 1 && number <= itemCount(), " Index out of bounds");
    // An infinite distance passes the edge test in one direction and fails it in the other, so the
    // run grows towards the wanted number alone.
    while (number - lowestItemLoaded_ >= static_cast<int>(items_.size()) && lazyLoad(kInfinity)) {
    }
    while (number < lowestItemLoaded_ && lazyLoad(-kInfinity)) {
    }
    return *items_.at(number - lowestItemLoaded_).object;
}

void WFScrollList::focusOnItem(int number, bool animated) {
    focus(itemNumbered(number), focusTime(animated));
}

void WFScrollList::focusOnItem(int number, Millis time) {
    focus(itemNumbered(number), time);
}

void WFScrollList::focusOnItem(DisplayObject& item, bool animated) {
    focus(item, focusTime(animated));
}

void WFScrollList::focusOnItem(DisplayObject& item, Millis time) {
    focus(item, time);
}

void WFScrollList::focus(DisplayObject& item, std::optional<Millis> time) {
    if (focusedItem_.get() == &item) return;
    // Uses the place where the item will rest, so one that is still sliding is centred where it
    // ends up.
    Vec2 destination = center() - restingPosition(items_[placeOf(item)]);
    dropFocus();
    // A listener told of the lost focus may have removed the list.
    if (isRemoved()) return;

    // Builds what the move will bring into view before it starts: from -100 to -300 the distance
    // is 200.
    loadAhead(along(itemsGroup_.position() - destination));
    if (params_.disableFocus) destination = withinBorders(destination);
    if (time) {
        focusTween_ = runtime().tweens().to(itemsGroup_, {.x = destination.x, .y = destination.y, .time = *time});
    } else {
        itemsGroup_.setPosition(destination);
    }
    // Set before the event, so a listener that asks for the focused item already gets this one,
    // even while the tween runs.
    focusedItem_ = item;
    item.dispatch(kFocus, {FocusEvent::Phase::kGot, &item});
}

void WFScrollList::dropFocus() {
    focusTween_.cancel();
    // Cleared before the event goes out, so a listener sees no focused item and a nested call does
    // not report the loss twice.
    DisplayObject* const item = std::exchange(focusedItem_, nullptr).get();
    if (!item) return;
    lastFocus_ = item;
    item->dispatch(kFocus, {FocusEvent::Phase::kLost, item});
}

Vec2 WFScrollList::withinBorders(Vec2 destination) const {
    const auto limit = [](double value, double leading, double trailing, double length) {
        // With borders at 0 and 320 and a length of 1000, a value of 50 becomes 0 and -900 becomes
        // -680. When the list is shorter than the space, the leading border wins.
        return std::min(leading, std::max(trailing - length, value));
    };
    const Vec2 leading = contentToLocal({params_.leftBorder.value_or(0), params_.topBorder.value_or(0)});
    const Vec2 trailing = contentToLocal({params_.rightBorder.value_or(0), params_.bottomBorder.value_or(0)});
    if (params_.leftBorder && params_.rightBorder) {
        destination.x = limit(destination.x, leading.x, trailing.x, itemsGroup_.width());
    }
    if (params_.topBorder && params_.bottomBorder) {
        destination.y = limit(destination.y, leading.y, trailing.y, itemsGroup_.height());
    }
    return destination;
}

DisplayObject* WFScrollList::getClosestItem() const {
    const double offset = along(itemsGroup_.position() - center());
    DisplayObject* closest = nullptr;
    double best = kInfinity;
    for (const Slot& slot : items_) {
        const double distance = std::abs(slot.position + offset);
        // Of two items equally near, the later one wins, since an equal distance is not skipped.
        if (!slot.object || slot.isLeaving || distance > best) continue;
        best = distance;
        closest = slot.object.get();
    }
    return closest;
}

void WFScrollList::lockOnClosestItem() {
    if (DisplayObject* closest = getClosestItem()) focus(*closest, kFocusTime);
}

void WFScrollList::lockOnNextItem(const DisplayObject& closest, bool towardsEnd) {
    const std::size_t place = placeOf(closest);
    // There is no neighbour past either end; nothing gets the focus here, and `snap` falls back on
    // the closest item.
    if (towardsEnd ? place + 1 == items_.size() : place == 0) return;
    const Slot& neighbour = items_[towardsEnd ? place + 1 : place - 1];
    if (neighbour.object && !neighbour.isLeaving) focus(*neighbour.object, kFocusTime);
}

// Touch.

bool WFScrollList::onTouch(const TouchEvent& event) {
    if (event.phase == engine::TouchPhase::kBegan) {
        touch_ = Touch{.id = event.id, .start = event.start, .last = event.position, .startTime = event.time};
        stopMovementWithSpeed();
        // The timer's callback unwraps `wheel_`, so it must be cancelled whenever `wheel_` is
        // cleared.
        wheelRest_.cancel();
        wheel_.reset();
    } else if (touch_ && touch_->start != event.start) {
        // What is left of an earlier touch, whose end a control kept to itself.
        touch_.reset();
    }
    if (event.isOver()) return endTouch(event);

    runtime().input().setFocus(*overlay_, event.id);
    if (touch_ && event.phase == engine::TouchPhase::kMoved) drag(event);
    // Until the touch has become a drag, the answer is false and the controls beneath get it too.
    return touch_ && touch_->moved;
}

void WFScrollList::drag(const TouchEvent& event) {
    const double delta = along(event.position - touch_->last);
    lazyLoad(delta);
    // `last` stays put until the drag begins, so small moves add up: three of 4 units give 4, 8
    // and 12, and the third starts the drag with the full 12.
    touch_->moved = touch_->moved || std::abs(delta) > kMoveSensitivity;
    if (!touch_->moved) return;

    const Ends edges = endsOf(itemsGroup_.contentBounds());
    // A step that would reach the border is dropped whole, not shortened.
    const bool reachesBorder =
        delta > 0 ? edges.leading + delta >= borders().leading : edges.trailing + delta <= borders().trailing;
    if (!reachesBorder) itemsGroup_.translate(onAxis(delta));
    // Follows the finger even when the step was refused, so turning back moves the list straight
    // away.
    touch_->last = event.position;
    dropFocus();
}

bool WFScrollList::endTouch(const TouchEvent& event) {
    runtime().input().releaseFocus(*overlay_);
    // Taken out first, so whatever the events below set off finds no touch in progress.
    const std::optional<Touch> touch = std::exchange(touch_, std::nullopt);
    if (!touch || !touch->moved) {
        TouchEvent tap = event;
        tap.target = getItemUnderEvent(event);
        if (tap.target) tap.target->dispatch(engine::kTouch, tap);
        return false;
    }

    const double travel = along(event.position - event.start);
    // Several events of one step all bear the same time.
    const Millis duration = std::max(event.time - touch->startTime, engine::kStep);
    if (params_.disableFocus) {
        // A drag of 300 units in 0.2 seconds is 1500 a second, which gives 30 a frame.
        startMovementWithSpeed(onAxis(travel / engine::Seconds(duration).count() / kFlingDivisor));
    } else {
        snap(travel, duration);
    }
    return true;
}

void WFScrollList::snap(double travel, Millis duration) {
    const DisplayObject* closest = getClosestItem();
    const bool isFlick = duration < kTimeSensitivity && std::abs(travel) > kMoveSensitivity;
    // A short flick may leave the old item closest; going to its neighbour keeps the list from
    // springing back. If the drag has already brought another item closest, that one is taken
    // below.
    if (isFlick && closest && closest == lastFocus_.get()) lockOnNextItem(*closest, travel < 0);
    if (!focusedItem_) lockOnClosestItem();
}

bool WFScrollList::onWheel(const engine::WheelEvent& event) {
    double distance = along(event.delta);
    if (isHorizontal_ && distance == 0) distance = event.delta.y;
    if (distance == 0) return false;
    // A finger has the list; a touch whose end a control kept is over.
    if (touch_ && runtime().input().isDown(touch_->id)) return true;

    stopMovementWithSpeed();
    if (params_.disableFocus) {
        moveGroup(onAxis(distance));
        return true;
    }
    if (!wheel_) wheel_ = WheelDrag{.startTime = runtime().now()};
    // Counts how far the list really moved, so turning on against the last item adds nothing and
    // cannot pass for a flick.
    wheel_->travel += moveBetweenItems(distance);
    dropFocus();
    wheelRest_.cancel();
    wheelRest_ = runtime().timers().start(*this, kWheelRestTime, [this] {
        const WheelDrag turned = *std::exchange(wheel_, std::nullopt);
        // The time includes the rest of 150 ms, so the turns must span less than 350 ms to count
        // as a flick.
        snap(turned.travel, std::max(runtime().now() - turned.startTime, engine::kStep));
    });
    return true;
}

double WFScrollList::moveBetweenItems(double distance) {
    loadAhead(distance);
    std::optional<Ends> range;
    for (const Slot& slot : items_) {
        if (!slot.object || slot.isLeaving) continue;
        // The group position that would centre this item. The first item gives the highest value
        // and the last the lowest, hence the maximum for leading and the minimum for trailing.
        const double resting = along(center() - restingPosition(slot));
        range = range ? Ends{std::max(range->leading, resting), std::min(range->trailing, resting)}
                      : Ends{resting, resting};
    }
    if (!range) return 0;
    const double now = along(itemsGroup_.position());
    // With a range from 110 down to -90 and the group at -60, a turn of -100 stops at -90 and
    // gives -30. Including the present position keeps a group that is already outside from being
    // pulled back.
    distance = std::clamp(now + distance, std::min(range->trailing, now), std::max(range->leading, now)) - now;
    itemsGroup_.translate(onAxis(distance));
    return distance;
}

DisplayObject* WFScrollList::getItemUnderEvent(const TouchEvent& event) const {
    // Headers can be tapped too, but an item at the same point comes first.
    for (const auto* slots : {&items_, &headers_}) {
        for (const Slot& slot : *slots) {
            if (slot.object && slot.object->contentBounds().contains(event.position)) return slot.object.get();
        }
    }
    return nullptr;
}

// Free scrolling.

void WFScrollList::startMovementWithSpeed(Vec2 speed) {
    fling_ = runtime().events().on(engine::kEnterFrame, [this, speed]() mutable {
        // Starting at 30, the steps are 30, 27, 24.3 and so on: about 298 units over 48 frames if
        // no border intervenes.
        if (isRemoved() || std::abs(along(speed)) < kMinMoveSpeed) return stopMovementWithSpeed();
        moveGroup(speed);
        speed = speed * kFriction;
    });
}

void WFScrollList::moveGroup(Vec2 delta) {
    double distance = along(delta);
    if (distance == 0) return;
    loadAhead(distance);

    const Ends edges = endsOf(itemsGroup_.contentBounds());
    const Ends limits = borders();
    // A list that fits between its borders does not scroll.
    if (edges.leading >= limits.leading && edges.trailing <= limits.trailing) return stopMovementWithSpeed();
    // With the last edge at 350 and its border at 320, a step of -50 is cut to -30.
    distance = std::min(std::max(distance, limits.trailing - edges.trailing), limits.leading - edges.leading);
    itemsGroup_.translate(onAxis(distance));
}

void WFScrollList::alignWithMinBorder() {
    alignCorner(itemsGroup_.contentBounds().pointAt({0, 0}), params_.leftBorder, params_.topBorder);
}

void WFScrollList::alignWithMaxBorder() {
    alignCorner(itemsGroup_.contentBounds().pointAt({1, 1}), params_.rightBorder, params_.bottomBorder);
}

void WFScrollList::alignCorner(Vec2 corner, std::optional<double> borderX, std::optional<double> borderY) {
    // An axis without a border uses the corner's own coordinate, so nothing moves along it.
    itemsGroup_.translate(Vec2{borderX.value_or(corner.x), borderY.value_or(corner.y)} - corner);
}

// Editing. Numbers and places change at once and only the pictures follow in time, so edits may overlap.

void WFScrollList::addItemToList(ItemNumber number, std::shared_ptr<DisplayObject> item, bool animated,
                                 const ItemAnimation& animation) {
    const std::size_t place = placeFor(number);
    const bool growsToFullSize = animated && !animation;
    // An item that will be tweened to full scale is measured by its own width and height, as its
    // bounds may still be small. The caller sets the scale it starts from; nothing here does.
    const double length = growsToFullSize ? along({item->width(), item->height()}) : lengthOf(*item);
    const bool takesPlaceOfAnother = place < items_.size() && items_[place].number.section == number.section;
    // Worked out before the shift, while the slot still has its old position; the new item takes
    // over that leading edge.
    const Vec2 position = takesPlaceOfAnother ? levelWith(items_[place], *item, length)
                                              : onAxis(endBefore(place, number.section) + gap() + length / 2);

    // Renumbering and shifting come before the insertion, or the new item would be renumbered and
    // moved as well.
    if (takesPlaceOfAnother && items_[place].number == number) renumberFrom(number, 1);
    shift(place, number.section, length + gap(), animated);
    placeItem(place, item, number, length, position);
    growOverlay(length + gap());

    if (growsToFullSize) {
        runtime().tweens().to(*item, {.xScale = 1, .yScale = 1, .time = kEditTime});
    } else if (animated) {
        animation(*item, [] {});
    }
    if (!params_.disableFocus) focus(*item, std::nullopt);
}

// Finds the slot with this number or else the end of its section. In a lazy list, a number up to
// the lowest one loaded goes before the loaded items.
std::size_t WFScrollList::placeFor(ItemNumber number) const {
    const bool precedesLoaded = isLazy() && number.index <= lowestItemLoaded_;
    const auto found = std::ranges::find_if(items_, [&](const Slot& slot) {
        return slot.number == number || slot.number.section > number.section ||
               (precedesLoaded && slot.number.section == number.section);
    });
    return static_cast<std::size_t>(found - items_.begin());
}

void WFScrollList::removeItemFromList(ItemNumber number, bool animated, const ItemAnimation& animation) {
    const auto slot = std::ranges::find(items_, number, &Slot::number);
    // The test also marks the item as leaving, so a second call for it does nothing and
    // `getClosestItem` passes it over.
    if (slot == items_.end() || !slot->object || std::exchange(slot->isLeaving, true)) return;
    DisplayObject& item = *slot->object;
    // The focus goes without a `kLost` event.
    if (focusedItem_.get() == &item) focusedItem_.reset();

    const auto onGone = engine::guarded(item, [this, &item, animated] { closeGapOf(item, animated); });
    if (!animated) {
        closeGapOf(item, false);
    } else if (animation) {
        // The item keeps its slot and its room until the animation calls `onGone`; one that never
        // does leaves the gap open.
        animation(item, onGone);
    } else {
        runtime().tweens().to(item, {.xScale = 0, .yScale = 0, .time = kEditTime, .onComplete = onGone});
    }
}

void WFScrollList::closeGapOf(DisplayObject& item, bool animated) {
    // Looked up afresh, since other edits may have moved the item while it was leaving.
    const std::size_t place = placeOf(item);
    const Slot slot = items_[place];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(place));
    item.removeSelf();

    // The slot is erased by now, so just the items after it change: without number 3, 4 becomes 3
    // and 5 becomes 4.
    renumberFrom(slot.number, -1);
    shift(place, slot.number.section, -(slot.length + gap()), animated);
    growOverlay(-(slot.length + gap()));
    // When later items slide into the gap, the lock waits out their slide; after the last item
    // nothing slides, so it comes at once.
    if (animated && place < items_.size()) {
        runtime().timers().start(*this, kEditTime, [this] { lockOnClosestItem(); });
    } else {
        lockOnClosestItem();
    }
}

void WFScrollList::renumberFrom(ItemNumber number, int change) {
    for (Slot& slot : items_) {
        if (slot.number.section == number.section && slot.number.index >= number.index) slot.number.index += change;
    }
}

void WFScrollList::shift(std::size_t place, int section, double distance, bool animated) {
    const auto move = [&](Slot& slot) {
        slot.position += distance;
        // An earlier slide would still pull towards its old target. The new target comes from the
        // slot, so it includes every shift so far, even if the picture had not arrived.
        slot.slide.cancel();
        if (!slot.object) return;
        const Vec2 target = restingPosition(slot);
        if (!animated) return slot.object->setPosition(target);
        slot.slide = runtime().tweens().to(*slot.object, {.x = target.x, .y = target.y, .time = kEditTime});
    };
    for (; place < items_.size(); ++place) move(items_[place]);
    for (Slot& header : headers_) {
        if (header.number.section > section) move(header);
    }
}

}  // namespace wfkit
