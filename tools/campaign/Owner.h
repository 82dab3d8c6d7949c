/// A sensible owner between two days, who pays no money and watches no video. They buy the cheapest upgrade next, with
/// a liking for those that a customer can see, and now and then a piece of decor. They sit out a short wait, spend
/// diamonds on a long one, and try the boosts in turn. After a few days they put the game down for some hours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "campaign/Shift.h"
#include "support/game/MenuPlayer.h"

namespace campaign {

struct Evening {
    /// Upgradable kinds, and decor products.
    std::vector<std::string> bought;
    int hurried = 0;
    /// For the next day.
    std::vector<std::string> boosts;
};

class Owner {
public:
    explicit Owner(support::GameRig& rig) : rig_(rig), menus_(rig) {}

    Evening spendEvening(const Shift& shift);
    int stepsBought() const { return stepsBought_; }

private:
    std::optional<game::UpgradableKind> nextUpgrade() const;
    bool buyNext(Evening& evening);
    bool buyDecor(Evening& evening);
    void cutWaitShort(game::UpgradableKind kind, Evening& evening);
    void pickBoosts(const Shift& shift, Evening& evening);
    void takeABreak();

    support::GameRig& rig_;
    support::MenuPlayer menus_;
    int stepsBought_ = 0;
    std::size_t decorBought_ = 0;
};

}  // namespace campaign
