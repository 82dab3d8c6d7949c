/// Opens a storage database for one call and closes it again, so that no lock and no unwritten page outlives the call.
/// A database that turns out damaged is kept aside, and the call is made again on a new one.
#pragma once

#include "wfkit/Persistent/PersistentSQLite.h"
#include "wfkit/Storage/DamagedData.h"

namespace wfkit {

class WFTableToDiskCommon {
public:
    /// Moves what can still be read from a damaged database into the new one, which is open.
    using Salvage = std::function<void(Database& damaged)>;

    WFTableToDiskCommon(PersistentTable& table, const engine::Files& files, ErrorHits& errors, Salvage salvage = {})
        : table_(table), files_(files), errors_(errors), damaged_(files, errors), salvage_(std::move(salvage)) {}

    /// Runs `work` while the table's database in `directory` is open, and returns why it failed, if it did. The failure
    /// has been reported by then: one of `work` itself as "`failureText`: reason".
    std::optional<std::string> run(engine::Directory directory, std::string_view failureText,
                                   const std::function<void()>& work);
    /// Why the last `run` that failed did so.
    SaveFault lastFault() const { return lastFault_; }

private:
    void attempt(engine::Directory directory, std::string_view failureText, const std::function<void()>& work);
    void replaceDamagedDatabase(engine::Directory directory);
    void open_connection_with_directory(engine::Directory directory);
    void close_connection_with_log();

    PersistentTable& table_;
    const engine::Files& files_;
    ErrorHits& errors_;
    DamagedData damaged_;
    Salvage salvage_;
    SaveFault lastFault_ = SaveFault::kOther;
};

}  // namespace wfkit
