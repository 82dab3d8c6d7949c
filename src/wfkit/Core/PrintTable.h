/// Prints open data, or a part of the display tree, as an indented outline for debugging.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/display/DisplayObject.h"
#include "wfkit/Core/WFTableProxy.h"

namespace engine {
class Log;
}

namespace wfkit {

struct PrintOptions {
    std::optional<int> maxDepth;
    /// Entries that are not expanded: by their key, or by the address of their table or display object.
    std::set<TableKey> skipKeys;
    std::set<const void*> skipValues;
    int indentSize = 4;
    std::optional<std::string> customIndent;
    /// Also walks a group's children.
    bool printChildren = false;
    /// Leaves out everything else.
    bool dontPrintNonChildren = false;
};

void printTable(engine::Log& log, const engine::Json& value, const PrintOptions& options = {});
void printTable(engine::Log& log, IterableTable& table, const PrintOptions& options = {});
void printTable(engine::Log& log, const engine::DisplayObject& object, const PrintOptions& options = {});

}  // namespace wfkit
