/*
 * Turns a stylesheet reference into a stylesheet and words the errors for lookups that find
 * nothing. The header's templates drive it: they resolve the sheet first, then pick its table,
 * then the record, and come here when one of these steps fails. Modules are loaded by path, tables
 * are passed through, and an empty reference means the default sheet. Sheets are held by plain
 * pointer.
 */
#include "wfkit/Presentation/StyleSheets.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "wfkit/Core/WFRequire.h"

namespace wfkit {
namespace {

std::string describe(const StyleId& id) {
    const auto* name = std::get_if<std::string>(&id);
    return name ? fmt::format("\"{}\"", *name) : std::to_string(std::get<int>(id));
}

[[noreturn]] void fail(std::string_view functionName, std::string_view detail) {
    throw engine::Error(fmt::format("ERROR : WFStyle : {} - {}", functionName, detail));
}

}  // namespace

// An empty reference is sorted out first, because `find` would answer it with the present default.
// The assignment comes last, so a failed call leaves the earlier default in force.
void StyleSheets::configureDefaultStyleSheet(const StyleSheetRef& pathOrTable) {
    constexpr std::string_view kName = "configureDefaultStyleSheet";
    const StyleSheet* sheet = std::holds_alternative<std::monostate>(pathOrTable) ? nullptr : find(pathOrTable, kName);
    if (!sheet) fail(kName, "expected a table or a path, got nil instead");
    default_ = sheet;
}

// Once `configWFStyle` has been taken over here, changing it has no further effect. While both are
// null, each call looks again.
const StyleSheet* StyleSheets::defaultStyleSheet() {
    if (!default_) default_ = configWFStyle;
    return default_;
}

const StyleSheet* StyleSheets::find(const StyleSheetRef& styleSheet, std::string_view functionName) {
    if (const auto* path = std::get_if<std::string>(&styleSheet)) {
        const StyleSheet* loaded = modules_.load<StyleSheet>(*path);
        if (!loaded) fail(functionName, fmt::format("module path \"{}\" returned nil instead of a table", *path));
        return loaded;
    }
    // A null table pointer is returned as it is and does not fall back to the default.
    const auto* table = std::get_if<const StyleSheet*>(&styleSheet);
    return table ? *table : defaultStyleSheet();
}

void StyleSheets::rejectMissingKind(const StyleSheetRef& styleSheet, std::string_view kind) {
    if (const auto* path = std::get_if<std::string>(&styleSheet)) {
        fail("getStyleSheet", fmt::format("style sheet loaded from module \"{}\" has no field \"{}\"", *path, kind));
    }
    if (const auto* table = std::get_if<const StyleSheet*>(&styleSheet)) {
        fail("getStyleSheet",
             fmt::format("style sheet {} has no field \"{}\"", static_cast<const void*>(*table), kind));
    }
}

// An id whose table entry is itself an id also ends here, since `getStyle` follows one step and
// gets no record from it.
void StyleSheets::reportMissingStyle(const StyleId* id, std::string_view functionName, bool allowAbsent) const {
    if (!allowAbsent) {
        if (!id) fail(functionName, "Trying to apply a style with ID nil");
        fail(functionName, fmt::format("Style ID {} gave rise to non-table style nil", describe(*id)));
    }
    if (!id) return;
    log_.print(fmt::format("WARNING : WFStyle : {} - Style Id {} gave rise to non-table style nil", functionName,
                           describe(*id)));
}

}  // namespace wfkit
