/// Keeps the device's reminders in step with the game. Whenever the player leaves they are set anew: one to come back
/// in a week, and one for each upgrade that is still under way. Returning clears the icon's badge.
#pragma once

#include "engine/core/Subscription.h"

namespace engine {
class EventDispatcher;
}

namespace wfkit {
class WFLocalNotifications;
}

namespace game {

class RealWorldClocksManager;

class Reminders {
public:
    Reminders(engine::EventDispatcher& events, wfkit::WFLocalNotifications& notifications,
              const RealWorldClocksManager& upgradeClocks);

    /// Unless the player has switched reminders off.
    void scheduleComeBack();

private:
    void reschedule();

    wfkit::WFLocalNotifications& notifications_;
    const RealWorldClocksManager& upgradeClocks_;
    engine::Subscription systemEvents_;
};

}  // namespace game
