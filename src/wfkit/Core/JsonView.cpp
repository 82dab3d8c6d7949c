/*
 * Looks into a JSON tree through a pointer it does not own, and turns text into trees and back.
 * The type tests go through `json()`, which gives a shared null when there is no pointer, so
 * lookups can be chained through missing parts and the getters touch `json_` after such a test has
 * passed. Decoding has a strict path and a lenient one. The lenient one tries the strict one
 * first, and otherwise copies the text token by token into a mended version that must pass the
 * strict path again.
 */
#include "wfkit/Core/JsonView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace wfkit {

using engine::Json;

JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto found = json_->find(key);
    return found == json_->end() ? JsonView() : JsonView(*found);
}

JsonView JsonView::operator[](std::size_t index) const {
    // `size()` is 0 for anything but an array, so this one comparison covers a missing value,
    // another type and an index past the end.
    return index < size() ? JsonView((*json_)[index]) : JsonView();
}

bool JsonView::exists() const {
    return !json().is_null();
}

bool JsonView::isObject() const {
    return json().is_object();
}

bool JsonView::isArray() const {
    return json().is_array();
}

std::string_view JsonView::kind() const {
    if (!exists()) return "nil";
    return isTable() ? "table" : json_->type_name();
}

std::optional<double> JsonView::number() const {
    if (!json().is_number() || !std::isfinite(json_->get<double>())) return std::nullopt;
    return json_->get<double>();
}

std::optional<int> JsonView::integer() const {
    const std::optional<double> value = number();
    // The range is checked before the cast because converting a double beyond int is undefined.
    // The fraction is cut towards zero, so 2.9 gives 2 and -2.9 gives -2, but 2147483647.5 is
    // already above the limit and gives nothing.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<bool> JsonView::boolean() const {
    if (!json().is_boolean()) return std::nullopt;
    return json_->get<bool>();
}

std::optional<std::string> JsonView::text() const {
    if (!json().is_string()) return std::nullopt;
    return json_->get<std::string>();
}

std::size_t JsonView::size() const {
    return isArray() ? json_->size() : 0;
}

std::vector<JsonView> JsonView::items() const {
    if (!isArray()) return {};
    return std::vector<JsonView>(json_->begin(), json_->end());
}

JsonView::Fields JsonView::fields() const {
    Fields fields;
    if (isObject()) {
        // Keys are copied, but each view points at the value inside the tree, so the result must
        // not outlive it.
        for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) fields.emplace_back(key, value);
    }
    return fields;
}

const Json& JsonView::json() const {
    // Static, so the reference handed out for a missing value stays good after the call.
    static const Json kNull;
    return json_ ? *json_ : kNull;
}

namespace {

/// Copying and encoding recurse, so a document from outside could otherwise overflow the stack.
constexpr int kMaxDepth = 128;

// Scalars fit at any depth and each table uses up one level: with a depth of 1, `[1]` passes and
// `[[1]]` does not. The descent stops when the levels run out, so this check cannot itself recurse
// too far.
bool isNestedWithin(const Json& json, int depth) {
    if (!json.is_structured()) return true;
    return depth > 0 &&
           std::all_of(json.begin(), json.end(), [&](const Json& item) { return isNestedWithin(item, depth - 1); });
}

}  // namespace

Json decodeJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value instead of an exception. It becomes null here, so a
    // caller cannot tell a failure from the valid text `null`.
    if (json.is_discarded() || !isNestedWithin(json, kMaxDepth)) return nullptr;
    return json;
}

namespace {

constexpr std::string_view kReplacement = "\uFFFD";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

/// As the grammar of JSON has it.
bool isNumber(std::string_view token) {
    std::size_t i = token.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
        return i - start;
    };
    const std::size_t start = i;
    // A leading zero must stand alone: `0` and `0.5` pass, `01` does not. A lone `-` has no digits
    // and fails before `token[start]` is read.
    if (digits() == 0 || (token[start] == '0' && i - start > 1)) return false;
    // The comma steps past the point first and then demands a digit, so `1.` is refused.
    if (i < token.size() && token[i] == '.' && (++i, digits() == 0)) return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == token.size();
}

bool isNotFinite(std::string_view token) {
    std::string word(token.substr(token.starts_with('-') || token.starts_with('+') ? 1 : 0));
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word == "nan" || word == "inf" || word == "infinity";
}

/// Copies the text that starts at `at`, just past its opening quote, mending what a reader refuses. False when it is
/// never closed.
bool copyText(std::string_view text, std::size_t& at, std::string& out, bool& isMended) {
    // Plain bytes gather here and are checked together, because one UTF-8 character may span
    // several of them. They must be flushed before anything else is written to `out`, or the order
    // of the text would change.
    std::string raw;
    const auto flush = [&] {
        const std::string valid = engine::encodeUtf8(engine::decodeUtf8(raw));
        isMended = isMended || valid != raw;
        out += valid;
        raw.clear();
    };
    const auto replace = [&] {
        flush();
        out += kReplacement;
        isMended = true;
    };
    const auto unit = [&](std::size_t from) -> std::optional<unsigned> {
        if (from + 6 > text.size() || text[from] != '\\' || text[from + 1] != 'u') return std::nullopt;
        const std::string_view hex = text.substr(from + 2, 4);
        // `std::stoul` would accept a sign or leading space and throw on other text, so all four
        // characters are checked first.
        if (!std::ranges::all_of(hex, isHex)) return std::nullopt;
        return static_cast<unsigned>(std::stoul(std::string(hex), nullptr, 16));
    };
    out += '"';
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            flush();
            out += '"';
            ++at;
            return true;
        }
        // A control character is never part of a string, and is replaced as an escape that cannot be read is.
        const bool isEscape = c == '\\';
        // The cast matters where char is signed: bytes of multi-byte characters would otherwise be
        // negative and be taken for control characters.
        if (!isEscape && static_cast<unsigned char>(c) >= 0x20) {
            raw += c;
            ++at;
        } else if (isEscape && at + 1 < text.size() &&
                   std::string_view("\"\\/bfnrt").find(text[at + 1]) != std::string_view::npos) {
            flush();
            out += text.substr(at, 2);
            at += 2;
        } else if (const std::optional<unsigned> first = isEscape ? unit(at) : std::nullopt) {
            const bool isHigh = *first >= 0xd800 && *first <= 0xdbff, isLow = *first >= 0xdc00 && *first <= 0xdfff;
            const std::optional<unsigned> second = isHigh ? unit(at + 6) : std::nullopt;
            const bool isPair = second && *second >= 0xdc00 && *second <= 0xdfff;
            if (isPair || (!isHigh && !isLow)) {
                flush();
                out += text.substr(at, isPair ? 12 : 6);
            } else {
                replace();
            }
            at += isPair ? 12 : 6;
        } else {
            // Just one byte is given up, so the rest of a broken escape stays as ordinary text:
            // `\q` becomes U+FFFD followed by `q`.
            replace();
            ++at;
        }
    }
    return false;
}

}  // namespace

Json decodeJsonLeniently(std::string_view text, bool& isMended) {
    isMended = false;
    // A table that the strict reader takes is returned untouched, with `isMended` false.
    if (Json json = decodeJson(text); json.is_structured()) return json;

    std::string mended;
    int depth = 0;
    // The strict reader passes over a byte-order mark, and so does this one.
    std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at == text.size() || (text[at] != '{' && text[at] != '[')) return nullptr;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '{' || c == '[') {
            // Counts both kinds of bracket together without matching them. `[}` gets through this
            // loop and is refused by the final `decodeJson`.
            if (++depth > kMaxDepth) return nullptr;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) {
                mended += c;
                // The outermost table has closed, so reading stops. Trailing white space does not
                // count as something left out; any other character does.
                isMended = isMended || text.find_first_not_of(" \t\n\r", at + 1) != std::string_view::npos;
                break;
            }
        } else if (c == '"') {
            // `copyText` expects to start past the opening quote and leaves `at` past the closing
            // one, hence the `continue` without another step.
            if (!copyText(text, ++at, mended, isMended)) return nullptr;
            continue;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
            std::size_t end = at;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                         std::string_view("+-.").find(text[end]) != std::string_view::npos)) {
                ++end;
            }
            const std::string_view token = text.substr(at, end - at);
            // Only the reader's own rule tells what is out of range.
            const bool isRefused =
                isNotFinite(token) || (isNumber(token) && Json::parse(token, nullptr, false).is_discarded());
            // `1e999` is well formed but out of range, so `{"a":1e999}` becomes `{"a":null}`. A
            // token such as `01` or `tru` is copied as it stands and makes the strict reader
            // refuse the whole text.
            mended += isRefused ? "null" : token;
            isMended = isMended || isRefused;
            at = end;
            continue;
        }
        mended += c;
        ++at;
    }
    // Missing commas, mismatched brackets and tables cut short are caught here. `isMended` may
    // already be true by then, so it tells something only when a table is returned.
    Json json = decodeJson(mended);
    if (!json.is_structured()) return nullptr;
    return json;
}

std::string encodeJson(const Json& json) {
    // With the default error handler, `dump` would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json jsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    // Up to 2^53 a double holds every whole number exactly, and the cast cannot overflow. 12.0
    // becomes the integer 12, while 0.5 and larger values stay doubles.
    if (value == std::trunc(value) && std::abs(value) <= 0x1p53) return static_cast<std::int64_t>(value);
    return value;
}

}  // namespace wfkit
