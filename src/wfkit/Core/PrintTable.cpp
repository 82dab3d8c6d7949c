/*
 * Builds an indented outline as a list of text pieces, and sends it to the log once it is
 * complete. Each `printTable` overload fills a short-lived `Outline`. There `walk` and `addEntry`
 * call each other to go down through nested tables, and the `addEntries` overloads supply the
 * entries of each kind of table. A JSON scalar skips the walk and prints as one piece.
 */
#include "wfkit/Core/PrintTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit {

using engine::DisplayObject;
using engine::Json;

namespace {

/// Consoles cut very long messages short.
constexpr std::size_t kPiecesPerPrint = 7000;

/// None of the three kinds of table can hold itself or share a part, so no walk meets a table twice.
class Outline {
public:
    // A custom indent wins over `indentSize`, even when it is empty. A negative size counts as 0,
    // since it would otherwise turn into a huge string length.
    explicit Outline(const PrintOptions& options)
        : options_(options), unit_(options.customIndent.value_or(std::string(std::max(options.indentSize, 0), ' '))) {}

    void addValue(const Json& value) { pieces_.push_back(unit_ + injectiveToString(value)); }

    template <class Table>
    void addTable(Table& table) {
        pieces_.push_back(fmt::format("{}{} {{\n", unit_, identityOf(table)));
        // The heading stands one unit in and its entries two. With the default of 4 spaces, that
        // is 4 for the heading, 8 for its entries and 12 for theirs.
        walk(table, unit_ + unit_, 1);
        pieces_.push_back(unit_ + "}");
    }

    void print(engine::Log& log) const {
        // Counts pieces, not characters, and splits between pieces. An outline of 15000 pieces
        // takes three prints of 7000, 7000 and 1000, the last two marked as continued.
        for (std::size_t first = 0; first < pieces_.size(); first += kPiecesPerPrint) {
            const auto chunk = std::span(pieces_).subspan(first, std::min(kPiecesPerPrint, pieces_.size() - first));
            log.print(fmt::format("printTable call {}:\n{}", first == 0 ? "" : "(cont.) ", fmt::join(chunk, "")));
        }
    }

private:
    template <class Table>
    static std::string identityOf(const Table& table) {
        return fmt::format("table: {}", fmt::ptr(&table));
    }

    template <class Table>
    void walk(Table& table, const std::string& indent, int depth) {
        // The outermost entries are at depth 1. A limit of 1 prints them and puts this notice
        // inside each nested table; a limit of 0 leaves just the notice between the outer braces.
        if (options_.maxDepth && depth > *options_.maxDepth) {
            return pieces_.push_back(indent + "(max depth limit reached)\n");
        }
        if (!options_.dontPrintNonChildren) addEntries(table, indent, depth);
        if constexpr (std::is_same_v<Table, const DisplayObject>) {
            const auto* group = dynamic_cast<const engine::Group*>(&table);
            if (!group || !options_.printChildren) return;
            // Children are keyed by their position from 1, so a number in `skipKeys` skips the
            // child at that place too.
            for (int index = 1; const auto& child : group->children()) {
                addEntry(index++, std::as_const(*child), indent, depth);
            }
        }
    }

    void addEntries(const Json& table, const std::string& indent, int depth) {
        for (const TableKey& key : WFTable::keys(table)) addEntry(key, *WFTable::find(table, key), indent, depth);
    }

    void addEntries(IterableTable& table, const std::string& indent, int depth) {
        for (const TableEntry& entry : table.pairs()) addEntry(entry.key, entry.value, indent, depth);
    }

    void addEntries(const DisplayObject& object, const std::string& indent, int depth) {
        // The properties go into a temporary JSON object so that the JSON overload can list them.
        // They are all scalars, so the temporary's address is never printed.
        const Json fields = {{"x", object.x},           {"y", object.y},
                             {"width", object.width()}, {"height", object.height()},
                             {"alpha", object.alpha},   {"isVisible", object.isVisible}};
        addEntries(fields, indent, depth);
    }

    template <class Value>
    void addEntry(const TableKey& key, const Value& value, const std::string& indent, int depth) {
        const std::string name = std::visit([](const auto& plain) { return injectiveToString(plain); }, key);
        const std::string start = fmt::format("{}[{}] = ", indent, name);
        // Keys are tested first, so `skipKeys` hides scalars as well as tables.
        if (options_.skipKeys.contains(key)) return pieces_.push_back(start + "(skipped),\n");
        if constexpr (std::is_same_v<Value, Json>) {
            // Scalars end here, which leaves `skipValues` to match tables and display objects by
            // address.
            if (!value.is_structured()) return pieces_.push_back(start + injectiveToString(value) + ",\n");
        }
        if (options_.skipValues.contains(&value)) {
            return pieces_.push_back(start + identityOf(value) + " { (skipped) },\n");
        }
        pieces_.push_back(start + identityOf(value) + " {\n");
        // The nested walk gets one more unit of indent, while the closing brace below returns to
        // the entry's own.
        walk(value, indent + unit_, depth + 1);
        pieces_.push_back(indent + "},\n");
    }

    // Held by reference, so the options must outlive the outline.
    const PrintOptions& options_;
    const std::string unit_;
    std::vector<std::string> pieces_;
};

template <class Table>
void printOutline(engine::Log& log, Table& table, const PrintOptions& options) {
    Outline outline(options);
    outline.addTable(table);
    outline.print(log);
}

}  // namespace

void printTable(engine::Log& log, const Json& value, const PrintOptions& options) {
    if (value.is_structured()) return printOutline(log, value, options);
    Outline outline(options);
    outline.addValue(value);
    outline.print(log);
}

void printTable(engine::Log& log, IterableTable& table, const PrintOptions& options) {
    printOutline(log, table, options);
}

void printTable(engine::Log& log, const DisplayObject& object, const PrintOptions& options) {
    printOutline(log, object, options);
}

}  // namespace wfkit
