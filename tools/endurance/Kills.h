/// Kills the real program in the middle of its saves, again and again on the same files. It is started on the display,
/// clicked through some shopping by xdotool and asked to quit; somewhere along that way, just after a database has
/// opened its journal, it gets SIGKILL.
#pragma once

#include <cstdint>
#include <string>

namespace endurance {

struct KillTally {
    int kills = 0;
    /// Those that left a journal behind.
    int insideTransaction = 0;
    int completedSaves = 0;
    int upgradesBought = 0;
};

/// Throws when the program does not start again, a database is not sound or a completed save is gone.
KillTally killWhileSaving(const std::string& program, int kills, std::uint64_t seed);

}  // namespace endurance
