/// The lifecycle of whatever runs over time: dead, alive or paused. Its timers, tweens and child game objects follow
/// it. Inherit it beside a display class, or alone.
///
/// On start and resume an object acts before its children, on pause and stop after them. Inside a hook the state is
/// still the one being left, and an operation called there waits until the hook has returned. Stopping a paused
/// object resumes it first. A hook may destroy its object, or a child's hook its parent: what is left of the change is
/// then skipped.
#pragma once

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Core/WFStateMachine.h"
#include "wfkit/Core/WFTimer.h"
#include "wfkit/Core/WFTransition.h"

namespace wfkit {

enum class GameObjectState { kStateDead, kStateAlive, kStatePaused };

/// The notifications on which an object pauses, resumes and stops by itself.
struct LifecycleNotifications {
    /// The default centre when null.
    WFNotification* notificationsObserver = nullptr;
    std::optional<Notification<>> pause, resume, stop;
};

/// For the owner of a ready-made game object; a subclass overrides the hooks instead.
struct LifecycleCallbacks {
    std::function<void()> onStart, onStop, onPause, onResume;
};

struct GameObjectConfig {
    LifecycleCallbacks callbacks;
    LifecycleNotifications notifications;
};

class WFGameObject : public TimerControls, public WFTransition {
public:
    struct InsertOptions {
        bool noAutoSync = false;
    };

    explicit WFGameObject(const CoreContext& context, const LifecycleNotifications& notifications = {},
                          LifecycleCallbacks callbacks = {});

    /// One that does not fit the state is ignored.
    void gameObject_start();
    void gameObject_stop();
    void gameObject_pause();
    void gameObject_resume();
    GameObjectState gameObject_state() const { return lifecycle_.state(); }
    bool gameObject_isDead() const { return gameObject_state() == GameObjectState::kStateDead; }

    /// Makes `child` follow this object and brings it to this object's state. This tree owns nothing and is
    /// independent of the display tree.
    void gameObject_insert(WFGameObject& child) { gameObject_insert(child, {}); }
    void gameObject_insert(WFGameObject& child, InsertOptions options);
    /// Both leave the child's state as it is.
    void gameObject_remove(WFGameObject& child);
    void gameObject_removeSelf();
    WFGameObject* gameObject_parent() const { return parentObject_.get(); }

protected:
    /// Unless overridden, each calls the callback of its name.
    virtual void onStart();
    virtual void onStop();
    virtual void onPause();
    virtual void onResume();

    /// Keeps a listener until this object stops or is removed.
    void keepUntilStop(engine::Subscription subscription);
    /// Listens on the default centre until this object stops or is removed.
    template <class Name, class Listener>
    void observe(Name notification, Listener listener) {
        keepUntilStop(coreContext_.notifications.registerListener(notification, std::move(listener)));
    }

private:
    enum class Input { kInputStart, kInputPause, kInputResume, kInputStop };
    using Machine = WFStateMachine<GameObjectState, Input>;
    using Operation = void (WFGameObject::*)();

    Machine::Description describeMachine();
    void runStart();
    void runPause();
    void runResume();
    void runStop();
    bool forEveryChild(Operation operation);
    engine::Subscription listenTo(const std::optional<Notification<>>& notification, Operation operation);

    const CoreContext& coreContext_;
    LifecycleNotifications lifecycleNotifications_;
    LifecycleCallbacks lifecycleCallbacks_;
    Machine lifecycle_;
    engine::Handle<WFGameObject> parentObject_;
    std::vector<engine::Handle<WFGameObject>> childObjects_;
    engine::Subscription pauseListener_, resumeListener_, stopListener_;
    engine::Subscriptions listenersUntilStop_;
};

}  // namespace wfkit
