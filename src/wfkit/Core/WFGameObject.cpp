/*
 * Runs a lifecycle from a table of states and inputs. The public operations feed an input to the
 * machine, and the action in the matching row does the work: it swaps notification listeners,
 * passes the operation on to the children, calls the hook and moves timers and tweens along. A
 * notification calls the same public operations, so it goes through the table as well. Parent and
 * child know each other by handles, which turn null when the object behind them goes.
 */
#include "wfkit/Core/WFGameObject.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace wfkit {

using enum GameObjectState;

WFGameObject::WFGameObject(const CoreContext& context, const LifecycleNotifications& notifications,
                           LifecycleCallbacks callbacks)
    : TimerControls(context.timer),
      WFTransition(context.runtime.tweens()),
      coreContext_(context),
      lifecycleNotifications_(notifications),
      lifecycleCallbacks_(std::move(callbacks)),
      lifecycle_(describeMachine()) {}

WFGameObject::Machine::Description WFGameObject::describeMachine() {
    using enum Input;
    const auto start = [this](auto...) { runStart(); };
    const auto pause = [this](auto...) { runPause(); };
    const auto resume = [this](auto...) { runResume(); };
    const auto stop = [this](auto...) { runStop(); };
    const auto resumeAndStop = [this](auto...) { runResume(), runStop(); };
    return {.initialState = kStateDead,
            .states = {
                {.state = kStateDead, .transitionTable = {{kInputStart, kStateAlive, start}}},
                {.state = kStateAlive,
                 .transitionTable = {{kInputPause, kStatePaused, pause}, {kInputStop, kStateDead, stop}}},
                {.state = kStatePaused,
                 .transitionTable = {{kInputResume, kStateAlive, resume}, {kInputStop, kStateDead, resumeAndStop}}},
            }};
}

void WFGameObject::gameObject_start() {
    lifecycle_.transitionWithInput(Input::kInputStart);
}

void WFGameObject::gameObject_stop() {
    lifecycle_.transitionWithInput(Input::kInputStop);
}

void WFGameObject::gameObject_pause() {
    lifecycle_.transitionWithInput(Input::kInputPause);
}

void WFGameObject::gameObject_resume() {
    lifecycle_.transitionWithInput(Input::kInputResume);
}

void WFGameObject::gameObject_insert(WFGameObject& child, InsertOptions options) {
    if (child.gameObject_parent() != this) {
        // Comes before the new parent is set: the old parent compares the child's parent with
        // itself and would otherwise refuse the removal with a warning.
        if (child.parentObject_) child.gameObject_removeSelf();
        // A child that was destroyed without being removed leaves a null handle behind; sweeping
        // here keeps these from piling up.
        std::erase_if(childObjects_, [](const auto& known) { return !known; });
        child.parentObject_ = *this;
        childObjects_.emplace_back(child);
    }
    if (options.noAutoSync) return;
    if (gameObject_isDead()) return child.gameObject_stop();

    // The table has no way from dead straight to paused, so a dead child under a paused parent is
    // started and then paused. An alive child is just paused there, and a paused one under an
    // alive parent is resumed.
    const bool paused = gameObject_state() == kStatePaused;
    if (child.gameObject_isDead()) {
        child.gameObject_start();
    } else if (!paused && child.gameObject_state() == kStatePaused) {
        child.gameObject_resume();
    }
    if (paused) child.gameObject_pause();
}

void WFGameObject::gameObject_remove(WFGameObject& child) {
    if (child.gameObject_parent() != this) {
        return coreContext_.runtime.log().print("WARNING : WFGameObject : remove - no such child");
    }
    child.parentObject_.reset();
    std::erase_if(childObjects_, [&](const auto& known) { return known.get() == &child; });
}

void WFGameObject::gameObject_removeSelf() {
    if (!parentObject_) return coreContext_.runtime.log().print("WARNING : WFGameObject : removeSelf - no parent");
    parentObject_->gameObject_remove(*this);
}

void WFGameObject::onStart() {
    if (lifecycleCallbacks_.onStart) lifecycleCallbacks_.onStart();
}

void WFGameObject::onStop() {
    if (lifecycleCallbacks_.onStop) lifecycleCallbacks_.onStop();
}

void WFGameObject::onPause() {
    if (lifecycleCallbacks_.onPause) lifecycleCallbacks_.onPause();
}

void WFGameObject::onResume() {
    if (lifecycleCallbacks_.onResume) lifecycleCallbacks_.onResume();
}

void WFGameObject::keepUntilStop(engine::Subscription subscription) {
    listenersUntilStop_.push_back(std::move(subscription).limitedTo(*this));
}

// A hook, a child's hook or a cancelled tween may destroy the object: each step that follows one asks whether it is
// still there, and one that is gone does nothing more.

void WFGameObject::runStart() {
    const engine::Lifetime alive = *this;
    // Both are registered ahead of the hook and the children. The resume listener is left to
    // `runPause`, as an alive object has no use for it.
    pauseListener_ = listenTo(lifecycleNotifications_.pause, &WFGameObject::gameObject_pause);
    stopListener_ = listenTo(lifecycleNotifications_.stop, &WFGameObject::gameObject_stop);
    onStart();
    if (alive.isAlive()) forEveryChild(&WFGameObject::gameObject_start);
}

void WFGameObject::runPause() {
    const engine::Lifetime alive = *this;
    // Registered before the children and the hook run, so a resume notification sent by one of
    // them finds a listener.
    resumeListener_ = listenTo(lifecycleNotifications_.resume, &WFGameObject::gameObject_resume);
    if (!forEveryChild(&WFGameObject::gameObject_pause)) return;
    onPause();
    if (!alive.isAlive()) return;
    // Follows the hook, so timers and tweens that `onPause` starts are paused as well.
    pauseAllTimers();
    pauseAllTransitions();
    pauseListener_.reset();
}

void WFGameObject::runResume() {
    const engine::Lifetime alive = *this;
    pauseListener_ = listenTo(lifecycleNotifications_.pause, &WFGameObject::gameObject_pause);
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
    // The order of the tests matters: neither the children nor the listener may be touched once
    // the object is gone.
    if (alive.isAlive() && forEveryChild(&WFGameObject::gameObject_resume)) resumeListener_.reset();
}

void WFGameObject::runStop() {
    const engine::Lifetime alive = *this;
    if (!forEveryChild(&WFGameObject::gameObject_stop)) return;
    onStop();
    if (!alive.isAlive()) return;
    // Timers and tweens that `onStop` starts end here too.
    stopAllTimers();
    cancelAllTransitions();
    if (!alive.isAlive()) return;
    // The resume listener needs no reset: a paused object goes through `runResume` first, which
    // drops it.
    pauseListener_.reset();
    stopListener_.reset();
    listenersUntilStop_.clear();
}

/// Reaches each child once, those that are inserted on the way included. False when the object went on the way.
bool WFGameObject::forEveryChild(Operation operation) {
    const engine::Lifetime alive = *this;
    // Repeats the pass until one finds no new child. If A and B are children and A inserts C, the
    // first pass handles A and B, the second C, and the third finds nothing and ends.
    std::vector<engine::Handle<WFGameObject>> handled;
    for (bool found = true; found;) {
        found = false;
        // Works on a copy, because an operation may insert or remove children and so invalidate
        // iterators into the list. A child removed during a pass is still reached if it is in that
        // copy.
        for (const auto& child : std::vector(childObjects_)) {
            if (!child || std::ranges::find(handled, child) != handled.end()) continue;
            handled.push_back(child);
            found = true;
            (*child.*operation)();
            if (!alive.isAlive()) return false;
        }
    }
    return true;
}

engine::Subscription WFGameObject::listenTo(const std::optional<Notification<>>& notification, Operation operation) {
    // Without a notification the result is an empty subscription, and the object then doesn't
    // react by itself.
    if (!notification) return {};
    WFNotification* chosen = lifecycleNotifications_.notificationsObserver;
    WFNotification& centre = chosen ? *chosen : coreContext_.notifications;
    return centre.registerListener(*notification, [this, operation] { (this->*operation)(); }).limitedTo(*this);
}

}  // namespace wfkit
