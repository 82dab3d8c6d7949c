/// Remembers which backend wrote each table last, in "WFTableToDiskMetadata.db" beside the data. It is only a hint:
/// a failure here is reported and costs no data.
#pragma once

#include "wfkit/Persistent/PersistentClass.h"
#include "wfkit/Storage/WFTableToDiskCommon.h"

namespace wfkit {

class WFTableToDiskMetadata {
public:
    WFTableToDiskMetadata(const engine::Files& files, ErrorHits& errors);

    std::optional<std::string> usedModulePath(std::string_view filename, engine::Directory directory);
    /// False when it could not be recorded.
    bool record(std::string_view filename, engine::Directory directory, std::string_view modulePath);

private:
    struct Entry : PersistentObject {
        std::optional<std::int64_t> id;
        std::string filename;
        std::string usedModulePath;
    };

    std::optional<Entry> find_by_filename(std::string_view name) { return entries_.findFirst(&Entry::filename, name); }

    PersistentSQLite layer_;
    PersistentClass<Entry> entries_;
    WFTableToDiskCommon database_;
};

}  // namespace wfkit
