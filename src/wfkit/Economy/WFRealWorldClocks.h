/// Named countdowns on the wall clock, which run on while the application is closed. Every change is saved at once, and
/// an ended clock stays until it is cleared. While the object runs it announces every clock at each tick, under its
/// prefix followed by the key:
///
///     inline constexpr wfkit::ClockNotification kUpgradesClocks{"kUpgradesClocks"};
///     centre.registerListener(kUpgradesClocks, {kind}, [](const wfkit::Clock& clock, std::string_view key) {});
///
/// Pausing the game object only silences it; `pauseClock` is what holds a clock. A listener may destroy the object, and
/// then what it set in that call is not saved.
#pragma once

#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Storage/WFAsyncData.h"

namespace wfkit {

/// In epoch seconds.
struct Clock {
    double startTime = 0;
    double endTime = 0;
    std::optional<double> pauseTime;

    bool operator==(const Clock&) const = default;
};

struct ClockValues {
    /// Above 1 after the end, and below 0 when the device's clock was set back.
    double elapsedFraction = 0;
    double currentTime = 0;
    double startTime = 0;
    /// Infinite while the clock is paused.
    double endTime = 0;

    double secondsLeft() const { return endTime - currentTime; }
};

using ClockNotification = Notification<const Clock&, std::string_view>;

struct RealWorldClocksConfig {
    std::string filename = "wfrealworldclocks.json";
    engine::Millis tickDelay = 1000ms;
    LifecycleNotifications gameObjectNotifications;
    /// These three as for `WFAsyncData`.
    NotificationPath notificationsPrefix;
    std::map<std::string, NotificationPath, std::less<>> dataNotifications;
    bool staticFields = false;
};

class WFRealWorldClocks : public WFGameObject {
public:
    WFRealWorldClocks(const CoreContext& context, WFTableToDisk& storage, const RealWorldClocksConfig& config = {});

    /// A change to a stopped object joins the saved clocks. Removals are not announced.
    void setClock(std::string_view key, engine::Millis deltaTime);
    void setAbsoluteClock(std::string_view key, const Clock& clock);
    void clearClock(std::string_view key);
    void clearAllClocks();
    /// Both do nothing for a key without a clock.
    void pauseClock(std::string_view key);
    void resumeClock(std::string_view key);

    /// From memory, which starting fills and stopping empties.
    std::optional<Clock> getClock(std::string_view key) const;
    std::map<std::string, Clock> getAllClocks() const;

    void startUpdateTask(engine::Millis tick);
    /// Announces every clock now.
    void update();

    ClockValues getValuesOf(const Clock& clock) const { return getValuesOf(clock, now()); }
    static ClockValues getValuesOf(const Clock& clock, double now);
    static double clampElapsedFraction(double fraction);

protected:
    void onStart() override;
    void onStop() override;

private:
    double now() const;
    void loadUnlessRunning();

    engine::Runtime& runtime_;
    engine::Millis tickDelay_;
    WFAsyncData asyncData_;
    bool running_ = false;
};

}  // namespace wfkit
