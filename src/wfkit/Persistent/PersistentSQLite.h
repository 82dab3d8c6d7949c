/// The untyped half of the object-relational layer: the registry of connections, and a table that is read and written
/// in rows. `PersistentClass` maps those rows to objects.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "wfkit/Persistent/Database.h"

namespace wfkit {

/// Classes that name the same path share one connection.
class PersistentSQLite {
public:
    PersistentSQLite() = default;
    PersistentSQLite(const PersistentSQLite&) = delete;
    PersistentSQLite& operator=(const PersistentSQLite&) = delete;

    SqlTrace trace;

    /// The open connection of that path, or a new one.
    Database& open(const std::string& path);
    Database* find(const std::string& path) const;
    /// SQLite's result code; OK when nothing was open.
    int close(const std::string& path);

private:
    friend class PersistentTable;

    std::map<std::string, std::unique_ptr<Database>> connections_;
    std::set<std::string> classNames_;
};

struct PersistentOptions {
    std::string primary_key = "id";
    /// When empty, the class name with "_" for ".". Either way in lower case.
    std::string table_name;
    /// Kept for whoever opens the database: its file, and the statement that creates the table when it is missing.
    std::string dbFilename;
    std::string sql_create;
};

/// A condition is the program's own text, with a `?` for each value. Nothing that comes from outside belongs in it.
class PersistentTable {
public:
    /// Throws while another class of that name exists.
    PersistentTable(PersistentSQLite& layer, std::string name, PersistentOptions options);
    PersistentTable(const PersistentTable&) = delete;
    PersistentTable& operator=(const PersistentTable&) = delete;
    ~PersistentTable();

    const std::string& name() const { return name_; }
    const PersistentOptions& options() const { return options_; }

    /// An empty path is a database in memory.
    Database& establish_connection(std::string path = {});
    /// Null while it is closed.
    Database* connection() const;
    int close_connection();

    /// Every statement first opens the class's database again if it was closed.
    void execute(std::string_view sql, const SqlValues& values = {}) { database().execute(sql, values); }
    std::vector<SqlRow> nrows(std::string_view sql, const SqlValues& values = {});
    std::int64_t getNumberOfRow(std::string_view condition = {}, const SqlValues& values = {});

    /// What a column of another table that refers to this one is called: "table_key".
    std::string foreignKeyName() const { return options_.table_name + "_" + options_.primary_key; }

protected:
    std::vector<SqlRow> selectWhere(std::string_view condition, const SqlValues& values);
    std::vector<SqlRow> selectBy(std::string_view column, const SqlValue& value);
    /// Returns the new row's id.
    std::int64_t insertRow(const SqlRow& row);
    void updateRow(const SqlRow& row);
    void deleteRow(const SqlValue& key);

private:
    Database& database();
    std::string fromWhere(std::string_view condition) const;

    PersistentSQLite& layer_;
    std::string name_;
    PersistentOptions options_;
    std::optional<std::string> path_;
};

}  // namespace wfkit
