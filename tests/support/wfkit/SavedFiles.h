/// Looks at a fake device's documents from outside the game, and does them harm.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "support/engine/FakeDevice.h"
#include "wfkit/Persistent/Database.h"

namespace support {

class SavedFiles {
public:
    static constexpr const char* kTables = "tables.db";
    static constexpr const char* kMetadata = "WFTableToDiskMetadata.db";

    explicit SavedFiles(const FakeDevice& device) : device_(device) {}

    std::string path(const std::string& fileName) const { return device_.paths.documents + "/" + fileName; }
    /// Sorted.
    std::vector<std::string> names() const;
    std::optional<std::string> read(const std::string& fileName) const;
    void write(const std::string& fileName, const std::string& content) const;

    /// The JSON text of a saved table.
    std::optional<std::string> row(const std::string& tableName) const;
    /// Of a table that has been saved before.
    void setRow(const std::string& tableName, const std::string& content) const;
    std::vector<wfkit::SqlRow> query(const std::string& fileName, std::string_view sql,
                                     const wfkit::SqlValues& values = {}) const;

    /// A database that a kill stopped in the middle of a transaction, and its journal, which SQLite would roll back
    /// into whatever database it finds beside it.
    std::pair<std::string, std::string> cutShortTransaction() const;

    /// How many transactions the database has committed, as SQLite counts them in its header.
    std::uint32_t commits(const std::string& fileName = kTables) const;
    /// Lets other connections write but not commit until the result goes: it stands for an end of the game in the
    /// middle of whatever they write.
    [[nodiscard]] std::unique_ptr<wfkit::Database> holdReading(const std::string& fileName = kTables) const;

    /// Keeps every other connection out until the result goes.
    [[nodiscard]] std::unique_ptr<wfkit::Database> lock(const std::string& fileName) const;

private:
    const FakeDevice& device_;
};

/// While it lives, no file of this process can be written beyond its first few bytes.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit formerLimit_{};
    void (*formerHandler_)(int);
};

}  // namespace support
