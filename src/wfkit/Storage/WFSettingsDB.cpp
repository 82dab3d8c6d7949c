/*
 * Seeds a row for each configured setting on construction; after that, saving updates a row and
 * loading selects one, both by name.
 */
#include "wfkit/Storage/WFSettingsDB.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "wfkit/Persistent/WFDB.h"

namespace wfkit {

WFSettingsDB::WFSettingsDB(WFDB& database, engine::Log& log, const std::vector<Setting>& configWFSettings, bool debug)
    : database_(database), log_(log), debug_(debug) {
    Database& db = database_.db();
    db.execute("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, defaultValue] : configWFSettings) {
        // The primary key turns this into a no-op for a name already stored, so a saved value
        // outlives restarts and a changed default does not replace it.
        db.execute("INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)", {key, defaultValue});
    }
}

void WFSettingsDB::save(std::string_view key, std::string_view value) {
    database_.db().execute("UPDATE settings SET value = ? WHERE name = ?", {value, key});
    // The UPDATE matches no row for an unknown key and raises no error.
    if (debug_) load(key);
}

std::optional<std::string> WFSettingsDB::load(std::string_view key) {
    const std::vector<SqlRow> rows = database_.db().query("SELECT value FROM settings WHERE name = ?", {key});
    if (!rows.empty()) return rows.front()["value"].text();
    log_.print(fmt::format("ERROR: [WFSettings DB] Key: {} not found. Verify config file.", key));
    return std::nullopt;
}

}  // namespace wfkit
