/// How the fields of a persistent object are stored. A boolean is the text "true" or "false", a JSON table is its JSON
/// text, and an empty optional or a null JSON value is absent. A field of another type needs only its own `toSql` and
/// `fromSql`, in that type's namespace.
#pragma once

#include "engine/core/Json.h"
#include "wfkit/Persistent/Database.h"

namespace wfkit {

template <std::convertible_to<SqlValue> Field>
requires(!std::same_as<Field, engine::Json>) SqlValue toSql(const Field& field) {
    return field;
}

SqlValue toSql(const engine::Json& field);

template <class Field>
SqlValue toSql(const std::optional<Field>& field) {
    return field ? toSql(*field) : SqlValue();
}

/// Each is false when the value does not fit the field.
bool fromSql(const SqlValue& value, std::string& field);
bool fromSql(const SqlValue& value, std::int64_t& field);
bool fromSql(const SqlValue& value, int& field);
bool fromSql(const SqlValue& value, double& field);
bool fromSql(const SqlValue& value, bool& field);
bool fromSql(const SqlValue& value, engine::Json& field);

template <class Field>
bool fromSql(const SqlValue& value, std::optional<Field>& field) {
    return fromSql(value, field.emplace());
}

}  // namespace wfkit
