/// The waits of the upgrades under way, at most one for each kind. They run on while the game is closed, and an ended
/// one stays until its upgrade is claimed. Each is announced ten times a second:
///
///     centre.registerListener(kUpgradesClocks, {nameOf(kind)}, [](const wfkit::Clock& clock, std::string_view) {});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Configs/UpgradableKinds.h"
#include "wfkit/Economy/WFRealWorldClocks.h"

namespace wfkit {
struct Context;
}

namespace game {

class Upgradables;

inline constexpr wfkit::ClockNotification kUpgradesClocks{"kUpgradesClocks"};

/// An upgrade under way.
struct CraftInfo {
    std::string name;
    engine::Seconds timeToEnd{};
};

class RealWorldClocksManager final : public wfkit::WFRealWorldClocks {
public:
    static constexpr std::string_view kFileName = "upgradesclocks.json";

    /// Runs from here on. Saved clocks that could never be claimed are dropped.
    RealWorldClocksManager(const wfkit::Context& context, const Upgradables& upgradables, std::string fileName,
                           std::string_view notificationPrefix = "kClocks", engine::Millis tick = 100ms);

    void setClock(UpgradableKind kind, engine::Millis time) { WFRealWorldClocks::setClock(nameOf(kind), time); }
    void clearClock(UpgradableKind kind) { WFRealWorldClocks::clearClock(nameOf(kind)); }
    void reset() { clearAllClocks(); }

    /// The ended ones too.
    std::map<UpgradableKind, wfkit::Clock> getActiveClocks() const;
    std::vector<CraftInfo> getIncompletedCraftsNames() const;
    bool haveCompletedCrafts() const;

private:
    void dropUnclaimableClocks();

    const Upgradables& upgradables_;
};

}  // namespace game
