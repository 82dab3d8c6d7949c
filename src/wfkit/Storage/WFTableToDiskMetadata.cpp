/*
 * Keeps one row for each file name and looks it up by that name, both to read and to record. The
 * work given to `database_.run` leaves its result in a local variable, so a failed run shows as an
 * empty path or as false.
 */
#include "wfkit/Storage/WFTableToDiskMetadata.h"

#include <fmt/format.h>

namespace wfkit {

WFTableToDiskMetadata::WFTableToDiskMetadata(const engine::Files& files, ErrorHits& errors)
    : entries_(layer_, "WFTableToDiskMetadata", &Entry::id,
               {.dbFilename = "WFTableToDiskMetadata.db",
                .sql_create = "CREATE TABLE IF NOT EXISTS wftabletodiskmetadata (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "filename TEXT NOT NULL UNIQUE, usedModulePath TEXT NOT NULL)"}),
      database_(entries_, files, errors) {
    entries_.has_p("filename", &Entry::filename).has_p("usedModulePath", &Entry::usedModulePath);
}

std::optional<std::string> WFTableToDiskMetadata::usedModulePath(std::string_view filename,
                                                                 engine::Directory directory) {
    // Stays empty when there is no row and also when the run fails; a caller cannot tell the two
    // apart.
    std::optional<std::string> path;
    database_.run(directory, fmt::format("WFTableToDiskMetadata: Failed to read '{}'", filename), [&] {
        if (const std::optional<Entry> entry = find_by_filename(filename)) path = entry->usedModulePath;
    });
    return path;
}

bool WFTableToDiskMetadata::record(std::string_view filename, engine::Directory directory,
                                   std::string_view modulePath) {
    const auto failure =
        database_.run(directory, fmt::format("WFTableToDiskMetadata: Failed to write to '{}'", filename), [&] {
            // A row that is found keeps its `id`, so that saving changes it: `filename` is UNIQUE
            // and allows no second row.
            Entry entry = find_by_filename(filename).value_or(Entry{.filename = std::string(filename)});
            // Nothing to write, and `record` still answers true.
            if (entry.usedModulePath == modulePath) return;
            entry.usedModulePath = modulePath;
            entries_.save(entry);
        });
    return !failure;
}

}  // namespace wfkit
