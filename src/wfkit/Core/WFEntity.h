/// A lifecycle simpler than the game object's: no states and no children. An entity is initialised once, pauses and
/// resumes its timers and frame-driven tweens with the game, starts over on a restart, and finishes for good when the
/// game is over or left.
#pragma once

#include <functional>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Core/WFTimer.h"
#include "wfkit/Core/WFTransitionImproved.h"

namespace wfkit {

/// The game's own names, on the default centre.
struct EntityNotifications {
    Notification<> pause, resume, restart, gameOver, exitGame;
};

struct EntityCallbacks {
    std::function<void()> onInit, onPause, onResume, onFinish;
};

class WFEntity : public TimerControls, public ImprovedTransitionControls {
public:
    WFEntity(const CoreContext& context, const EntityNotifications& notifications, EntityCallbacks callbacks = {});

    /// Ignored once it has run, and after `finish`.
    void init();
    /// Neither asks whether it is needed.
    void doPause();
    void resume();
    /// Ignored once it has begun.
    void finish();

    bool initialized() const { return initialized_; }
    bool finished() const { return finished_; }

private:
    void restart();
    void listenTo(Notification<> notification, void (WFEntity::*operation)());

    WFNotification& centre_;
    EntityNotifications notifications_;
    EntityCallbacks callbacks_;
    engine::Subscriptions listeners_;
    bool initialized_ = false;
    bool finished_ = false;
};

}  // namespace wfkit
