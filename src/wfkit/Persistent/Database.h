/// One open SQLite database. Values never become statement text: each `?` takes the next of the values given.
///
///     database.execute("UPDATE alerts SET timesDisplayed = ? WHERE title = ?", {0, title});
///     for (const SqlRow& row : database.query("SELECT * FROM alerts")) show(row["title"].text());
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Time.h"

struct sqlite3;

namespace wfkit {

class SqlError : public engine::Error {
public:
    SqlError(int code, const std::string& text) : Error(text), code_(code) {}
    /// "exec failed: ", the code and what it means.
    explicit SqlError(int code);
    /// With the system's error number, for a failure of the file itself.
    SqlError(int code, int systemError) : SqlError(code) { systemError_ = systemError; }

    /// For a file that turns out not to be a sound database of its owner's, though SQLite reads it.
    static SqlError damage(const std::string& text);

    /// SQLite's result code.
    int code() const { return code_; }
    /// The file is not a sound database, as opposed to one that is locked, full or out of reach.
    bool isDamage() const;
    /// The disk, or the file's quota, has no room for what was written.
    bool isFull() const;
    /// The file, its folder or its disk may be read but not written.
    bool isReadOnly() const;
    /// Another connection, maybe of another program, held a lock for longer than the wait allowed.
    bool isLocked() const;
    /// A value was longer than the connection's limit.
    bool isTooBig() const;

private:
    int code_;
    int systemError_ = 0;
};

/// NULL, a whole number, a real number or a text.
class SqlValue {
public:
    using Variant = std::variant<std::monostate, std::int64_t, double, std::string>;

    SqlValue() = default;
    template <std::integral Integer>
    SqlValue(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(double value) : value_(value) {}
    /// Stored as "true" or "false".
    SqlValue(bool value) : SqlValue(value ? "true" : "false") {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    /// Each is empty for a value of another kind; the two kinds of number stand for each other.
    std::optional<std::int64_t> integer() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;

    const Variant& variant() const { return value_; }
    bool operator==(const SqlValue&) const = default;

private:
    Variant value_;
};

using SqlValues = std::vector<SqlValue>;

struct SqlRow {
    std::vector<std::pair<std::string, SqlValue>> columns;

    /// NULL for a column that the row lacks.
    const SqlValue& operator[](std::string_view column) const;
    bool operator==(const SqlRow&) const = default;
};

/// The name, or path, of the journal that SQLite keeps beside a database while it writes it.
std::string journalOf(std::string_view database);

/// Is shown ("#", statement) before each statement runs.
using SqlTrace = std::function<void(std::string_view, std::string_view)>;

/// Every failure is an `SqlError`. A call runs one statement, as a transaction of its own.
class Database {
public:
    static constexpr int kOk = 0;

    enum class Access {
        /// Creates the file when it is missing.
        kReadWrite,
        /// Reads the file exactly as it is, and changes nothing: not even a journal left beside it is rolled back into
        /// it. For a damaged file, which no other connection uses.
        kAsFound,
    };

    /// An empty path is a database in memory. A database or journal that is a symbolic link is refused, whether or not
    /// it leads anywhere; the folders on the way to it may be links.
    explicit Database(const std::string& path, SqlTrace trace = {}, Access access = Access::kReadWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { close(); }

    void execute(std::string_view sql, const SqlValues& values = {});
    std::vector<SqlRow> query(std::string_view sql, const SqlValues& values = {});
    /// The rows before a failure are still visited.
    void forEachRow(std::string_view sql, const SqlValues& values, const std::function<void(SqlRow)>& visit);

    std::int64_t lastInsertRowId() const;
    /// How long a statement waits for another connection's lock.
    void setBusyTimeout(engine::Millis timeout);
    /// The most bytes that a value may hold: a longer one is neither read nor written, but fails as `isTooBig`.
    void setLengthLimit(std::size_t bytes);
    /// Reads the whole file, and throws if it is damaged.
    void checkIntegrity();
    /// SQLite's result code. Statements fail from then on.
    int close();

private:
    sqlite3* handle_ = nullptr;
    SqlTrace trace_;
};

}  // namespace wfkit
