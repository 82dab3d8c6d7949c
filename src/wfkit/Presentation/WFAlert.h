/// Alerts under limits that survive a restart: so many times in all, so many a run, and so long apart. The counters are
/// rows of the table "alerts", by title; texts and limits are registered again in every run. A statement that fails
/// throws its `SqlError`.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/Dialogs.h"

namespace wfkit {

class WFDB;

struct LimitedAlert {
    /// Its title is also its name.
    engine::Alert alert;
    engine::AlertListener callback;
    /// Over all runs, and in one run; 0 or less is no limit.
    int timesToDisplay = -1;
    int timesPerSession = 1;
};

class WFAlert : public engine::Trackable {
public:
    WFAlert(engine::Runtime& runtime, WFDB& database);

    /// Registering a title again replaces its texts and limits and restarts its count for this run.
    void addAlert(LimitedAlert alert) { add({std::move(alert)}); }
    /// Shown once a run, and no sooner than `interval` after its first registration or its last display.
    void addTimeControledAlert(LimitedAlert alert, std::chrono::minutes interval);

    /// Does nothing unless the title is registered and every limit allows it.
    void displayAlert(const std::string& title);
    void dontShowAgain(const std::string& title);
    /// Forgets how often it was shown, but not how long it has to wait.
    void resetAlert(const std::string& title) { setTimesDisplayed(title, 0); }
    /// In epoch seconds. Registering for the first time, resetting and switching off count too.
    std::optional<std::int64_t> getLastTimeDisplayed(const std::string& title);

private:
    struct Record : LimitedAlert {
        std::chrono::seconds timeInterval{};
        int displayedThisSession = 0;
    };

    void add(Record record);
    std::optional<std::int64_t> stored(const std::string& title, const char* column);
    void setTimesDisplayed(const std::string& title, std::int64_t times);
    std::int64_t now() const;

    engine::Runtime& runtime_;
    WFDB& database_;
    std::map<std::string, Record> records_;
};

}  // namespace wfkit
