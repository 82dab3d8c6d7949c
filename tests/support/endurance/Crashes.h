/// Every state in which a crash can leave the saves during a flow of play, and a start of the game on each.
///
/// A flow is played once on the fake device, with every change to the saves folder recorded, through `engine::Files`
/// and through SQLite. From the folder before it and those changes, `CrashStates` gives each state that a kill or a
/// power cut at each boundary between two changes leaves; each distinct one is started once, in a game of its own. The
/// game must start, leave every database sound, change nothing outside the saves folder, and show progress that the
/// flow really had between two of its steps: each action of the flow is there wholly or not at all, and nothing is
/// paid twice.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Configs/UpgradableKinds.h"
#include "game/Managers/GameStateRecord.h"
#include "support/endurance/CrashStates.h"
#include "support/game/GameRig.h"
#include "wfkit/Economy/WFRealWorldClocks.h"

namespace support {

/// What a game, just started, shows of the player's progress.
struct Standing {
    game::GameStateRecord game;
    /// Coins, diamonds and each boost.
    std::map<std::string, double> credits;
    double experience = 0;
    int level = 0;
    std::map<game::UpgradableKind, int> upgrades;
    std::map<game::UpgradableKind, wfkit::Clock> clocks;
    /// The products of the styles bought.
    std::set<std::string> ownedStyles;
    bool music = false;
    bool sound = false;
    bool alerts = false;
    /// The files kept aside, by name.
    std::map<std::string, std::string> kept;

    bool operator==(const Standing&) const = default;
    double credit(const std::string& name) const;
    int upgradeLevels() const;
    std::string text() const;
};

/// A quick day: one game hour, ten seconds, with restocking in a second.
void tuneForQuickDays(FakeDevice& device);

struct CrashFlow {
    std::string name;
    /// Makes the saves that the flow starts from; the game is quit after it.
    std::function<void(GameRig&)> prepare;
    /// Plays the flow, from a start of the game on those saves; the game is quit after it.
    std::function<void(GameRig&)> play;
    /// Throws unless the flow has done what it is for, from the progress before and after it.
    std::function<void(const Standing& before, const Standing& after)> expectDone;
};

/// All of them, in the order of the endurance run.
const std::vector<CrashFlow>& crashFlows();
const CrashFlow& crashFlow(std::string_view name);

struct CrashTally {
    int changes = 0;
    int kills = 0;
    int distinctKills = 0;
    int powerCuts = 0;
    /// Those of the power cuts that are neither a kill nor an earlier power cut.
    int distinctPowerCuts = 0;
    /// Distinct states of the folder between two steps of the flow.
    int wholeStates = 0;
    /// A line for each state that failed, at most a few.
    std::vector<std::string> faults;
    int failures = 0;

    std::string text() const;
};

/// Plays the flow and starts the game on each state; what fails is in the tally.
CrashTally enumerateCrashes(const CrashFlow& flow);

}  // namespace support
