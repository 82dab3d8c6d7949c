/*
 * Converts fields to and from `SqlValue`, where a false result from `fromSql` tells the caller
 * that the stored value was of the wrong kind or out of range.
 */
#include "wfkit/Persistent/FieldTypes.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"

namespace wfkit {
namespace {

template <class Field>
bool assign(std::optional<Field> value, Field& field) {
    if (value) field = std::move(*value);
    return value.has_value();
}

}  // namespace

SqlValue toSql(const engine::Json& field) {
    return field.is_null() ? SqlValue() : SqlValue(encodeJson(field));
}

bool fromSql(const SqlValue& value, std::string& field) {
    return assign(value.text(), field);
}

bool fromSql(const SqlValue& value, std::int64_t& field) {
    return assign(value.integer(), field);
}

bool fromSql(const SqlValue& value, int& field) {
    const std::optional<std::int64_t> whole = value.integer();
    // With a 32-bit int, 3000000000 is refused rather than cut short, and the field keeps its
    // value.
    if (!whole || !std::in_range<int>(*whole)) return false;
    field = static_cast<int>(*whole);
    return true;
}

bool fromSql(const SqlValue& value, double& field) {
    return assign(value.number(), field);
}

bool fromSql(const SqlValue& value, bool& field) {
    const std::optional<std::string> text = value.text();
    if (!text) return false;
    // Case is ignored, so "TRUE" reads as true. Any other text, "1" included, reads as false and
    // still counts as a fit.
    field = std::ranges::equal(*text, std::string_view("true"),
                               [](unsigned char stored, char wanted) { return std::tolower(stored) == wanted; });
    return true;
}

bool fromSql(const SqlValue& value, engine::Json& field) {
    // Overwrites the field even when the result is false, as it is for JSON that is neither an
    // object nor an array.
    field = decodeJson(value.text().value_or(""));
    return field.is_structured();
}

}  // namespace wfkit
