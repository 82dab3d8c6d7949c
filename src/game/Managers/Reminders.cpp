/*
 * Listens to system events and rebuilds the device's reminders on leaving. The times left are read
 * from the upgrade clocks at that moment, so each reminder counts from the departure. Coming back
 * clears the badge but leaves the reminders registered until the next departure.
 */
#include "game/Managers/Reminders.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/WFConfig/WFLocalNotificationsConfig.h"

namespace game {
namespace {

constexpr std::chrono::days kComeBackAfter{7};

}  // namespace

Reminders::Reminders(engine::EventDispatcher& events, wfkit::WFLocalNotifications& notifications,
                     const RealWorldClocksManager& upgradeClocks)
    : notifications_(notifications), upgradeClocks_(upgradeClocks) {
    systemEvents_ = events.on(engine::kSystem, [this](const engine::SystemEvent& event) {
        using enum engine::SystemEvent::Type;
        if (event.isLeaving()) reschedule();
        if (event.type == kApplicationStart || event.type == kApplicationResume) notifications_.clearBadge();
    });
}

void Reminders::scheduleComeBack() {
    notifications_.registerIfEnabled(notifications_.reminder(kBasicLocalNotification), kComeBackAfter);
}

void Reminders::reschedule() {
    // Without this, each departure would add a second set beside the old one, including reminders
    // for upgrades claimed since.
    notifications_.unregisterAll();
    scheduleComeBack();
    for (const CraftInfo& craft : upgradeClocks_.getIncompletedCraftsNames()) {
        const std::string alert = fmt::format("Nice! The {} upgrade you ordered is ready!", craft.name);
        notifications_.registerIfEnabled({.content = {.alert = alert, .sound = "default"}}, craft.timeToEnd);
    }
}

}  // namespace game
