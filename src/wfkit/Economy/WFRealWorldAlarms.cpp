/*
 * Posts notifications at wall-clock times from a schedule sorted by time and saved to disk. A
 * single timer waits for one alarm time, held in `pendingTime_`; `fire` posts what is due and
 * `reschedule` picks the next. Changes edit the schedule in memory and end in `commit`, which sets
 * the timer again and saves. While the object is stopped no timer is set, and additions and
 * cleaning read the saved schedule first, so that saving does not lose it.
 */
#include "wfkit/Economy/WFRealWorldAlarms.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {

using engine::Json;

namespace {

constexpr std::string_view kAlarm = "kAlarm";
// As a limit it lies after every finite time, and as a pending time it means that no timer is
// waiting.
constexpr double kNever = std::numeric_limits<double>::infinity();

/// A notification is saved as one name, or as a list of them.
std::optional<Alarm> alarmOf(JsonView record) {
    const JsonView notification = record["notification"];
    Alarm alarm;
    // A single name is wrapped in a list, so both forms take the same path. A missing notification
    // fails the text test, and an empty list is refused below.
    for (const JsonView name : notification.isArray() ? notification.items() : std::vector{notification}) {
        if (!name.text()) return std::nullopt;
        alarm.notification.push_back(*name.text());
    }
    if (alarm.notification.empty() || !record["time"].number()) return std::nullopt;
    alarm.time = *record["time"].number();
    return alarm;
}

Json recordOf(const Alarm& alarm) {
    const NotificationPath& names = alarm.notification;
    return {{"notification", names.size() == 1 ? Json(names.front()) : Json(names)}, {"time", alarm.time}};
}

}  // namespace

WFRealWorldAlarms::WFRealWorldAlarms(const CoreContext& context, WFTableToDisk& storage,
                                     const RealWorldAlarmsConfig& config)
    : WFGameObject(context, config.gameObjectNotifications),
      context_(context),
      storage_(storage),
      filename_(config.filename) {}

void WFRealWorldAlarms::newAbsoluteAlarm(NotificationPath notification, double absoluteTime) {
    // Times must be finite for `cancelAllAlarmsOf` to work: it removes those below infinity, and
    // an infinite one is not below it.
    engine::require(!notification.empty() && std::isfinite(absoluteTime),
                    "ERROR : WFRealWorldAlarms : newAbsoluteAlarm - an alarm needs a notification and a time");
    loadUnlessRunning();
    // `upper_bound` places the alarm after others of the same time, which keeps the order of
    // adding.
    const auto place = std::ranges::upper_bound(schedule_, absoluteTime, {}, &Alarm::time);
    schedule_.insert(place, {std::move(notification), absoluteTime});
    commit();
}

void WFRealWorldAlarms::newAlarm(NotificationPath notification, engine::Millis deltaTime) {
    newAbsoluteAlarm(std::move(notification), now() + engine::Seconds(deltaTime).count());
}

void WFRealWorldAlarms::cleanAlarmsOfUpTo(const NotificationPath& notification, double upTo) {
    // A copy, since the caller may be passing the path of an alarm in the schedule.
    const auto isSpent = [notification, upTo](const Alarm& alarm) {
        // An alarm at exactly `upTo` stays.
        return alarm.notification == notification && alarm.time < upTo;
    };
    loadUnlessRunning();
    std::erase_if(schedule_, isSpent);
    commit();
}

void WFRealWorldAlarms::cleanAlarmsOf(const NotificationPath& notification) {
    cleanAlarmsOfUpTo(notification, now());
}

void WFRealWorldAlarms::cancelAllAlarmsOf(const NotificationPath& notification) {
    cleanAlarmsOfUpTo(notification, kNever);
}

void WFRealWorldAlarms::cancelAllAlarms() {
    schedule_.clear();
    // Lets `save` write the empty schedule even if nothing was loaded. Reading it first would be
    // pointless, as no alarm is kept.
    loaded_ = true;
    commit();
}

void WFRealWorldAlarms::notifyPastAlarmsOf(const NotificationPath& notification) {
    // Looks at the schedule in memory without loading it, and leaves both the alarms and the timer
    // as they are.
    postPastAlarms([&](const Alarm& alarm) { return alarm.notification == notification; });
}

void WFRealWorldAlarms::save() {
    // A schedule that was never loaded is empty only for that reason.
    if (!loaded_) return;
    Json records = Json::array();
    for (const Alarm& alarm : schedule_) records.push_back(recordOf(alarm));
    storage_.write(records, filename_);
}

void WFRealWorldAlarms::load() {
    const Json saved = storage_.read(filename_);
    std::vector<Alarm> alarms;
    for (const JsonView record : JsonView(saved).items()) {
        if (std::optional<Alarm> alarm = alarmOf(record)) alarms.push_back(std::move(*alarm));
    }
    // Fewer alarms than records means that some could not be read. The next save would drop them,
    // so the table is kept aside.
    if (alarms.size() < saved.size()) storage_.keepAside(saved, filename_);

    std::ranges::stable_sort(alarms, {}, &Alarm::time);
    schedule_ = std::move(alarms);
    loaded_ = true;
    reschedule(now());
}

void WFRealWorldAlarms::onStart() {
    load();
    running_ = true;
    // The call inside `load` had no effect, because `running_` was not yet set. Alarms that are
    // already past are skipped here.
    reschedule(now());
}

void WFRealWorldAlarms::onStop() {
    save();
    running_ = false;
    // A time left over from this run would mislead the first `reschedule` of the next.
    pendingTime_.reset();
}

double WFRealWorldAlarms::now() const {
    return context_.runtime.wallClock();
}

void WFRealWorldAlarms::loadUnlessRunning() {
    if (!running_) load();
}

void WFRealWorldAlarms::commit() {
    reschedule(now());
    save();
}

// Alarms up to `reference` count as dealt with, unless one is still pending. With 100 pending and
// a time of 95, a new alarm at 97 is chosen, 2 seconds away. At 101 with the timer late, the
// search starts at 100 and that alarm gets a wait of 0.
void WFRealWorldAlarms::reschedule(double reference) {
    if (!running_) return;
    // An alarm whose time has come but whose timer has not yet fired must not be skipped.
    const double pending = pendingTime_.value_or(kNever);
    const auto next = reference < pending ? std::ranges::upper_bound(schedule_, reference, {}, &Alarm::time)
                                          : std::ranges::lower_bound(schedule_, pending, {}, &Alarm::time);
    if (next != schedule_.end()) {
        waitFor(next->time, std::min(reference, pending));
    } else {
        stopTimer(kAlarm);
        pendingTime_.reset();
    }
}

void WFRealWorldAlarms::waitFor(double alarmTime, double reference) {
    pendingTime_ = alarmTime;
    startTimer(kAlarm, engine::Seconds(std::max(alarmTime - reference, 0.0)), [this, alarmTime] { fire(alarmTime); });
    // A timer started during a pause would otherwise run on through it.
    if (gameObject_state() == GameObjectState::kStatePaused) pauseTimer(kAlarm);
}

void WFRealWorldAlarms::fire(double alarmTime) {
    // Cleared before posting. If a listener changed the schedule while this was still set,
    // `reschedule` could choose the same alarm again.
    pendingTime_.reset();
    const engine::Lifetime self(*this);
    // Earlier alarms that are still in the schedule are left out, since they are for
    // `notifyPastAlarmsOf`. Several with the same time are posted together.
    const auto lastPosted = postPastAlarms([&](const Alarm& alarm) { return alarm.time >= alarmTime; });
    if (!self.isAlive()) return;
    if (lastPosted) {
        // Continues from the last alarm posted, not from now. After posting 100, an alarm at 100.5
        // is still found even if the listeners took until 100.7.
        reschedule(*lastPosted);
    } else {
        // The device's clock was set back, or runs a little behind game time.
        waitFor(alarmTime, now());
    }
}

std::optional<double> WFRealWorldAlarms::postPastAlarms(const std::function<bool(const Alarm&)>& isWanted) {
    // Collected first, since listeners clean the schedule, or destroy this object.
    WFNotification& centre = context_.notifications;
    std::vector<Alarm> due;
    std::ranges::copy_if(schedule_, std::back_inserter(due),
                         [&, time = now()](const Alarm& alarm) { return alarm.time <= time && isWanted(alarm); });
    // Works on copies, so an alarm that a listener cancels during this pass is still posted if it
    // was due.
    for (const Alarm& alarm : due) notifyPath<double>(centre, alarm.notification, alarm.time);
    return due.empty() ? std::nullopt : std::optional(due.back().time);
}

}  // namespace wfkit
