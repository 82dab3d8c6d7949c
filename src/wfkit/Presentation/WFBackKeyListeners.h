/// Routes the back key to one listener at a time: the top of a stack, and none while anyone holds a lock. A listener is
/// known by its owner. Listeners and locks both end when their owner is gone.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Subscription.h"
#include "wfkit/Core/CoreContext.h"

namespace engine {
struct KeyEvent;
}

namespace wfkit {

class WFI18n;

class WFBackKeyListeners {
public:
    using Listener = std::function<void()>;

    WFBackKeyListeners(const CoreContext& context, const WFI18n& i18n);

    /// Position 1 is the top.
    void insertBackKeyListener(const engine::Trackable& owner, Listener listener, int index = 1);
    /// Makes it the only one.
    void addBackKeyListener(const engine::Trackable& owner, Listener listener);
    /// Removes the owner's topmost listener, if it has any.
    void removeBackKeyListener(const engine::Trackable& owner);
    /// Empties the stack.
    void removeBackKeyListener() { listeners_.clear(); }

    /// The question whether to leave the application: at the bottom of the stack, or on top.
    void addHomeBackKeyListener();
    void removeHomeBackKeyListener() { removeConfirmExit(); }
    void addConfirmExit();
    void removeConfirmExit() { removeBackKeyListener(exitConfirmation_); }

    /// Locking twice, and unlocking without a lock, are errors.
    void lock(const engine::Trackable& tracker);
    void unlock(const engine::Trackable& tracker);
    bool isLocked() const;
    bool isLockedBy(const engine::Trackable& tracker) const;
    void addBackKeyBlocker() { lock(blockerToken_); }
    void removeBackKeyBlocker() { unlock(blockerToken_); }

private:
    using Owner = engine::Handle<const engine::Trackable>;
    struct Entry {
        Owner owner;
        Listener listener;
    };

    bool onKey(const engine::KeyEvent& event);
    void dropOrphans();
    void confirmExit();

    const CoreContext& context_;
    const WFI18n& i18n_;
    /// The top comes first.
    std::vector<Entry> listeners_;
    std::vector<Owner> lockTrackers_;
    engine::Trackable exitConfirmation_;
    engine::Trackable blockerToken_;
    bool isAlertOpen_ = false;
    engine::Subscription keys_;
};

}  // namespace wfkit
