/// Keeps each table's JSON text as one row of "tables.db" in its directory: the primary backend of `WFTableToDisk`.
#pragma once

#include "wfkit/Persistent/PersistentClass.h"
#include "wfkit/Storage/WFTableToDiskCommon.h"

namespace wfkit {

class WFTableToDB final : public StorageBackend {
public:
    WFTableToDB(const engine::Files& files, ErrorHits& errors);

    engine::Json read(std::string_view fileName, engine::Directory directory = engine::Directory::kDocuments) override;
    engine::Json read(std::string_view fileName, engine::Directory directory, const DefaultFile& defaultFile);
    bool write(const engine::Json& table, std::string_view fileName,
               engine::Directory directory = engine::Directory::kDocuments) override;
    /// In one transaction.
    std::optional<SaveFault> writeTogether(const Tables& tables, engine::Directory directory) override;

    /// The path of the directory's "tables.db" when it is missing or empty, as no database that has been written is.
    /// The first read makes a new one.
    std::optional<std::string> missingDatabase(engine::Directory directory) const;

private:
    struct TableToDB : PersistentObject {
        std::optional<std::int64_t> id;
        std::string file;
        std::optional<std::string> content;
    };

    std::optional<TableToDB> find_by_file(std::string_view fileName) {
        return rows_.findFirst(&TableToDB::file, fileName);
    }
    void salvage(Database& damaged, Database& repaired);

    const engine::Files& files_;
    ErrorHits& errors_;
    DamagedData damaged_;
    PersistentSQLite layer_;
    PersistentClass<TableToDB> rows_;
    WFTableToDiskCommon database_;
};

}  // namespace wfkit
