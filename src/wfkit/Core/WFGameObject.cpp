#include "wfkit/Core/WFGameObject.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace wfkit {

using enum GameObjectState;

WFGameObject::WFGameObject(const CoreContext& context, const LifecycleNotifications& notifications,
                           LifecycleCallbacks callbacks)
    : TimerControls(context.timer),
      TransitionControls(context.runtime.tweens()),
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
        if (child.parentObject_) child.gameObject_removeSelf();
        std::erase_if(childObjects_, [](const auto& known) { return !known; });
        child.parentObject_ = *this;
        childObjects_.emplace_back(child);
    }
    if (options.noAutoSync) return;
    if (gameObject_isDead()) return child.gameObject_stop();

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

void WFGameObject::runStart() {
    pauseListener_ = listenTo(lifecycleNotifications_.pause, &WFGameObject::gameObject_pause);
    stopListener_ = listenTo(lifecycleNotifications_.stop, &WFGameObject::gameObject_stop);
    onStart();
    forEveryChild(&WFGameObject::gameObject_start);
}

void WFGameObject::runPause() {
    resumeListener_ = listenTo(lifecycleNotifications_.resume, &WFGameObject::gameObject_resume);
    forEveryChild(&WFGameObject::gameObject_pause);
    onPause();
    pauseAllTimers();
    pauseAllTransitions();
    pauseListener_.reset();
}

void WFGameObject::runResume() {
    pauseListener_ = listenTo(lifecycleNotifications_.pause, &WFGameObject::gameObject_pause);
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
    forEveryChild(&WFGameObject::gameObject_resume);
    resumeListener_.reset();
}

void WFGameObject::runStop() {
    forEveryChild(&WFGameObject::gameObject_stop);
    onStop();
    stopAllTimers();
    cancelAllTransitions();
    pauseListener_.reset();
    stopListener_.reset();
    listenersUntilStop_.clear();
}

/// Reaches each child once, those that are inserted on the way included.
void WFGameObject::forEveryChild(Operation operation) {
    std::vector<engine::Handle<WFGameObject>> handled;
    for (bool found = true; found;) {
        found = false;
        for (const auto& child : std::vector(childObjects_)) {
            if (!child || std::ranges::find(handled, child) != handled.end()) continue;
            handled.push_back(child);
            found = true;
            (*child.*operation)();
        }
    }
}

engine::Subscription WFGameObject::listenTo(const std::optional<Notification<>>& notification, Operation operation) {
    if (!notification) return {};
    WFNotification* chosen = lifecycleNotifications_.notificationsObserver;
    WFNotification& centre = chosen ? *chosen : coreContext_.notifications;
    return centre.registerListener(*notification, [this, operation] { (this->*operation)(); }).limitedTo(*this);
}

}  // namespace wfkit
