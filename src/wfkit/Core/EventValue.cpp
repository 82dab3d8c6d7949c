/*
 * Converts an event's value from saved JSON and back, trying number, flag and text in turn.
 */
#include "wfkit/Core/EventValue.h"

#include <nlohmann/json.hpp>

namespace wfkit {

std::optional<EventValue> EventValue::read(JsonView saved) {
    if (const auto number = saved.number()) return *number;
    if (const auto flag = saved.boolean()) return *flag;
    if (const auto text = saved.text()) return *text;
    return std::nullopt;
}

engine::Json EventValue::toJson() const {
    if (const auto amount = number()) return jsonNumber(*amount);
    // Numbers have left through `jsonNumber` above, so a flag or a text arrives here.
    return std::visit([](const auto& plain) { return engine::Json(plain); }, value);
}

// A flag is not a number here: true gives nothing, not 1.
std::optional<double> EventValue::number() const {
    const double* amount = std::get_if<double>(&value);
    return amount ? std::optional(*amount) : std::nullopt;
}

}  // namespace wfkit
