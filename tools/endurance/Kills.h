/// Kills the real program, again and again on the same files, at the moments when a kill may cost the player most:
/// while it saves during some shopping, while it repairs a damaged database at start, in the second after a day ends,
/// and in the middle of a day. It is started on the display, driven by xdotool and asked to quit; after each kill it is
/// started again, and what the files hold is checked against what was there before.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace endurance {

enum class Moment { kSaving, kRepair, kDayEnd, kMidday };

inline constexpr engine::EnumName<Moment> kMomentNames[] = {
    {Moment::kSaving, "saving"}, {Moment::kRepair, "repair"}, {Moment::kDayEnd, "dayend"}, {Moment::kMidday, "midday"}};

struct KillTally {
    int kills = 0;
    /// Kills that cut something short: a save that left a journal, a repair that had not put every row in place, a day
    /// whose experience was not yet saved, a day that had saved takings or charges.
    int inTheMiddle = 0;
    /// Completed saves, damaged databases, days ended or days cut short.
    int cases = 0;
    /// Upgrades kept, rows repaired, experience points paid, coins the day had saved.
    double kept = 0;
};

/// Throws when the program does not start again, a database is not sound, something completed is gone or something is
/// paid twice.
KillTally killAt(Moment moment, const std::string& program, std::uint64_t seed);

}  // namespace endurance
