#include "wfkit/Persistent/Database.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/io/Files.h"

namespace wfkit {
namespace {

/// By result code, from 0.
constexpr std::string_view kResultTexts[] = {
    "Successful result",
    "SQL error or missing database",
    "Internal logic error in SQLite",
    "Access permission denied",
    "Callback routine requested an abort",
    "The database file is locked",
    "A table in the database is locked",
    "A malloc() failed",
    "Attempt to write a readonly database",
    "Operation terminated by sqlite3_interrupt(",
    "Some kind of disk I/O error occurred",
    "The database disk image is malformed",
    "Unknown opcode in sqlite3_file_control()",
    "Insertion failed because database is full",
    "Unable to open the database file",
    "Database lock protocol error",
    "Database is empty",
    "The database schema changed",
    "String or BLOB exceeds size limit",
    "Abort due to constraint violation",
    "Data type mismatch",
    "Library used incorrectly",
    "Uses OS features not supported on host",
    "Authorization denied",
    "Auxiliary database format error",
    "2nd parameter to sqlite3_bind out of range",
    "File opened that is not a database file",
    "Notifications from sqlite3_log()",
    "Warnings from sqlite3_log()",
};

std::string_view resultText(int code) {
    if (code == SQLITE_ROW) return "sqlite3_step() has another row ready";
    if (code == SQLITE_DONE) return "sqlite3_step() has finished executing";
    return code >= 0 && code < std::ssize(kResultTexts) ? kResultTexts[code] : sqlite3_errstr(code);
}

bool isLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// SQLite refuses a link anywhere in the path that it is given, and the folder may well be reached through one: a
/// home folder or a saves folder on another disk. So it is given the folder as it really is, and the name in it is
/// still never followed.
std::string throughRealFolder(const std::string& path) {
    const std::filesystem::path given(path);
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::canonical(given.parent_path(), failed);
    // A folder that is not there fails the open with its own cause.
    return failed || given.filename().empty() ? path : (folder / given.filename()).string();
}

/// Every byte but a letter, a digit, "-._~" and "/" escaped, so that nothing in the path reads as a parameter.
std::string asImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char letter : path) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
                             std::string_view("-._~/").find(letter) != std::string_view::npos;
        uri += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return uri + "?immutable=1";
}

SqlError linkError(const std::string& path) {
    return {SQLITE_CANTOPEN, fmt::format("'{}' is a symbolic link, which a database never follows", path)};
}

void check(int code) {
    if (code != SQLITE_OK) throw SqlError(code);
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

SqlValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
        }
    }
}

SqlRow currentRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.columns.emplace_back(sqlite3_column_name(statement, column), columnValue(statement, column));
    }
    return row;
}

}  // namespace

std::string journalOf(std::string_view database) {
    return fmt::format("{}-journal", database);
}

SqlError::SqlError(int code) : SqlError(code, fmt::format("exec failed: {} - {}", code, resultText(code))) {}

SqlError SqlError::damage(const std::string& text) {
    return {SQLITE_CORRUPT, text};
}

bool SqlError::isDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

bool SqlError::isFull() const {
    // A file that has reached its largest allowed size fails its write as a disk that is full does not.
    return code_ == SQLITE_FULL || (code_ == SQLITE_IOERR && engine::isNoRoomError(systemError_));
}

bool SqlError::isReadOnly() const {
    // A file that cannot be made, such as the journal in a folder that cannot be written, cannot be opened.
    return code_ == SQLITE_READONLY || code_ == SQLITE_PERM || code_ == SQLITE_CANTOPEN ||
           (code_ == SQLITE_IOERR && engine::isReadOnlyError(systemError_));
}

bool SqlError::isLocked() const {
    return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED;
}

bool SqlError::isTooBig() const {
    return code_ == SQLITE_TOOBIG;
}

std::optional<std::int64_t> SqlValue::integer() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    const auto* real = std::get_if<double>(&value_);
    if (real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

std::optional<double> SqlValue::number() const {
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    return std::nullopt;
}

std::optional<std::string> SqlValue::text() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    return std::nullopt;
}

const SqlValue& SqlRow::operator[](std::string_view column) const {
    static const SqlValue kNull;
    for (const auto& [name, value] : columns) {
        if (name == column) return value;
    }
    return kNull;
}

Database::Database(const std::string& path, SqlTrace trace, Access access) : trace_(std::move(trace)) {
    // A link could lead SQLite to create or change a file anywhere. Its journal is opened only on the first write,
    // where SQLite refuses a link too, but with no word of why.
    if (!path.empty() && isLink(journalOf(path))) throw linkError(journalOf(path));
    const bool asFound = access == Access::kAsFound && !path.empty();
    // An immutable file is read without locks, and without looking for a journal to roll back.
    const std::string name = path.empty() ? ":memory:"
                             : asFound    ? asImmutableUri(throughRealFolder(path))
                                          : throughRealFolder(path);
    const int flags = asFound ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code =
        sqlite3_open_v2(name.c_str(), &handle_, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code == SQLITE_OK) return;
    const bool link = sqlite3_extended_errcode(handle_) == SQLITE_CANTOPEN_SYMLINK;
    const std::string message = sqlite3_errmsg(handle_);
    close();
    if (link) throw linkError(path);
    throw SqlError(code, fmt::format("Failed to establish_connection: Code: {}, Message: {}", code, message));
}

void Database::execute(std::string_view sql, const SqlValues& values) {
    forEachRow(sql, values, [](const SqlRow&) {});
}

std::vector<SqlRow> Database::query(std::string_view sql, const SqlValues& values) {
    std::vector<SqlRow> rows;
    forEachRow(sql, values, [&](SqlRow row) { rows.push_back(std::move(row)); });
    return rows;
}

void Database::forEachRow(std::string_view sql, const SqlValues& values, const std::function<void(SqlRow)>& visit) {
    if (!handle_) throw SqlError(SQLITE_MISUSE);
    if (trace_) trace_("#", sql);

    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) throw SqlError(SQLITE_RANGE);
    int index = 0;
    for (const SqlValue& value : values) check(std::visit(Binder{statement, ++index}, value.variant()));

    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) visit(currentRow(statement));
    if (code != SQLITE_DONE) throw SqlError(code, sqlite3_system_errno(handle_));
}

std::int64_t Database::lastInsertRowId() const {
    return handle_ ? sqlite3_last_insert_rowid(handle_) : 0;
}

void Database::setBusyTimeout(engine::Millis timeout) {
    if (handle_) sqlite3_busy_timeout(handle_, static_cast<int>(timeout.count()));
}

void Database::setLengthLimit(std::size_t bytes) {
    if (handle_) sqlite3_limit(handle_, SQLITE_LIMIT_LENGTH, static_cast<int>(bytes));
}

void Database::checkIntegrity() {
    const std::vector<SqlRow> findings = query("PRAGMA integrity_check(1)");
    if (findings.empty() || findings.front()["integrity_check"].text() != "ok") throw SqlError(SQLITE_CORRUPT);
}

int Database::close() {
    return sqlite3_close_v2(std::exchange(handle_, nullptr));
}

}  // namespace wfkit
