/// The reminders that a device shows while the application is not running.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Time.h"
#include "engine/device/Plugins.h"

namespace engine {

struct LocalNotification {
    std::string alert;
    /// The number to put on the application's icon.
    int badge = 0;
    /// "default" is the device's own.
    std::optional<std::string> sound;
    /// Comes back with the `NotificationEvent` when it opens the application.
    std::map<std::string, std::string> custom;

    bool operator==(const LocalNotification&) const = default;
};

/// Months and days count from 1.
struct UTCDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const UTCDate&) const = default;
};

/// A delay from now, or a date.
using DeliveryTime = std::variant<Seconds, UTCDate>;
using NotificationId = int;

class NotificationScheduler : public Plugin {
public:
    /// Nothing when the device refuses.
    virtual std::optional<NotificationId> scheduleNotification(const DeliveryTime& when,
                                                               const LocalNotification& notification) = 0;
    virtual void cancelAllNotifications() = 0;
};

/// The platform's own.
class LocalNotifications : public NotificationScheduler {
public:
    static constexpr std::string_view kName = "localNotifications";

    virtual void cancelNotification(NotificationId id) = 0;
    virtual void setBadgeNumber(int number) = 0;
};

/// The maker's, for Android 5 and later.
class NativeLocalNotifications : public NotificationScheduler {
public:
    static constexpr std::string_view kName = "WFNNativeLocalNotifications";
};

}  // namespace engine
