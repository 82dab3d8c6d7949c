/*
 * Queues touches, keys, text and wheel moves as they are posted, and hands them to display objects
 * when `step` runs. Touches, taps and wheel moves follow a route of hit objects and their
 * ancestors until one handles them; keys and text go to a single object. What nobody handles is
 * broadcast, unless a modal object is set. `modalChanges_` numbers the modal periods, and a touch
 * or held key remembers its own, so that its end does not reach a side that never saw it begin.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Group.h"

namespace engine {
namespace {

/// How far a finger may wander and still tap.
constexpr double kTapSlop = 10;
constexpr Millis kDoubleTapTime = 300ms;

/// Who gets an event, in order. It is fixed before the first listener runs, and keeps them all in memory.
using Route = std::vector<std::shared_ptr<DisplayObject>>;

// Fills `hits` front to back: the last child is drawn on top and so comes first, and a group
// follows its children. An object that is hidden or fully transparent is passed over with all its
// children, unless it is marked as hit-testable.
void collectHits(DisplayObject& object, Vec2 inParent, std::vector<DisplayObject*>& hits) {
    if (!object.isHitTestable && (!object.isVisible || object.alpha <= 0)) return;
    const Transform transform = object.transform();
    // An object scaled to nothing has no inverse to bring the point into its own space.
    if (!transform.isInvertible()) return;
    const Vec2 local = transform.inverse().apply(inParent);
    if (object.mask() && !object.mask()->admits(local)) return;

    // A group that does not admit the point shuts out its children only; its own `hitTest` is
    // still asked.
    if (const auto* group = dynamic_cast<Group*>(&object); group && group->admits(local)) {
        for (std::size_t index = group->numChildren(); index-- > 0;) collectHits(group->child(index), local, hits);
    }
    if (object.hitTest(local)) hits.push_back(&object);
}

// An object counts as within itself, and null is within nothing.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    while (object && object != &ancestor) object = object->parent();
    return object != nullptr;
}

/// Each leaf and then its ancestors that have not had their turn; with a scope, only what lies within it.
Route routeThrough(const std::vector<DisplayObject*>& leaves, const DisplayObject* scope) {
    Route route;
    for (DisplayObject* leaf : leaves) {
        for (DisplayObject* object = leaf; object; object = object->parent()) {
            if (scope && !isWithin(object, *scope)) break;
            auto shared = object->shared_from_this();
            // An object already on the route brought its ancestors with it, so the climb can stop.
            // For siblings A and B in a group G under the root, the route is A, G, root, B.
            if (std::ranges::find(route, shared) != route.end()) break;
            route.push_back(std::move(shared));
        }
    }
    return route;
}

/// A listener that throws counts as having handled the event, so that nothing below acts on it by accident.
template <class Payload>
void deliver(Runtime& runtime, Event<Payload> event, Payload payload, const Route& route, bool thenGlobally) {
    for (const auto& object : route) {
        // An earlier listener on the route may have removed this object; the route keeps it in
        // memory, but it no longer takes part.
        if (object->isRemoved()) continue;
        payload.target = object.get();
        bool handled = true;
        runtime.protect([&] { handled = object->dispatch(event, payload); });
        if (handled) return;
    }
    payload.target = nullptr;
    if (thenGlobally) runtime.broadcast(event, payload);
}

template <class Payload>
void deliverTyped(Runtime& runtime, Event<Payload> event, const Payload& payload, DisplayObject* modal,
                  DisplayObject* focused) {
    bool handled = false;
    // A modal object takes the place of the focused one and also ends the matter: nothing typed is
    // broadcast while it is set.
    if (DisplayObject* first = modal ? modal : focused) {
        runtime.protect([&] { handled = first->dispatch(event, payload); });
    }
    if (!modal && !handled) runtime.broadcast(event, payload);
}

}  // namespace

// Answering true ends the route, so neither the ancestors, nor what lies below, nor the global
// listeners get the event.
void swallowTouches(DisplayObject& object) {
    object.on(kTouch, object, [] { return true; });
    object.on(kTap, object, [] { return true; });
    object.on(kWheel, object, [] { return true; });
}

Input::Input(Runtime& runtime) : runtime_(runtime) {}

Input::~Input() = default;

void Input::postTouch(TouchPhase phase, TouchId id, Vec2 position) {
    queue_.emplace_back(TouchEvent{.phase = phase, .id = id, .position = position});
}

void Input::postKey(KeyEvent event) {
    queue_.emplace_back(std::move(event));
}

void Input::postText(std::string utf8) {
    queue_.emplace_back(TextEvent{std::move(utf8)});
}

void Input::postWheel(Vec2 position, Vec2 delta) {
    queue_.emplace_back(WheelEvent{.position = position, .delta = delta});
}

void Input::setFocus(DisplayObject& object, std::optional<TouchId> id) {
    if (id) {
        focusOfTouch_[*id] = object;
    } else {
        // A focus for all touches replaces those of single touches, which `focus` would otherwise
        // prefer.
        focusOfTouch_.clear();
        focusOfAll_ = object;
    }
}

void Input::releaseFocus(const DisplayObject& object) {
    std::erase_if(focusOfTouch_, [&](const auto& entry) { return entry.second.get() == &object; });
    if (focusOfAll_.get() == &object) focusOfAll_.reset();
}

void Input::clearFocus(std::optional<TouchId> id) {
    if (!id) {
        focusOfTouch_.clear();
        focusOfAll_.reset();
    } else if (touches_.contains(*id)) {
        // The entry of a live touch is emptied and not erased: `focus` then finds nothing for this
        // touch, where a missing entry would fall back on `focusOfAll_`. The entry goes when the
        // touch ends.
        focusOfTouch_[*id].reset();
    } else {
        focusOfTouch_.erase(*id);
    }
}

DisplayObject* Input::focus(TouchId id) const {
    const auto found = focusOfTouch_.find(id);
    return (found == focusOfTouch_.end() ? focusOfAll_ : found->second).get();
}

void Input::setKeyboardFocus(DisplayObject* object) {
    keyboardFocus_ = object;
}

void Input::setMultitouch(bool enabled) {
    multitouch_ = enabled;
}

void Input::setModal(DisplayObject* object) {
    modal_ = object;
    // Counted even when the same object is set again, so every call interrupts the touches under
    // way.
    ++modalChanges_;
}

std::vector<DisplayObject*> Input::objectsAt(Vec2 position) const {
    std::vector<DisplayObject*> hits;
    collectHits(runtime_.root(), position, hits);
    return hits;
}

void Input::step() {
    cancelInterruptedTouches();
    // The queue is taken out whole, so what a listener posts waits for the next step and cannot
    // upset this loop.
    for (const auto& posted : std::exchange(queue_, {})) {
        std::visit([this](const auto& event) { handle(event); }, posted);
        cancelInterruptedTouches();
    }
}

void Input::cancelTouches() {
    // Queued touches go first, or a waiting beginning would start a new touch right after this.
    std::erase_if(queue_, [](const auto& posted) { return std::holds_alternative<TouchEvent>(posted); });
    while (!touches_.empty()) cancelTouch(touches_.begin()->first);
}

void Input::cancelInterruptedTouches() {
    const auto isInterrupted = [this](const auto& entry) { return entry.second.era != modalChanges_; };
    while (true) {
        // Searched anew after each one, since listeners run by `cancelTouch` may change `touches_`
        // and leave an iterator invalid.
        const auto found = std::ranges::find_if(touches_, isInterrupted);
        if (found == touches_.end()) return;
        cancelTouch(found->first);
    }
}

void Input::handle(const TouchEvent& posted) {
    const TouchId id = posted.id;
    if (posted.phase == TouchPhase::kBegan) {
        // The device lost the end of the last one.
        if (touches_.contains(id)) cancelTouch(id);
        // The ignored finger gets no entry, so its later moves and its end stop at the lookup
        // below.
        if (!multitouch_ && !touches_.empty()) return;
        touches_[id] = {.start = posted.position, .era = modalChanges_, .beganInModal = static_cast<bool>(modal_)};
    }
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Touch& touch = found->second;
    touch.position = posted.position;
    // Once lost, a tap does not come back: a finger that moves by (6, 9), about 10.8 units, and
    // returns is no longer tapping.
    touch.isTap = touch.isTap && (touch.position - touch.start).length() <= kTapSlop;

    switch (posted.phase) {
        case TouchPhase::kEnded: endTouch(id); break;
        case TouchPhase::kCancelled: cancelTouch(id); break;
        default: deliverTouch(posted.phase, id, touch, modal_.get());
    }
}

void Input::endTouch(TouchId id) {
    // Taken out before any listener runs, so that a `cancelTouches` from within one cannot end the
    // same touch twice.
    const Touch touch = touches_.extract(id).mapped();
    DisplayObject* const scope = modal_.get();
    // Found first, so that the tap does not land on something that the release has only just opened.
    const Route tapped = touch.isTap ? routeThrough(objectsAt(touch.position), scope) : Route{};
    deliverTouch(TouchPhase::kEnded, id, touch, scope);
    // Only now, because `deliverTouch` looks the focus up to find who gets the end.
    focusOfTouch_.erase(id);
    // If the release opened or closed a modal object, the tap belongs to a situation that is gone.
    if (!touch.isTap || touch.era != modalChanges_) return;
    deliver(runtime_, kTap, {.position = touch.position, .numTaps = countTap(touch.position)}, tapped, !scope);
}

void Input::cancelTouch(TouchId id) {
    const Touch touch = touches_.extract(id).mapped();
    // The end goes to the side that saw the beginning, and to nobody when that was a modal object now gone.
    if (!touch.beganInModal) {
        deliverTouch(TouchPhase::kCancelled, id, touch, nullptr);
    } else if (touch.era == modalChanges_) {
        deliverTouch(TouchPhase::kCancelled, id, touch, modal_.get());
    }
    focusOfTouch_.erase(id);
}

void Input::deliverTouch(TouchPhase phase, TouchId id, const Touch& touch, DisplayObject* scope) {
    DisplayObject* const focused = focus(id);
    std::vector<DisplayObject*> leaves{focused};
    // A focus outside the modal object does not count, and the touch goes by its position instead.
    if (!focused || (scope && !isWithin(focused, *scope))) leaves = objectsAt(touch.position);
    // Happens when a touch from before the modal object is cancelled: the objects within it never
    // saw the touch begin.
    if (modal_ && !scope) std::erase_if(leaves, [this](const auto* leaf) { return isWithin(leaf, *modal_); });

    // Copies the touch before listeners run, as `touch` may refer to an entry of `touches_` that
    // one of them removes.
    const TouchEvent event{
        .phase = phase, .id = id, .position = touch.position, .start = touch.start, .time = runtime_.now()};
    deliver(runtime_, kTouch, event, routeThrough(leaves, scope), !scope);
}

// Each tap is compared with the one before it, not with the first: taps in one place at 0, 250 and
// 500 ms count 1, 2, 3, and one at 900 ms starts again at 1.
int Input::countTap(Vec2 position) {
    const Millis now = runtime_.now();
    const bool continues =
        lastTap_ && now - lastTap_->time <= kDoubleTapTime && (position - lastTap_->position).length() <= 2 * kTapSlop;
    lastTap_ = LastTap{.position = position, .time = now, .count = continues ? lastTap_->count + 1 : 1};
    return lastTap_->count;
}

void Input::handle(const KeyEvent& event) {
    if (event.phase == KeyEvent::Phase::kDown) {
        // Remembers in which modal period the key went down. A release in a later period is
        // dropped, while one with no recorded press is passed on.
        heldKeys_[event.keyName] = modalChanges_;
    } else if (const auto held = heldKeys_.extract(event.keyName); held && held.mapped() != modalChanges_) {
        return;
    }
    deliverTyped(runtime_, kKey, event, modal_.get(), keyboardFocus());
}

void Input::handle(const TextEvent& event) {
    deliverTyped(runtime_, kText, event, modal_.get(), keyboardFocus());
}

// Goes by the pointer's position alone; touch focus plays no part.
void Input::handle(const WheelEvent& event) {
    DisplayObject* const scope = modal_.get();
    deliver(runtime_, kWheel, event, routeThrough(objectsAt(event.position), scope), !scope);
}

}  // namespace engine
