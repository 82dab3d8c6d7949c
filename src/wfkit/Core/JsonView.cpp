#include "wfkit/Core/JsonView.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace wfkit {

using engine::Json;

JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto found = json_->find(key);
    return found == json_->end() ? JsonView() : JsonView(*found);
}

JsonView JsonView::operator[](std::size_t index) const {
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
        for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) fields.emplace_back(key, value);
    }
    return fields;
}

const Json& JsonView::json() const {
    static const Json kNull;
    return json_ ? *json_ : kNull;
}

namespace {

/// Copying and encoding recurse, so a document from outside could otherwise overflow the stack.
constexpr int kMaxDepth = 128;

bool isNestedWithin(const Json& json, int depth) {
    if (!json.is_structured()) return true;
    return depth > 0 &&
           std::all_of(json.begin(), json.end(), [&](const Json& item) { return isNestedWithin(item, depth - 1); });
}

}  // namespace

Json decodeJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !isNestedWithin(json, kMaxDepth)) return nullptr;
    return json;
}

std::string encodeJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json jsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    if (value == std::trunc(value) && std::abs(value) <= 0x1p53) return static_cast<std::int64_t>(value);
    return value;
}

}  // namespace wfkit
