/// The forgiving way to read saved or fetched JSON. Any path may be asked for; what is missing or of another type
/// gives nothing, or the default:
///
///     const wfkit::JsonView state = settings.read("GameState");
///     day_ = state["currentDay"].integer(1);
///     for (const wfkit::JsonView record : state["records"].items()) add(record["coins"].number(0));
///
/// Like a string_view it owns nothing, and is good until the value it looks at is changed or gone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace wfkit {

class JsonView {
public:
    using Fields = std::vector<std::pair<std::string, JsonView>>;

    JsonView() = default;
    JsonView(const engine::Json& json) : json_(&json) {}

    JsonView operator[](std::string_view key) const;
    /// From 0.
    JsonView operator[](std::size_t index) const;

    /// False when missing or null.
    bool exists() const;
    bool isObject() const;
    bool isArray() const;
    bool isTable() const { return isObject() || isArray(); }
    /// "table", "string", "number", "boolean" or "nil".
    std::string_view kind() const;

    /// Always finite.
    std::optional<double> number() const;
    /// Without its fraction; nothing when it is beyond an int.
    std::optional<int> integer() const;
    std::optional<bool> boolean() const;
    std::optional<std::string> text() const;
    template <class Enum, std::size_t N>
    std::optional<Enum> enumerator(const engine::EnumName<Enum> (&names)[N]) const {
        const std::optional<std::string> name = text();
        return name ? engine::valueOf(names, *name) : std::nullopt;
    }

    double number(double fallback) const { return number().value_or(fallback); }
    int integer(int fallback) const { return integer().value_or(fallback); }
    bool boolean(bool fallback) const { return boolean().value_or(fallback); }
    std::string text(std::string_view fallback) const { return text().value_or(std::string(fallback)); }

    /// Of an array; otherwise none.
    std::size_t size() const;
    std::vector<JsonView> items() const;
    /// Of an object, by key; otherwise none.
    Fields fields() const;

    /// Null when missing.
    const engine::Json& json() const;

private:
    const engine::Json* json_ = nullptr;
};

/// Null for a text that is not JSON, or is nested too deeply to be handled safely.
engine::Json decodeJson(std::string_view text);
/// As `decodeJson`, but one value that no reader takes costs that value, not the table: a number out of range, NaN or
/// Infinity becomes null, and so its reader's default; bytes that are not UTF-8, control characters and broken escapes
/// in a text become U+FFFD; what follows the table is left out. Text that is cut short or out of shape gives null, as
/// does one that is no table. `isMended` tells whether anything was left out or replaced.
engine::Json decodeJsonLeniently(std::string_view text, bool& isMended);
/// Compact and with sorted keys, so that equal values give equal texts. Bytes that are not UTF-8 are replaced.
std::string encodeJson(const engine::Json& json);
/// A number that is written 12 rather than 12.0 when it is whole; null when it is not finite.
engine::Json jsonNumber(double value);

}  // namespace wfkit
