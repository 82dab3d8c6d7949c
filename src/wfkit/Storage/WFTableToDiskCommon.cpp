#include "wfkit/Storage/WFTableToDiskCommon.h"

#include <filesystem>

#include <fmt/format.h>

namespace wfkit {
namespace {

constexpr engine::Millis kBusyTimeout = 250ms;
/// Every object of a database, in an order of its own.
constexpr std::string_view kSchemaQuery = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";

SaveFault faultOf(const SqlError& error) {
    return error.isFull()       ? SaveFault::kNoRoom
           : error.isReadOnly() ? SaveFault::kReadOnly
           : error.isLocked()   ? SaveFault::kLocked
                                : SaveFault::kOther;
}

}  // namespace

std::optional<std::string> WFTableToDiskCommon::run(engine::Directory directory, std::string_view failureText,
                                                    const std::function<void()>& work) {
    repairFault_ = SaveFault::kOther;
    try {
        try {
            attempt(directory, failureText, work);
        } catch (const SqlError& error) {
            if (!error.isDamage()) throw;
            replaceDamagedDatabase(directory);
            attempt(directory, failureText, work);
        }
        return std::nullopt;
    } catch (const StorageError& error) {
        errors_.send(error.what());
        lastFault_ = repairFault_;
        return "its database is damaged and could not be kept aside or repaired";
    } catch (const SqlError& error) {
        lastFault_ = faultOf(error);
        return error.what();
    } catch (const engine::Error& error) {
        lastFault_ = SaveFault::kOther;
        return error.what();
    }
}

void WFTableToDiskCommon::attempt(engine::Directory directory, std::string_view failureText,
                                  const std::function<void()>& work) {
    open_connection_with_directory(directory);
    try {
        work();
    } catch (const engine::Error& error) {
        errors_.send(fmt::format("{}: {}", failureText, error.what()));
        close_connection_with_log();
        throw;
    }
    close_connection_with_log();
}

void WFTableToDiskCommon::replaceDamagedDatabase(engine::Directory directory) {
    if (salvage_) buildRepair(directory);
    // The next open puts the copy in its place.
    damaged_.keepDatabase(table_.options().dbFilename, directory);
}

void WFTableToDiskCommon::buildRepair(engine::Directory directory) {
    const std::string& name = table_.options().dbFilename;
    try {
        discardRepair(directory);
        // Kept aside as it was found: a journal beside it is not rolled back into it, and a row over the limit is
        // passed over unread.
        Database damaged(files_.resolve(name, directory), {}, Database::Access::kAsFound);
        damaged.setLengthLimit(engine::kMaxReadSize);
        Database repaired(files_.resolve(repairName(), directory));
        // The table is created in the transaction too, so that a copy cut short holds nothing.
        repaired.execute("BEGIN IMMEDIATE");
        repaired.execute(table_.options().sql_create);
        salvage_(damaged, repaired);
        repaired.execute("COMMIT");
        if (const int code = repaired.close(); code != Database::kOk) throw SqlError(code);
        // The end of its journal, which a power cut could otherwise undo: come back, it would empty the copy.
        files_.syncFolder(repairName(), directory);
    } catch (const engine::Error& error) {
        // A full disk stops a repair as it stops a save, and the player is told the same.
        if (const auto* sqlError = dynamic_cast<const SqlError*>(&error)) repairFault_ = faultOf(*sqlError);
        try {
            discardRepair(directory);
        } catch (const engine::Error&) {
            // The next open removes it.
        }
        throw StorageError(name, fmt::format("it is damaged and could not be repaired: {}", error.what()));
    }
}

void WFTableToDiskCommon::finishRepair(engine::Directory directory) {
    const std::string repair = repairName();
    if (!files_.exists(repair, directory)) return;
    const std::string& name = table_.options().dbFilename;
    if (files_.exists(name, directory) || files_.exists(journalOf(repair), directory)) return discardRepair(directory);
    // The damaged database's journal, which a kill kept from losing its old name once it had the kept one: beside the
    // copy, it would be rolled back into it.
    if (files_.remove(journalOf(name), directory)) files_.syncFolder(name, directory);
    files_.rename(repair, name, directory);
    errors_.send(fmt::format("WFTableToDisk: '{}' is repaired", files_.resolve(name, directory)));
}

bool WFTableToDiskCommon::hasRepairToFinish(engine::Directory directory) const {
    const std::string repair = repairName();
    return salvage_ && files_.exists(repair, directory) && !files_.exists(table_.options().dbFilename, directory) &&
           !files_.exists(journalOf(repair), directory);
}

void WFTableToDiskCommon::discardRepair(engine::Directory directory) {
    const std::string repair = repairName();
    files_.remove(repair, directory);
    files_.remove(journalOf(repair), directory);
}

void WFTableToDiskCommon::keepAsideIfNoFile(engine::Directory directory) {
    const std::string& database = table_.options().dbFilename;
    for (const std::string& name : {database, journalOf(database)}) {
        std::error_code ignored;
        const auto type = std::filesystem::symlink_status(files_.resolve(name, directory), ignored).type();
        // A link is refused where it is opened. A FIFO, a device or a folder is no database, and would stop every
        // start; a FIFO as the journal would be waited for without end.
        using Type = std::filesystem::file_type;
        if (type == Type::regular || type == Type::symlink || type == Type::not_found || type == Type::none) continue;
        damaged_.keepFile(name, directory, "it is not a regular file");
    }
}

std::string WFTableToDiskCommon::repairName() const {
    return fmt::format("{}-repair", table_.options().dbFilename);
}

void WFTableToDiskCommon::open_connection_with_directory(engine::Directory directory) {
    const std::string path = files_.resolve(table_.options().dbFilename, directory);
    if (table_.connection()) {
        errors_.send(fmt::format("{}: trying to re-open connection to database {}", table_.name(), path));
    }
    keepAsideIfNoFile(directory);
    try {
        if (salvage_) finishRepair(directory);
    } catch (const engine::Error& error) {
        // Opening would make a new, empty database in place of the copy.
        errors_.send(
            fmt::format("{}: the repair of '{}' could not be finished: {}", table_.name(), path, error.what()));
        throw;
    }
    try {
        Database& database = table_.establish_connection(path);
        database.setBusyTimeout(kBusyTimeout);
        // No saved table is larger than a plain file may be.
        database.setLengthLimit(engine::kMaxReadSize);
    } catch (const SqlError& error) {
        errors_.send(fmt::format("{}: establish_connection to '{}' failed: {}", table_.name(), path, error.what()));
        throw;
    }
    try {
        // A database that holds exactly its own table needs nothing made.
        if (!hasOwnSchema(*table_.connection(), path)) table_.execute(table_.options().sql_create);
    } catch (const SqlError& error) {
        close_connection_with_log();
        errors_.send(fmt::format("{}: execute sql_create to '{}' failed: {}", table_.name(), path, error.what()));
        throw;
    }
}

bool WFTableToDiskCommon::hasOwnSchema(Database& database, const std::string& path) {
    if (ownSchema_.empty()) {
        Database empty("");
        empty.execute(table_.options().sql_create);
        ownSchema_ = empty.query(kSchemaQuery);
    }
    const std::vector<SqlRow> schema = database.query(kSchemaQuery);
    // Anything else, even a sound database of another program, would be changed by what its triggers do, or refuse
    // every save. A new database holds nothing yet.
    if (schema.empty() || schema == ownSchema_) return !schema.empty();
    throw SqlError::damage(fmt::format("'{}' holds other tables, columns, views or triggers than its own", path));
}

void WFTableToDiskCommon::close_connection_with_log() {
    if (const int code = table_.close_connection(); code != Database::kOk) {
        errors_.send(fmt::format("{}: close_connection failed: {}", table_.name(), code));
    }
}

}  // namespace wfkit
