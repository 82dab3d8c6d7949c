/// Strict readers for the fields of a tuned table. Each throws, naming the field, when it is missing or out of range,
/// which inside `WFTagsManager::parseTable` makes a remote table give way to the shipped one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "wfkit/Core/JsonView.h"

namespace game::tuning {

/// Both ends count. By default, anything that is not negative and safely fits an int.
struct Range {
    double min = 0;
    double max = 1e9;
};
inline constexpr Range kChance{0, 1};

/// Throws "`what` is missing or unusable" unless `usable`.
void check(bool usable, std::string_view what);

double checkedNumber(wfkit::JsonView value, std::string_view name, Range range);
/// Not empty.
std::vector<wfkit::JsonView> list(wfkit::JsonView value, std::string_view name);

/// `record` is a `JsonView` or a `TagTable`.
double number(const auto& record, std::string_view field, Range range = {}) {
    return checkedNumber(record[field], field, range);
}
int integer(const auto& record, std::string_view field, Range range = {}) {
    return static_cast<int>(number(record, field, range));
}
engine::Millis millis(const auto& record, std::string_view field) {
    return engine::Millis(number(record, field));
}

}  // namespace game::tuning
