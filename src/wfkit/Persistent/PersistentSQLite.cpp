/*
 * Builds and runs the SQL behind persistent classes, over connections that a layer keeps by path.
 * A table holds only its path: each statement goes through `database()`, which finds or opens the
 * connection, so tables of one layer with the same path share it. `establish_connection` has to
 * come first, or `database()` throws. Names are quoted into the statement text, while values are
 * bound to its `?` marks in order.
 */
#include "wfkit/Persistent/PersistentSQLite.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace wfkit {
namespace {

/// Grave accents rather than double quotes, which SQLite takes for a text when no column has that name.
std::string identifier(std::string_view name) {
    std::string result = "`";
    // An accent within the name is doubled, so that it cannot end the identifier early.
    for (const char letter : name) result.append(letter == '`' ? 2 : 1, letter);
    return result + '`';
}

std::string equalsValue(std::string_view column) {
    return identifier(column) + " = ?";
}

}  // namespace

Database& PersistentSQLite::open(const std::string& path) {
    if (Database* open = find(path)) return *open;
    // Looks up `trace` at each statement, so one set later also reaches connections already open.
    auto database = std::make_unique<Database>(path, [this](std::string_view mark, std::string_view statement) {
        if (trace) trace(mark, statement);
    });
    return *connections_.emplace(path, std::move(database)).first->second;
}

Database* PersistentSQLite::find(const std::string& path) const {
    const auto found = connections_.find(path);
    return found == connections_.end() ? nullptr : found->second.get();
}

int PersistentSQLite::close(const std::string& path) {
    // The entry leaves the map first, so the next `open` makes a new connection. References that
    // `open` gave out for this path dangle afterwards.
    const auto entry = connections_.extract(path);
    return entry ? entry.mapped()->close() : Database::kOk;
}

PersistentTable::PersistentTable(PersistentSQLite& layer, std::string name, PersistentOptions options)
    : layer_(layer), name_(std::move(name)), options_(std::move(options)) {
    std::string& table = options_.table_name;
    if (table.empty()) {
        table = name_;
        std::ranges::replace(table, '.', '_');
    }
    // A class "Shop.Item" gets the table "shop_item". A table name given in the options is lowered
    // too, but keeps its dots.
    std::ranges::transform(table, table.begin(), [](unsigned char letter) { return std::tolower(letter); });
    engine::require(layer_.classNames_.insert(name_).second, "name conflict for class " + name_);
}

PersistentTable::~PersistentTable() {
    layer_.classNames_.erase(name_);
}

Database& PersistentTable::establish_connection(std::string path) {
    path_ = std::move(path);
    return database();
}

Database* PersistentTable::connection() const {
    return path_ ? layer_.find(*path_) : nullptr;
}

int PersistentTable::close_connection() {
    // This closes the connection for every table sharing the path. The path is kept, so the next
    // statement opens it again.
    return path_ ? layer_.close(*path_) : Database::kOk;
}

std::vector<SqlRow> PersistentTable::nrows(std::string_view sql, const SqlValues& values) {
    return database().query(sql, values);
}

std::int64_t PersistentTable::getNumberOfRow(std::string_view condition, const SqlValues& values) {
    const std::vector<SqlRow> rows = nrows("SELECT COUNT(*) AS count " + fromWhere(condition), values);
    return rows.empty() ? 0 : rows.front()["count"].integer().value_or(0);
}

std::vector<SqlRow> PersistentTable::selectWhere(std::string_view condition, const SqlValues& values) {
    return nrows("SELECT * " + fromWhere(condition), values);
}

std::vector<SqlRow> PersistentTable::selectBy(std::string_view column, const SqlValue& value) {
    // In SQL, "= NULL" is true for no row, so a null here would look like a key that was not
    // found.
    engine::require(!value.isNull(), "Cannot find without a value");
    return selectWhere(equalsValue(column), {value});
}

std::int64_t PersistentTable::insertRow(const SqlRow& row) {
    std::vector<std::string> columns;
    SqlValues values;
    for (const auto& [column, value] : row.columns) {
        columns.push_back(identifier(column));
        values.push_back(value);
    }
    const std::vector<std::string_view> marks(values.size(), "?");
    // SQLite does not accept empty column and value lists, so a row with no values needs this
    // form.
    const std::string content = values.empty()
                                    ? "DEFAULT VALUES"
                                    : fmt::format("({}) VALUES ({})", fmt::join(columns, ", "), fmt::join(marks, ", "));
    execute(fmt::format("INSERT INTO {} {}", identifier(options_.table_name), content), values);
    return database().lastInsertRowId();
}

void PersistentTable::updateRow(const SqlRow& row) {
    std::vector<std::string> assignments;
    SqlValues values;
    for (const auto& [column, value] : row.columns) {
        if (column == options_.primary_key) continue;
        assignments.push_back(equalsValue(column));
        values.push_back(value);
    }
    if (assignments.empty()) return;
    // The key goes last because its mark follows those of SET: key 7 and name "a" bind as "a", 7.
    values.push_back(row[options_.primary_key]);
    execute(fmt::format("UPDATE {} SET {} WHERE {}", identifier(options_.table_name), fmt::join(assignments, ", "),
                        equalsValue(options_.primary_key)),
            values);
}

void PersistentTable::deleteRow(const SqlValue& key) {
    execute("DELETE " + fromWhere(equalsValue(options_.primary_key)), {key});
}

Database& PersistentTable::database() {
    if (!path_) throw engine::Error("No connection for class " + name_);
    return layer_.open(*path_);
}

std::string PersistentTable::fromWhere(std::string_view condition) const {
    // An empty condition takes in the whole table. Any other is inserted as written, so names in
    // it must already be quoted where needed.
    return fmt::format("FROM {}{}{}", identifier(options_.table_name), condition.empty() ? "" : " WHERE ", condition);
}

}  // namespace wfkit
