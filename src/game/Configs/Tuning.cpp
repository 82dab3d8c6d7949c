/*
 * Checks tuned values and throws an `engine::Error` that names the field when one is unusable.
 */
#include "game/Configs/Tuning.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace game::tuning {

void check(bool usable, std::string_view what) {
    if (!usable) throw engine::Error(fmt::format("{} is missing or unusable", what));
}

double checkedNumber(wfkit::JsonView value, std::string_view name, Range range) {
    const std::optional<double> number = value.number();
    // The presence test comes first, so that an absent number is not dereferenced. NaN fails the
    // comparisons and is refused too.
    check(number && *number >= range.min && *number <= range.max, name);
    return *number;
}

std::vector<wfkit::JsonView> list(wfkit::JsonView value, std::string_view name) {
    check(value.size() > 0, name);
    return value.items();
}

}  // namespace game::tuning
