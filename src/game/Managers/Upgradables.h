/// The shop's upgradables, one of each kind:
///
///     Upgradable& grill = context.upgradables[UpgradableKind::kUpgradableGrillSize];
///     if (!grill.isMaxed()) grill.upgrade(kChargeCreditsFree);
#pragma once

#include "game/Configs/UpgradableConfig.h"

namespace game {

using Upgradable = wfkit::WFUpgradable<UpgradableLevelInfo>;

class Upgradables {
public:
    explicit Upgradables(const wfkit::Context& context);

    Upgradable& operator[](UpgradableKind kind) { return upgradables_.at(kind); }
    const Upgradable& operator[](UpgradableKind kind) const { return upgradables_.at(kind); }
    /// The numbers of the kind's current level.
    UpgradableParams paramsOf(UpgradableKind kind) const { return (*this)[kind].getLevelInfo().params; }

    void resetLevels();

private:
    std::map<UpgradableKind, Upgradable> upgradables_;
};

}  // namespace game
