/*
 * Listens for key events and passes a released back key to the front entry of a vector that serves
 * as the stack. Owners and lock holders are kept as handles that turn empty when the object is
 * gone; inserting, locking and dispatching sweep such entries out first. The exit question is an
 * ordinary listener owned by a member of this class, so the same code stacks and removes it.
 */
#include "wfkit/Presentation/WFBackKeyListeners.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Presentation/WFI18n.h"

namespace wfkit {

WFBackKeyListeners::WFBackKeyListeners(const CoreContext& context, const WFI18n& i18n)
    : context_(context),
      i18n_(i18n),
      keys_(context.runtime.events().on(engine::kKey, [this](const engine::KeyEvent& event) { return onKey(event); })) {
}

void WFBackKeyListeners::insertBackKeyListener(const engine::Trackable& owner, Listener listener, int index) {
    // Sweeping comes first so that `index` counts living listeners alone.
    dropOrphans();
    // Turns the position into an offset and keeps it within the stack: with two listeners, index 1
    // gives 0, index 9 gives 2, which is the bottom, and index 0 gives 0.
    const int above = std::clamp(index - 1, 0, static_cast<int>(listeners_.size()));
    listeners_.insert(listeners_.begin() + above, {owner, std::move(listener)});
}

void WFBackKeyListeners::addBackKeyListener(const engine::Trackable& owner, Listener listener) {
    removeBackKeyListener();
    insertBackKeyListener(owner, std::move(listener));
}

void WFBackKeyListeners::removeBackKeyListener(const engine::Trackable& owner) {
    const auto found =
        std::ranges::find_if(listeners_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
    if (found != listeners_.end()) listeners_.erase(found);
}

void WFBackKeyListeners::addHomeBackKeyListener() {
    listeners_.push_back({exitConfirmation_, [this] { confirmExit(); }});
}

void WFBackKeyListeners::addConfirmExit() {
    insertBackKeyListener(exitConfirmation_, [this] { confirmExit(); });
}

void WFBackKeyListeners::lock(const engine::Trackable& tracker) {
    engine::require(!isLockedBy(tracker),
                    "ERROR : WFBackKeyListeners : lock : Cannot lock - listeners are already locked by this tracker.");
    dropOrphans();
    lockTrackers_.emplace_back(tracker);
}

void WFBackKeyListeners::unlock(const engine::Trackable& tracker) {
    engine::require(isLockedBy(tracker),
                    "ERROR : WFBackKeyListeners : unlock : Cannot unlock - listeners are not locked by this tracker.");
    std::erase_if(lockTrackers_, [&](const Owner& holder) { return holder.get() == &tracker; });
}

bool WFBackKeyListeners::isLocked() const {
    // Tests each handle, so a lock whose holder is gone doesn't count even before it is swept out.
    return std::ranges::any_of(lockTrackers_, [](const Owner& holder) { return static_cast<bool>(holder); });
}

bool WFBackKeyListeners::isLockedBy(const engine::Trackable& tracker) const {
    return std::ranges::any_of(lockTrackers_, [&](const Owner& holder) { return holder.get() == &tracker; });
}

bool WFBackKeyListeners::onKey(const engine::KeyEvent& event) {
    // In the simulator the key "b" stands in for the back key.
    const bool isBackKey = event.keyName == "back" || (event.keyName == "b" && context_.platform.simulator);
    if (!isBackKey || event.phase != engine::KeyEvent::Phase::kUp) return false;

    dropOrphans();
    // The key counts as handled even when no listener runs.
    if (listeners_.empty() || isLocked()) return true;
    // A copy, since most listeners take themselves off the stack.
    if (const Listener top = listeners_.front().listener) top();
    return true;
}

void WFBackKeyListeners::dropOrphans() {
    std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
    std::erase_if(lockTrackers_, [](const Owner& holder) { return !holder; });
}

void WFBackKeyListeners::confirmExit() {
    static constexpr int kConfirmButton = 1;
    // A further press while the question is open finds the flag set and opens no second dialog.
    if (std::exchange(isAlertOpen_, true)) return;
    context_.runtime.dialogs().showAlert(
        {.title = i18n_.t("WFBackKeyListenerExitTitle"),
         .message = i18n_.t("WFBackKeyListenerExitDescription"),
         .buttons = {i18n_.t("WFBackKeyListenerConfirmExit"), i18n_.t("WFBackKeyListenerCancelExit")}},
        exitConfirmation_, [this](std::optional<int> button) {
            // Cleared for every answer, so the question can be asked again. An answer without a
            // button is unequal to 1 and leaves the application running.
            isAlertOpen_ = false;
            if (button == kConfirmButton) context_.runtime.device().requestExit();
        });
}

}  // namespace wfkit
