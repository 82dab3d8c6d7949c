/// The bridge to the maker's notification scheduler. Without the plugin it does nothing.
#pragma once

#include "engine/device/LocalNotifications.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFNativeLocalNotifications {
public:
    explicit WFNativeLocalNotifications(const CoreContext& context);

    /// The plugin is there, and the device is one that it is made for.
    bool isAvailable() const;
    std::optional<engine::NotificationId> scheduleNotification(const engine::DeliveryTime& when,
                                                               const engine::LocalNotification& notification);
    /// Cancels all.
    void cancelNotification();

private:
    const Platform& platform_;
    engine::NativeLocalNotifications* plugin_;
};

}  // namespace wfkit
