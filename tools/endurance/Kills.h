/// Kills the real program, again and again on the same files, at the moments when a kill may cost the player most:
/// while it saves during some shopping, while it repairs a damaged database at start, in the second after a day ends,
/// in the middle of a day, and as it resets the game; and its window is killed, which ends it as closing the window
/// does. It is started on the display, driven by xdotool and asked to quit; after each kill it is started again, and
/// what the files hold is checked against what was there before.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace endurance {

enum class Moment { kSaving, kRepair, kDayEnd, kMidday, kReset, kWindow };

inline constexpr engine::EnumName<Moment> kMomentNames[] = {{Moment::kSaving, "saving"}, {Moment::kRepair, "repair"},
                                                            {Moment::kDayEnd, "dayend"}, {Moment::kMidday, "midday"},
                                                            {Moment::kReset, "reset"},   {Moment::kWindow, "window"}};

struct KillTally {
    int kills = 0;
    /// Kills that cut something short: a save that left a journal, a repair that had not put every row in place, a day
    /// whose experience was not yet saved, a day that had saved takings or charges, a reset whose old game came back.
    int inTheMiddle = 0;
    /// Completed saves, damaged databases, days ended, days cut short, resets killed or windows killed.
    int cases = 0;
    /// Upgrades kept, rows repaired, experience points paid, coins the day had saved, resets that made a new game,
    /// exits saved.
    double kept = 0;
};

/// Throws when the program does not start again, a database is not sound, something completed is gone, something is
/// paid twice, a reset is half done or a run's temporary folder outlives it.
KillTally killAt(Moment moment, const std::string& program, std::uint64_t seed);

}  // namespace endurance
