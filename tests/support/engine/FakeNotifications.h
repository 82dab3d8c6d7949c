/// Schedulers that keep their reminders for a test to look at. The fake device has none until a test installs one.
#pragma once

#include <vector>

#include "engine/device/LocalNotifications.h"

namespace support {

template <class Interface>
class FakeScheduler : public Interface {
public:
    struct Scheduled {
        engine::NotificationId id = 0;
        engine::DeliveryTime when;
        engine::LocalNotification content;

        double delay() const { return std::get<engine::Seconds>(when).count(); }
    };

    std::vector<Scheduled> pending;
    /// The cancelled ones too.
    int everScheduled = 0;

    std::optional<engine::NotificationId> scheduleNotification(const engine::DeliveryTime& when,
                                                               const engine::LocalNotification& content) override {
        pending.push_back({++everScheduled, when, content});
        return everScheduled;
    }
    void cancelAllNotifications() override { pending.clear(); }
};

using FakeNativeLocalNotifications = FakeScheduler<engine::NativeLocalNotifications>;

class FakeLocalNotifications final : public FakeScheduler<engine::LocalNotifications> {
public:
    int badge = 0;

    void cancelNotification(engine::NotificationId id) override {
        std::erase_if(pending, [id](const Scheduled& entry) { return entry.id == id; });
    }
    void setBadgeNumber(int number) override { badge = number; }
};

}  // namespace support
