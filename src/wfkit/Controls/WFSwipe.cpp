/*
 * Watches an object's touches and dispatches a swipe on that object, either during a move that
 * passes a distance limit or at a release that was fast enough. The landing takes the touch's
 * focus and notes the time; moves and the release measure the travel from the touch's start and
 * share one path to the dispatch. A small state machine shuts out the rest of a touch that has
 * swiped.
 */
#include "wfkit/Controls/WFSwipe.h"

#include <cmath>

#include "engine/Runtime.h"
#include "wfkit/Core/WFStateMachine.h"

namespace wfkit {

using engine::DisplayObject;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

namespace {

/// A swipe ends its touch: what the finger does afterwards is ignored until the next touch begins.
enum class SwipeState { kSwipeStateBegan, kSwipeStateEnded };
enum class SwipeInput { kSwipeInputBegin, kSwipeInputEnd };
using SwipeMachine = WFStateMachine<SwipeState, SwipeInput>;

SwipeMachine::Description swipeMachine() {
    using enum SwipeState;
    using enum SwipeInput;
    return {.initialState = kSwipeStateBegan,
            .states = {{.state = kSwipeStateBegan, .transitionTable = {{kSwipeInputEnd, kSwipeStateEnded}}},
                       {.state = kSwipeStateEnded, .transitionTable = {{kSwipeInputBegin, kSwipeStateBegan}}}}};
}

/// An object's swipe listener is found through this event, to which only it listens.
struct Detach {};
constexpr engine::Event<Detach> kDetach{"removeSwipeEventListener"};

/// Owned by the two closures that it gives its object.
class SwipeListener {
public:
    SwipeListener(DisplayObject& object, const SwipeParams& params)
        : object_(object), input_(object.runtime().input()), params_(params), machine_(swipeMachine()) {}

    static void attach(DisplayObject& object, const SwipeParams& params) {
        const auto listener = std::make_shared<SwipeListener>(object, params);
        listener->touches_ =
            object.on(engine::kTouch, [listener](const TouchEvent& event) { listener->onTouch(event); });
        listener->detaching_ = object.on(kDetach, [listener] { listener->detach(); });
    }

private:
    void detach() {
        // An empty subscription is also the sign by which `fire` knows that the listener has been
        // removed.
        touches_.reset();
        detaching_.reset();
    }

    void onTouch(const TouchEvent& event) {
        if (event.phase == TouchPhase::kBegan) {
            input_.setFocus(object_, event.id);
            startTime_ = event.time;
            machine_.transitionWithInput(SwipeInput::kSwipeInputBegin);
        }
        if (machine_.state() == SwipeState::kSwipeStateEnded) return;
        if (event.phase == TouchPhase::kMoved) onMoved(event);
        if (event.phase == TouchPhase::kEnded) onEnded(event);
    }

    void onMoved(const TouchEvent& event) {
        // The touch may have landed elsewhere and slid onto the object; its time then counts from
        // the first move seen here.
        if (!startTime_) startTime_ = event.time;
        const Vec2 travel = event.position - event.start;
        // With the default infinite limits no move passes, so the swipe waits for the release.
        fireOnAxes(event, std::abs(travel.x) > params_.xLimit, std::abs(travel.y) > params_.yLimit);
    }

    void onEnded(const TouchEvent& event) {
        releaseFocus(event);
        const auto startTime = std::exchange(startTime_, std::nullopt);
        if (!startTime) return;
        const Vec2 travel = event.position - event.start;
        // Speed is compared as distance: at 100 units a second, a touch of 0.3 seconds needs 30
        // units, so 40 right and 10 down swipes right only.
        const double leastTravel = params_.speedSensitivity * engine::Seconds(event.time - *startTime).count();
        fireOnAxes(event, std::abs(travel.x) >= leastTravel, std::abs(travel.y) >= leastTravel);
    }

    void fireOnAxes(const TouchEvent& event, bool horizontally, bool vertically) {
        const Vec2 travel = event.position - event.start;
        // A touch of no duration needs no travel, so an axis without movement, which has no
        // direction, is excluded here.
        if (horizontally && travel.x != 0) fire(event, travel.x < 0 ? SwipeDirection::kLeft : SwipeDirection::kRight);
        if (vertically && travel.y != 0) fire(event, travel.y < 0 ? SwipeDirection::kUp : SwipeDirection::kDown);
    }

    void fire(const TouchEvent& event, SwipeDirection direction) {
        // The first of two swipes may have removed this listener.
        if (!touches_) return;
        // Giving up the focus before the dispatch lets a listener hand it to another object and
        // keep it there.
        releaseFocus(event);
        object_.dispatch(kSwipe, {event, direction});
        // `fireOnAxes` does not look at the state, so a diagonal swipe still gets its second event
        // after this.
        machine_.transitionWithInput(SwipeInput::kSwipeInputEnd);
    }

    void releaseFocus(const TouchEvent& event) {
        if (input_.focus(event.id) == &object_) input_.clearFocus(event.id);
    }

    DisplayObject& object_;
    engine::Input& input_;
    SwipeParams params_;
    std::optional<engine::Millis> startTime_;
    SwipeMachine machine_;
    engine::Subscription touches_, detaching_;
};

}  // namespace

void addSwipeEventListener(DisplayObject& object, const SwipeParams& params) {
    if (object.listenerCount(kDetach.name) == 0) SwipeListener::attach(object, params);
}

void removeSwipeEventListener(DisplayObject& object) {
    object.dispatch(kDetach);
}

}  // namespace wfkit
