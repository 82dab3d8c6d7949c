/// The value that a game reports with a named event, and the goals that it is compared with: a number, a flag or a
/// text.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

struct EventValue {
    EventValue(int number) : value(static_cast<double>(number)) {}
    EventValue(double number) : value(number) {}
    EventValue(bool flag) : value(flag) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}

    /// Nothing for a value of any other kind.
    static std::optional<EventValue> read(JsonView saved);
    engine::Json toJson() const;

    std::optional<double> number() const;
    bool operator==(const EventValue&) const = default;

    std::variant<double, bool, std::string> value;
};

}  // namespace wfkit
