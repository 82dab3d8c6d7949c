/// Opens a storage database for one call and closes it again, so that no lock and no unwritten page outlives the call.
/// A database that turns out damaged is kept aside, and the call is made again on a new one.
///
/// With a salvage, the new one is a repaired copy, built in one transaction as "NAME-repair" while the damaged one
/// stays where it is. Only a whole copy is put in its place, after the damaged one is kept aside. A kill at any moment
/// thus leaves the damaged database or a whole copy, and the next open finishes the repair or makes it again: a copy
/// beside the damaged database, or with its journal beside it, was cut short and is removed, and a copy alone takes its
/// place.
#pragma once

#include "wfkit/Persistent/PersistentSQLite.h"
#include "wfkit/Storage/DamagedData.h"

namespace wfkit {

class WFTableToDiskCommon {
public:
    /// Copies what can still be read from a damaged database into the repaired one. Both are open, and a failure to
    /// write the copy throws.
    using Salvage = std::function<void(Database& damaged, Database& repaired)>;

    WFTableToDiskCommon(PersistentTable& table, const engine::Files& files, ErrorHits& errors, Salvage salvage = {})
        : table_(table), files_(files), errors_(errors), damaged_(files, errors), salvage_(std::move(salvage)) {}

    /// Runs `work` while the table's database in `directory` is open, and returns why it failed, if it did. The failure
    /// has been reported by then: one of `work` itself as "`failureText`: reason".
    std::optional<std::string> run(engine::Directory directory, std::string_view failureText,
                                   const std::function<void()>& work);
    /// Whether a whole repaired copy waits to take the place of a damaged database kept aside: the next `run` puts it
    /// there.
    bool hasRepairToFinish(engine::Directory directory) const;
    /// Why the last `run` that failed did so.
    SaveFault lastFault() const { return lastFault_; }

private:
    void attempt(engine::Directory directory, std::string_view failureText, const std::function<void()>& work);
    void replaceDamagedDatabase(engine::Directory directory);
    void buildRepair(engine::Directory directory);
    void finishRepair(engine::Directory directory);
    void discardRepair(engine::Directory directory);
    /// Moves aside what is in the place of the database or its journal and is neither a file nor a link, so that the
    /// database can be opened, or a new one made.
    void keepAsideIfNoFile(engine::Directory directory);
    std::string repairName() const;
    /// Whether the database holds exactly what `sql_create` makes; false when it holds nothing. Throws as for damage
    /// when it holds anything else.
    bool hasOwnSchema(Database& database, const std::string& path);
    void open_connection_with_directory(engine::Directory directory);
    void close_connection_with_log();

    PersistentTable& table_;
    const engine::Files& files_;
    ErrorHits& errors_;
    DamagedData damaged_;
    Salvage salvage_;
    SaveFault lastFault_ = SaveFault::kOther;
    /// Why the damage that the last `run` met could not be kept aside or repaired, if it could not.
    SaveFault repairFault_ = SaveFault::kOther;
    /// What `sql_create` makes in an empty database, once it is known.
    std::vector<SqlRow> ownSchema_;
};

}  // namespace wfkit
