/*
 * Ties timers and tweens to one run of a game. `init` subscribes the operations to the five
 * notifications, `finish` halts the work and drops those subscriptions, and `restart` chains the
 * two. A pair of flags keeps a repeated call from running twice.
 */
#include "wfkit/Core/WFEntity.h"

namespace wfkit {

WFEntity::WFEntity(const CoreContext& context, const EntityNotifications& notifications, EntityCallbacks callbacks)
    : TimerControls(context.timer),
      centre_(context.notifications),
      notifications_(notifications),
      callbacks_(std::move(callbacks)) {}

void WFEntity::init() {
    if (finished_ || std::exchange(initialized_, true)) return;
    listenTo(notifications_.pause, &WFEntity::doPause);
    listenTo(notifications_.resume, &WFEntity::resume);
    listenTo(notifications_.restart, &WFEntity::restart);
    listenTo(notifications_.gameOver, &WFEntity::finish);
    listenTo(notifications_.exitGame, &WFEntity::finish);
    if (callbacks_.onInit) callbacks_.onInit();
}

void WFEntity::doPause() {
    pauseAllTimers();
    pauseAllTransitions();
    if (callbacks_.onPause) callbacks_.onPause();
}

void WFEntity::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    if (callbacks_.onResume) callbacks_.onResume();
}

void WFEntity::finish() {
    if (std::exchange(finished_, true)) return;
    stopAllTimers();
    // Cancelling a tween may destroy the entity, so its lifetime is noted first and no member is
    // touched once it is gone.
    const engine::Lifetime self(*this);
    cancelAllTransitions();
    if (!self.isAlive()) return;
    listeners_.clear();
    if (callbacks_.onFinish) callbacks_.onFinish();
}

void WFEntity::restart() {
    const engine::Lifetime self(*this);
    finish();
    if (!self.isAlive()) return;
    // `init` returns at once while either flag is set, so both must be cleared before it.
    initialized_ = finished_ = false;
    init();
}

void WFEntity::listenTo(Notification<> notification, void (WFEntity::*operation)()) {
    const auto listener = [this, operation] { (this->*operation)(); };
    listeners_.push_back(centre_.registerListener(notification, listener).limitedTo(*this));
}

}  // namespace wfkit
