/// Schedules the reminders that the device shows while the game is not running, inside their allowed hours and subject
/// to the player's switch. What is scheduled lives in the device, so it can only be cancelled all together. On a device
/// without reminders the switch is still kept, and nothing is scheduled.
#pragma once

#include <vector>

#include "engine/device/LocalNotifications.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/WFNatives/WFNativeLocalNotifications.h"

namespace wfkit {

class WFSettings;

inline constexpr std::string_view kWFLocalNotificationsEnabled = "kWFLocalNotificationsEnabled";

/// From `from` o'clock up to, but not including, `to` o'clock, in local time.
struct TimeWindow {
    int from = 0;
    int to = 24;
    /// A delivery outside the window is dropped rather than moved to its next start.
    bool dontReschedule = false;
};

struct Reminder {
    engine::LocalNotification content;
    std::optional<TimeWindow> timeWindow;
};

/// A game's reminders, by name.
using WFLocalNotificationsConfig = std::map<std::string, Reminder, std::less<>>;

struct Repeats {
    int repeatTimes = 0;
    engine::Seconds repeatAfterSeconds{};
};

struct Delivery {
    /// It lies inside its window, or may be moved there.
    bool scheduled = true;
    bool rescheduled = false;
    engine::Seconds secondsFromNow{};
};

struct ScheduleResult {
    /// Every delivery was handed to the device.
    bool scheduled = false;
    /// By the player's switch.
    bool disabled = false;
    std::vector<Delivery> deliveries;
};

class WFLocalNotifications {
public:
    WFLocalNotifications(const CoreContext& context, WFSettings& settings, WFLocalNotificationsConfig catalogue);

    /// A reminder of the catalogue, which carries its name as the custom field "pretty". Throws when there is none.
    const Reminder& reminder(std::string_view name) const;

    /// All of the deliveries or, when one would be dropped, none.
    ScheduleResult registerNotification(const Reminder& reminder, engine::Seconds secondsFromNow, Repeats repeats = {});
    ScheduleResult registerIfEnabled(const Reminder& reminder, engine::Seconds secondsFromNow, Repeats repeats = {});
    /// Only the alert, the badge and the sound, whatever the window and the switch say.
    void registerUTC(const Reminder& reminder, const engine::UTCDate& date);
    void unregisterAll();
    void clearBadge();

    static engine::UTCDate formatUTCDate(double epochSeconds);
    engine::UTCDate getUTCDate() const;

    /// Reads the switch from the settings again.
    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Switching off cancels everything. Without `force`, the value that it has already changes nothing.
    void setEnableLocalNotifications(bool enabled, bool force = false);

private:
    bool schedule(const engine::DeliveryTime& when, const engine::LocalNotification& content);
    void askForPermission();

    const CoreContext& context_;
    WFSettings& settings_;
    WFLocalNotificationsConfig catalogue_;
    WFNativeLocalNotifications native_;
    engine::LocalNotifications* platform_;
    bool isEnabled_ = true;
};

}  // namespace wfkit
