/// Refills, or drains, a credit by a fixed amount for each whole period of wall-clock time, between two bounds. Nothing
/// runs in the background: the owner calls `check` before it shows or spends the balance. Times are whole seconds.
#pragma once

#include <string>

#include "wfkit/Storage/StorageBackend.h"

namespace engine {
class Runtime;
}

namespace wfkit {

class WFCredits;
class WFSettings;

/// What happens once the balance has reached the bound that it moves towards.
enum class AtBound {
    /// Each check starts the period anew, and an update brings a balance beyond the bound back to it.
    kRestartPeriod,
    /// Periods go on passing, and an update leaves the balance alone.
    kKeepCounting,
};

struct TrialsParams {
    /// Of the manager's record in the settings.
    std::string key = "kTrialsManagerDefaultKey";
    std::string trialsCredit;
    /// Negative to drain.
    double trialsForUpdate = 1;
    double maxTrials = 50;
    double minTrials = 0;
    /// The length of a period, above 0.
    double updateTime = 10;
    AtBound atBound = AtBound::kRestartPeriod;
};

struct TimeCheck {
    /// The device's clock is behind the last update.
    bool isNegative = false;
    double absoluteDifference = 0;
    double difference = 0;
};

class WFTrialsManager {
public:
    WFTrialsManager(engine::Runtime& runtime, WFSettings& settings, WFCredits& credits, TrialsParams params);

    /// Starts the first period, unless the key has had one. Whatever needs the last update throws before this.
    void init();
    /// Applies the whole periods that have passed and drops the rest; true when there were any. `when` is for the
    /// credits: the time of the update waits for the settings' next save.
    bool check(Save when = Save::kNow);
    void update(double times = 1, Save when = Save::kNow);

    double getCurrentTrials() const;
    /// Heeds no bound. Returns the new balance.
    double addCurrentTrials(double amount);
    double getMaxTrials() const { return params_.maxTrials; }
    bool isMaxed() const { return getCurrentTrials() >= params_.maxTrials; }
    bool isMin() const { return getCurrentTrials() <= params_.minTrials; }

    double getLastUpdateTime() const;
    /// Negative when a period is overdue.
    double timeToUpdate() const { return params_.updateTime - (now() - getLastUpdateTime()); }
    /// Not counting the running period. Infinite when the balance moves the other way.
    double timeToTrials(double target) const;
    double timeToMinTrials() const { return timeToTrials(params_.minTrials); }
    double timeToMaxTrials() const { return timeToTrials(params_.maxTrials); }
    double timeToFullTrials() const { return timeToMaxTrials(); }
    /// With `shouldFix`, a period that starts in the future starts now instead.
    TimeCheck checkForNegativeTime(bool shouldFix = false);

    double getTrialsForUpdate() const { return params_.trialsForUpdate; }
    void setTrialsForUpdate(double trialsForUpdate) { params_.trialsForUpdate = trialsForUpdate; }
    double getUpdateTime() const { return params_.updateTime; }
    void setUpdateTime(double updateTime);

private:
    double now() const;
    bool isAtBound() const;
    void restartPeriod(Save when);

    engine::Runtime& runtime_;
    WFSettings& settings_;
    WFCredits& credits_;
    TrialsParams params_;
};

}  // namespace wfkit
