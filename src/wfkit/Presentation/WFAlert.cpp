/*
 * Shows registered alerts within limits on their number and spacing. The title ties a record in
 * memory, which holds the dialog and the count for this session, to a database row, which holds
 * the total and the times across sessions. An alert must be registered before it can be displayed;
 * a display checks both places, updates both and then opens the dialog.
 */
#include "wfkit/Presentation/WFAlert.h"

#include "engine/Runtime.h"
#include "wfkit/Persistent/WFDB.h"

namespace wfkit {
namespace {

/// Stands in place of the count of displays.
constexpr std::int64_t kSwitchedOff = -1;

bool isBelowLimit(std::int64_t count, int limit) {
    // A limit of zero or less means no limit. With a limit of 3, a count of 2 passes and 3 does
    // not.
    return limit <= 0 || count < limit;
}

}  // namespace

WFAlert::WFAlert(engine::Runtime& runtime, WFDB& database) : runtime_(runtime), database_(database) {
    database_.db().execute(
        "CREATE TABLE IF NOT EXISTS alerts "
        "(title TEXT PRIMARY KEY, timesDisplayed INT, dontShowBefore INT, lastDisplayed INT)");
}

void WFAlert::addTimeControledAlert(LimitedAlert alert, std::chrono::minutes interval) {
    // Replaces whatever the caller had set, so a second display in the session is refused even
    // after the interval has passed.
    alert.timesPerSession = 1;
    add({std::move(alert), interval});
}

void WFAlert::add(Record record) {
    const std::string title = record.alert.title;
    // A new title has to wait one interval before its first display, and its `lastDisplayed`
    // starts as the time of registration. A title already in the table keeps its row, including a
    // switched-off state.
    database_.db().execute(
        "INSERT OR IGNORE INTO alerts (title, timesDisplayed, dontShowBefore, lastDisplayed) VALUES (?, 0, ?, ?)",
        {title, now() + record.timeInterval.count(), now()});
    records_.insert_or_assign(title, std::move(record));
}

void WFAlert::displayAlert(const std::string& title) {
    const auto found = records_.find(title);
    if (found == records_.end()) return;
    Record& record = found->second;

    const std::int64_t timesDisplayed = stored(title, "timesDisplayed").value_or(0);
    // The test for `timesDisplayed >= 0` is needed because -1, the mark for switched off, would
    // pass as below the limit.
    const bool isAllowed = now() >= stored(title, "dontShowBefore").value_or(0) && timesDisplayed >= 0 &&
                           isBelowLimit(record.displayedThisSession, record.timesPerSession) &&
                           isBelowLimit(timesDisplayed, record.timesToDisplay);
    if (!isAllowed) return;

    if (record.timeInterval > std::chrono::seconds::zero()) {
        database_.db().execute("UPDATE alerts SET dontShowBefore = ? WHERE title = ?",
                               {now() + record.timeInterval.count(), title});
    }
    // Written before the dialog opens, so a callback that calls `dontShowAgain` does not have its
    // mark overwritten by this count.
    setTimesDisplayed(title, timesDisplayed + 1);
    ++record.displayedThisSession;
    runtime_.dialogs().showAlert(record.alert, *this, record.callback);
}

// The mark lasts across sessions. A title without a row is left unaffected, as the update matches
// nothing.
void WFAlert::dontShowAgain(const std::string& title) {
    setTimesDisplayed(title, kSwitchedOff);
}

std::optional<std::int64_t> WFAlert::getLastTimeDisplayed(const std::string& title) {
    return stored(title, "lastDisplayed");
}

std::optional<std::int64_t> WFAlert::stored(const std::string& title, const char* column) {
    const std::vector<SqlRow> rows = database_.db().query("SELECT * FROM alerts WHERE title = ?", {title});
    return rows.empty() ? std::nullopt : rows.front()[column].integer();
}

// Stamps `lastDisplayed` too, so switching an alert off also moves that time.
void WFAlert::setTimesDisplayed(const std::string& title, std::int64_t times) {
    database_.db().execute("UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
                           {times, now(), title});
}

std::int64_t WFAlert::now() const {
    return static_cast<std::int64_t>(runtime_.wallClock());
}

}  // namespace wfkit
