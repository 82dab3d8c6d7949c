/// A saved schedule of notifications to post at wall-clock times, while the object runs. An alarm stays in the schedule
/// after it has been posted, until its owner cleans it. Those that passed while the object was not running are posted
/// only by `notifyPastAlarmsOf`.
#pragma once

#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Storage/WFAsyncData.h"

namespace wfkit {

/// Carries the alarm's time.
using AlarmNotification = Notification<double>;

struct Alarm {
    NotificationPath notification;
    /// In epoch seconds.
    double time = 0;

    bool operator==(const Alarm&) const = default;
};

struct RealWorldAlarmsConfig {
    std::string filename = "wfrealworldalarms.json";
    LifecycleNotifications gameObjectNotifications;
};

class WFRealWorldAlarms : public WFGameObject {
public:
    WFRealWorldAlarms(const CoreContext& context, WFTableToDisk& storage, const RealWorldAlarmsConfig& config = {});

    /// Every change is saved at once. A change to a stopped object joins the saved alarms.
    void newAbsoluteAlarm(NotificationPath notification, double absoluteTime);
    void newAlarm(NotificationPath notification, engine::Millis deltaTime);
    /// Removes that notification's alarms before a time, before now, or all of them.
    void cleanAlarmsOfUpTo(const NotificationPath& notification, double upTo);
    void cleanAlarmsOf(const NotificationPath& notification);
    void cancelAllAlarmsOf(const NotificationPath& notification);
    void cancelAllAlarms();

    void notifyPastAlarmsOf(const NotificationPath& notification);

    void save();
    void load();
    /// By time, and for one time in the order they were added.
    const std::vector<Alarm>& schedule() const { return schedule_; }

protected:
    void onStart() override;
    void onStop() override;

private:
    double now() const;
    void loadUnlessRunning();
    void commit();
    void reschedule(double reference);
    void waitFor(double alarmTime, double reference);
    void fire(double alarmTime);
    /// Returns the time of the last one posted.
    std::optional<double> postPastAlarms(const std::function<bool(const Alarm&)>& isWanted);

    const CoreContext& context_;
    WFTableToDisk& storage_;
    std::string filename_;
    std::vector<Alarm> schedule_;
    /// Of the alarm that the timer waits for.
    std::optional<double> pendingTime_;
    bool running_ = false;
    bool loaded_ = false;
};

}  // namespace wfkit
