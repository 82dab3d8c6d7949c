#include "wfkit/Storage/WFTableToDB.h"

#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

using engine::Directory;
using engine::Json;

namespace {

/// The rows that a statement gives before it runs into the damage.
std::vector<SqlRow> readableRows(Database& damaged, std::string_view sql, const SqlValues& values = {}) {
    std::vector<SqlRow> rows;
    try {
        damaged.forEachRow(sql, values, [&](SqlRow row) { rows.push_back(std::move(row)); });
    } catch (const SqlError&) {
    }
    return rows;
}

}  // namespace

WFTableToDB::WFTableToDB(const engine::Files& files, ErrorHits& errors)
    : files_(files),
      errors_(errors),
      damaged_(files, errors),
      rows_(layer_, "TableToDB", &TableToDB::id,
            {.dbFilename = "tables.db",
             .sql_create = "CREATE TABLE IF NOT EXISTS tabletodb "
                           "(id INTEGER PRIMARY KEY, file CHAR UNIQUE NOT NULL, content CHAR)"}),
      database_(rows_, files, errors, [this](Database& damaged, Database& repaired) { salvage(damaged, repaired); }) {
    rows_.has_p("file", &TableToDB::file).has_p("content", &TableToDB::content);
}

Json WFTableToDB::read(std::string_view fileName, Directory directory) {
    // Opening a database would create it.
    if (directory == Directory::kResource) return nullptr;

    std::optional<TableToDB> row;
    const auto failure =
        database_.run(directory, fmt::format("WFTableToDB: Error searching for file '{}'", fileName), [&] {
            try {
                row = find_by_file(fileName);
            } catch (const SqlError& error) {
                if (!error.isTooBig()) throw;
                // As a plain file that large: kept aside as it is, with the whole database, never read into memory.
                throw SqlError::damage(
                    fmt::format("the row of '{}' is over {} MB", fileName, engine::kMaxReadSize >> 20));
            }
            // A damaged index can hide a row without any error.
            if (!row) rows_.connection()->checkIntegrity();
        });
    if (failure) throw StorageError(fileName, *failure);
    if (!row || !row->content) return nullptr;
    return damaged_.readLeniently("WFTableToDB", fileName, directory, *row->content);
}

std::optional<std::string> WFTableToDB::missingDatabase(Directory directory) const {
    // A repair that a kill cut short has its copy ready, which the next read puts in its place.
    if (database_.hasRepairToFinish(directory)) return std::nullopt;
    std::string path = files_.resolve(rows_.options().dbFilename, directory);
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    const bool missing = status.type() == std::filesystem::file_type::not_found ||
                         (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, ignored) == 0);
    return missing ? std::optional(std::move(path)) : std::nullopt;
}

Json WFTableToDB::read(std::string_view fileName, Directory directory, const DefaultFile& defaultFile) {
    if (Json table = read(fileName, directory); !table.is_null()) return table;
    Json table = read(defaultFile.fileName, defaultFile.directory.value_or(Directory::kDocuments));
    if (!table.is_null()) write(table, fileName, directory);
    return table;
}

bool WFTableToDB::write(const Json& table, std::string_view fileName, Directory directory) {
    return !writeTogether({{fileName, table}}, directory);
}

std::optional<SaveFault> WFTableToDB::writeTogether(const Tables& tables, Directory directory) {
    for (const auto& [fileName, table] : tables) {
        engine::require(table.get().is_structured(), "ERROR : WFTableToDB : write - table to write is nil!");
    }
    engine::require(directory != Directory::kResource,
                    "ERROR : WFTableToDB : write - the resource directory cannot be written");

    std::vector<std::string_view> names;
    for (const auto& [fileName, table] : tables) names.push_back(fileName);
    const std::string failureText = fmt::format("WFTableToDB: Failed to write to '{}'", fmt::join(names, "', '"));
    // A connection closed in the middle of a transaction takes it back whole.
    const bool together = tables.size() > 1;
    const auto failure = database_.run(directory, failureText, [&] {
        if (together) rows_.execute("BEGIN IMMEDIATE");
        for (const auto& [fileName, table] : tables) {
            // Only the id: the content that is replaced is never read.
            const std::vector<SqlRow> found = rows_.nrows("SELECT id FROM tabletodb WHERE file = ?", {fileName});
            TableToDB row{.file = std::string(fileName), .content = encodeJson(table.get())};
            if (!found.empty()) {
                row.id = found.front()["id"].integer();
                row.stored = true;
            }
            rows_.save(row);
        }
        if (together) rows_.execute("COMMIT");
    });
    return failure ? std::optional(database_.lastFault()) : std::nullopt;
}

/// One damaged page must not cost the player every table, so each row is fetched on its own, bypassing the index.
void WFTableToDB::salvage(Database& damaged, Database& repaired) {
    // Lets SQLite read a file that is shorter than its header says.
    readableRows(damaged, "PRAGMA writable_schema = ON");
    for (const SqlRow& key : readableRows(damaged, "SELECT id FROM tabletodb NOT INDEXED")) {
        for (const SqlRow& row : readableRows(damaged, "SELECT * FROM tabletodb WHERE id = ?", {key["id"]})) {
            bool isMended = false;
            if (decodeJsonLeniently(row["content"].text().value_or(""), isMended).is_null()) continue;
            repaired.execute("INSERT OR IGNORE INTO tabletodb (file, content) VALUES (?, ?)",
                             {row["file"], row["content"]});
        }
    }
}

}  // namespace wfkit
