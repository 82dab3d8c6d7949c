/*
 * Keeps named clocks as JSON records in a `WFAsyncData` and turns them into `Clock` values when
 * they are read. No clock has a timer of its own: one repeating timer announces them all, and
 * progress is worked out from the wall clock by `getValuesOf`. A pause is a stored time, and
 * resuming moves start and end by the length of the pause. Setting, pausing and resuming all pass
 * through `setAbsoluteClock`, which announces before it saves. While the object is stopped, these
 * load the saved clocks first.
 */
#include "wfkit/Economy/WFRealWorldClocks.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace wfkit {
namespace {

std::optional<Clock> clockOf(JsonView record) {
    const std::optional<double> startTime = record["startTime"].number();
    const std::optional<double> endTime = record["endTime"].number();
    // Both ends are required, while a missing `pauseTime` simply means that the clock is running.
    if (!startTime || !endTime) return std::nullopt;
    return Clock{*startTime, *endTime, record["pauseTime"].number()};
}

engine::Json recordOf(const Clock& clock) {
    engine::Json record = {{"startTime", clock.startTime}, {"endTime", clock.endTime}};
    if (clock.pauseTime) record["pauseTime"] = *clock.pauseTime;
    return record;
}

/// A running clock with the same time left.
Clock resumed(const Clock& clock, double now) {
    // A clock from 100 to 160, paused at 130 and resumed at 150, moves by 20 to 120 and 180, so 30
    // seconds are left as before. A running clock moves by 0.
    const double paused = now - clock.pauseTime.value_or(now);
    return {.startTime = clock.startTime + paused, .endTime = clock.endTime + paused};
}

WFAsyncData::Announcer clockAnnouncer(WFNotification& centre) {
    return [&centre](const NotificationPath& path, JsonView record, std::string_view key) {
        // A record that is not a clock is passed over without a notification.
        if (const auto clock = clockOf(record)) notifyPath<const Clock&, std::string_view>(centre, path, *clock, key);
    };
}

}  // namespace

WFRealWorldClocks::WFRealWorldClocks(const CoreContext& context, WFTableToDisk& storage,
                                     const RealWorldClocksConfig& config)
    : WFGameObject(context, config.gameObjectNotifications),
      runtime_(context.runtime),
      tickDelay_(config.tickDelay),
      asyncData_(storage, clockAnnouncer(context.notifications),
                 {.filename = config.filename,
                  .dataNotifications = config.dataNotifications,
                  .notificationsPrefix = config.notificationsPrefix,
                  .shouldNotifyNils = false,
                  .staticFields = config.staticFields}) {}

void WFRealWorldClocks::setClock(std::string_view key, engine::Millis deltaTime) {
    const double start = now();
    setAbsoluteClock(key, {.startTime = start, .endTime = start + engine::Seconds(deltaTime).count()});
}

void WFRealWorldClocks::setAbsoluteClock(std::string_view key, const Clock& clock) {
    // Saving replaces the stored clocks with those in memory, so a stopped object needs them
    // loaded first.
    loadUnlessRunning();
    const bool wasRunning = running_;
    // Set up before the write, which announces the clock to listeners that may destroy this
    // object.
    const engine::Lifetime self(*this);
    asyncData_.writeLocalData(key, recordOf(clock));
    if (!self.isAlive()) return;
    // A listener that stopped this object has saved the clocks and emptied memory, which must not be saved over them.
    if (running_ || !wasRunning) asyncData_.overwriteSavedData();
}

void WFRealWorldClocks::clearClock(std::string_view key) {
    loadUnlessRunning();
    // A null leaves no clock at the key, since `clockOf` finds no times in it.
    asyncData_.writeLocalDataAndSave(key, nullptr);
}

void WFRealWorldClocks::clearAllClocks() {
    // Nothing is loaded first, as no clock is to be kept.
    asyncData_.clearLocalDataAndSave();
}

void WFRealWorldClocks::pauseClock(std::string_view key) {
    loadUnlessRunning();
    const std::optional<Clock> clock = getClock(key);
    // A clock that is already paused is left alone. A later `pauseTime` would use up time that the
    // first pause had held.
    if (clock && !clock->pauseTime) setAbsoluteClock(key, {clock->startTime, clock->endTime, now()});
}

void WFRealWorldClocks::resumeClock(std::string_view key) {
    loadUnlessRunning();
    const std::optional<Clock> clock = getClock(key);
    if (clock && clock->pauseTime) setAbsoluteClock(key, resumed(*clock, now()));
}

std::optional<Clock> WFRealWorldClocks::getClock(std::string_view key) const {
    return clockOf(asyncData_.getLocalData(key));
}

std::map<std::string, Clock> WFRealWorldClocks::getAllClocks() const {
    std::map<std::string, Clock> clocks;
    for (const auto& [key, record] : asyncData_.getLocalData().fields()) {
        if (const std::optional<Clock> clock = clockOf(record)) clocks.emplace(key, *clock);
    }
    return clocks;
}

void WFRealWorldClocks::startUpdateTask(engine::Millis tick) {
    startTimer("kUpdate", tick, std::bind_front(&WFRealWorldClocks::update, this), kEndless);
}

void WFRealWorldClocks::update() {
    asyncData_.notifyAllCurrentData();
}

ClockValues WFRealWorldClocks::getValuesOf(const Clock& clock, double now) {
    const Clock running = resumed(clock, now);
    const double length = clock.endTime - clock.startTime;
    // The fraction is measured at the pause time, so it stands still: a clock from 100 to 160
    // paused at 130 stays at 0.5. At 150 its start is given as 120, which agrees. A clock without
    // length counts as finished, which also avoids dividing by zero.
    return {
        .elapsedFraction = length > 0 ? (clock.pauseTime.value_or(now) - clock.startTime) / length : 1,
        .currentTime = now,
        .startTime = running.startTime,
        .endTime = clock.pauseTime ? std::numeric_limits<double>::infinity() : running.endTime,
    };
}

double WFRealWorldClocks::clampElapsedFraction(double fraction) {
    return std::clamp(fraction, 0.0, 1.0);
}

void WFRealWorldClocks::onStart() {
    asyncData_.restoreLocalData();
    running_ = true;
    // Each start goes back to the configured delay, since `startUpdateTask` does not store the
    // tick it is given.
    startUpdateTask(tickDelay_);
}

void WFRealWorldClocks::onStop() {
    stopAllTimers();
    // The flag is down before the data is hibernated, which is how `setAbsoluteClock` notices a
    // stop made by its listener. A second stop skips this, since memory no longer holds the
    // clocks.
    if (std::exchange(running_, false)) asyncData_.hibernateData();
}

double WFRealWorldClocks::now() const {
    return runtime_.wallClock();
}

void WFRealWorldClocks::loadUnlessRunning() {
    if (!running_) asyncData_.loadSilently();
}

}  // namespace wfkit
