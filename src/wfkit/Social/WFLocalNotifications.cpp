/*
 * Turns a reminder and a delay into one or more deliveries, moves each into the reminder's hours,
 * and hands them to the device only when none has to be dropped. The maker's plugin is preferred
 * for scheduling and cancelling, with the engine's as the substitute. The player's switch is read
 * from the settings at construction and kept in a field; registerIfEnabled obeys it, while
 * registerNotification and registerUTC do not look at it.
 */
#include "wfkit/Social/WFLocalNotifications.h"

#include <algorithm>
#include <cmath>

#include <fmt/chrono.h>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

/// Of the local day that lies `daysLater` after `day`.
double startOfHour(std::tm day, int daysLater, int hour) {
    // The day may run past the end of the month, since mktime normalises it: 31 January plus 1
    // becomes 1 February.
    day.tm_mday += daysLater;
    day.tm_hour = hour;
    day.tm_min = day.tm_sec = 0;
    // Summer time may begin or end in between.
    day.tm_isdst = -1;
    return static_cast<double>(std::mktime(&day));
}

Delivery fitIntoWindow(double now, engine::Seconds delay, const std::optional<TimeWindow>& window) {
    if (!window) return {.secondsFromNow = delay};
    const std::tm wanted = fmt::localtime(static_cast<std::time_t>(now + delay.count()));
    if (window->from <= wanted.tm_hour && wanted.tm_hour < window->to) return {.secondsFromNow = delay};

    // With a window from 9 to 21, a delivery wanted at 22:30 moves to 9:00 the next day, and one
    // wanted at 7:15 to 9:00 the same day.
    int daysLater = wanted.tm_hour > window->from ? 1 : 0;
    // A window that admits no hour can have started already on the very day.
    while (startOfHour(wanted, daysLater, window->from) < now) ++daysLater;
    // A delivery that may not be moved still carries the window's next start, but its scheduled
    // flag is false, which makes registerNotification give up the whole series.
    return {.scheduled = !window->dontReschedule,
            .rescheduled = true,
            .secondsFromNow = engine::Seconds(startOfHour(wanted, daysLater, window->from) - now)};
}

}  // namespace

WFLocalNotifications::WFLocalNotifications(const CoreContext& context, WFSettings& settings,
                                           WFLocalNotificationsConfig catalogue)
    : context_(context),
      settings_(settings),
      catalogue_(std::move(catalogue)),
      native_(context),
      platform_(context.runtime.device().plugins().find<engine::LocalNotifications>()) {
    // A "pretty" field that the catalogue sets itself is kept, because try_emplace does not
    // overwrite.
    for (auto& [name, entry] : catalogue_) entry.content.custom.try_emplace("pretty", name);
    if (context.platform.ios) askForPermission();
    initEnableLocalNotifications();
}

const Reminder& WFLocalNotifications::reminder(std::string_view name) const {
    const auto found = catalogue_.find(name);
    engine::require(found != catalogue_.end(), "ERROR : WFLocalNotifications - no reminder " + std::string(name));
    // The reference points into the catalogue, so it must not outlive this object.
    return found->second;
}

ScheduleResult WFLocalNotifications::registerNotification(const Reminder& reminder, engine::Seconds secondsFromNow,
                                                          Repeats repeats) {
    const double now = context_.runtime.wallClock();
    ScheduleResult result;
    // The first delivery is not counted as a repeat: 2 repeats after 3600 seconds, starting at 60,
    // give 60, 3660 and 7260. All are measured from the same moment.
    for (int i = 0; i <= repeats.repeatTimes; ++i) {
        const engine::Seconds delay = secondsFromNow + repeats.repeatAfterSeconds * i;
        result.deliveries.push_back(fitIntoWindow(now, delay, reminder.timeWindow));
    }
    // This must come before anything is scheduled, since single deliveries could not be taken
    // back. The caller still gets the list and can see which one was dropped.
    if (!std::ranges::all_of(result.deliveries, &Delivery::scheduled)) return result;

    engine::LocalNotification content = reminder.content;
    // Android would look for a sound file of that name.
    if (context_.platform.android && content.sound == "default") content.sound.reset();
    result.scheduled = true;
    // The &= does not short-circuit, so the remaining deliveries are tried even after one has
    // failed.
    for (const Delivery& delivery : result.deliveries) result.scheduled &= schedule(delivery.secondsFromNow, content);
    return result;
}

ScheduleResult WFLocalNotifications::registerIfEnabled(const Reminder& reminder, engine::Seconds secondsFromNow,
                                                       Repeats repeats) {
    return isEnabled_ ? registerNotification(reminder, secondsFromNow, repeats) : ScheduleResult{.disabled = true};
}

void WFLocalNotifications::registerUTC(const Reminder& reminder, const engine::UTCDate& date) {
    engine::LocalNotification content = reminder.content;
    content.custom.clear();
    schedule(date, content);
}

void WFLocalNotifications::unregisterAll() {
    // The order of preference must match that of schedule, or the wrong scheduler would be told to
    // cancel.
    if (native_.isAvailable()) {
        native_.cancelNotification();
    } else if (platform_) {
        platform_->cancelAllNotifications();
    }
}

void WFLocalNotifications::clearBadge() {
    if (platform_) platform_->setBadgeNumber(0);
}

engine::UTCDate WFLocalNotifications::formatUTCDate(double epochSeconds) {
    // Rounding down matters before 1970: -0.5 becomes -1, which is 23:59:59 on 31 December 1969,
    // where a bare cast would give 0.
    const std::tm date = fmt::gmtime(static_cast<std::time_t>(std::floor(epochSeconds)));
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec};
}

engine::UTCDate WFLocalNotifications::getUTCDate() const {
    return formatUTCDate(context_.runtime.wallClock());
}

bool WFLocalNotifications::initEnableLocalNotifications() {
    isEnabled_ = settings_.read(kWFLocalNotificationsEnabled, true);
    return isEnabled_;
}

void WFLocalNotifications::setEnableLocalNotifications(bool enabled, bool force) {
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    settings_.write(kWFLocalNotificationsEnabled, enabled);
    // Switching on again does not bring back what was cancelled; the game has to register it anew.
    if (!enabled) unregisterAll();
}

bool WFLocalNotifications::schedule(const engine::DeliveryTime& when, const engine::LocalNotification& content) {
    if (native_.isAvailable()) return native_.scheduleNotification(when, content).has_value();
    return platform_ && platform_->scheduleNotification(when, content);
}

/// iOS asks the player when the first notification is scheduled, which should not be while the game is being left.
void WFLocalNotifications::askForPermission() {
    if (!platform_) return;
    // The minute's delay leaves time to cancel the empty notification before it could appear.
    if (const auto id = platform_->scheduleNotification(engine::Seconds(60), {})) platform_->cancelNotification(*id);
}

}  // namespace wfkit
