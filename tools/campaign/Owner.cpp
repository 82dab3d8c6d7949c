/*
 * Plays the shop's owner between two shifts, spending coins and diamonds through the menus by
 * fixed rules. An evening collects finished upgrades, buys until the next choice is too dear,
 * sometimes takes a long break, and picks a boost from what is left. The counts of steps and decor
 * bought carry over from one evening to the next and decide when decor is due.
 */
#include "campaign/Owner.h"

#include <algorithm>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Managers/Upgradables.h"
#include "wfkit/Store/WFProducts.h"

namespace campaign {

using namespace game;
using enum UpgradableKind;

namespace {

// Tested as a remainder of the day's number, so days 5 and 10 end with a break.
constexpr int kDaysPerSitting = 5;
constexpr engine::Seconds kBreak = std::chrono::hours(6);
/// The longest wait that they sit out, and the shortest that they spend diamonds on.
constexpr engine::Millis kShortWait = 1min;
constexpr engine::Millis kLongWait = 5min;
/// Kept for hurrying; those beyond may go into a boost.
constexpr int kSavedDiamonds = 10;
/// Of the last day's sales, the most that a boost may cost.
constexpr double kBoostBudget = 0.15;

// Decor falls due by whole sixths of the upgrades bought: after 13 steps, 13 / 6 = 2 pieces.
constexpr int kStepsPerDecor = 6;
/// Cheapest first.
constexpr DecorStyle kDecor[] = {{StyleSlot::kTray, 2},      {StyleSlot::kBeveragesTray, 2}, {StyleSlot::kCounter, 2},
                                 {StyleSlot::kGlass, 2},     {StyleSlot::kWall, 2},          {StyleSlot::kFloor, 2},
                                 {StyleSlot::kTopObject, 1}, {StyleSlot::kBottomObject, 1}};

constexpr UpgradableKind kFavourites[] = {kUpgradableBreadType, kUpgradableMeatType,  kUpgradableExtraItemType,
                                          kUpgradableSidesType, kUpgradableGrillSize, kUpgradableTrayStackSlots,
                                          kUpgradableDayTime};
/// How many times as much they would give for one of those.
constexpr double kFavouriteAppeal = 1.5;

}  // namespace

// Claiming comes first, because an upgrade still under way is not offered again. Boosts come last
// and get only the coins that the purchases leave.
Evening Owner::spendEvening(const Shift& shift) {
    Evening evening;
    menus_.claimAll();
    while (buyNext(evening)) {
    }
    if (shift.day % kDaysPerSitting == 0) takeABreak();
    pickBoosts(shift, evening);
    return evening;
}

// Picks the lowest price after dividing a favourite's by its appeal: one at 140 counts as about 93
// and beats another kind at 100. Maxed kinds and those under way are left out, and if none remain
// there is no choice. Equal scores go to the kind listed first.
std::optional<UpgradableKind> Owner::nextUpgrade() const {
    const Upgradables& upgradables = rig_.context().upgradables;
    const auto underWay = rig_.context().upgradeClocks.getActiveClocks();
    std::vector<UpgradableKind> offered;
    for (const auto& [kind, name] : kUpgradableKindNames) {
        if (!upgradables[kind].isMaxed() && !underWay.contains(kind)) offered.push_back(kind);
    }
    if (offered.empty()) return std::nullopt;
    return std::ranges::min(offered, {}, [&](UpgradableKind kind) {
        const double appeal = std::ranges::count(kFavourites, kind) > 0 ? kFavouriteAppeal : 1;
        return upgradables.paramsOf(kind).upgradeSoftCurrencyPrice / appeal;
    });
}

// Buys one thing and tells whether to go on. Decor that is due goes first; if it or the chosen
// upgrade is too dear, nothing cheaper is tried and the coins are saved.
bool Owner::buyNext(Evening& evening) {
    const auto decorEarned = static_cast<std::size_t>(stepsBought_ / kStepsPerDecor);
    if (decorBought_ < std::min(decorEarned, std::size(kDecor))) return buyDecor(evening);

    const std::optional<UpgradableKind> kind = nextUpgrade();
    if (!kind || rig_.context().upgradables.paramsOf(*kind).upgradeSoftCurrencyPrice > coinsOf(rig_)) return false;
    engine::require(menus_.buy(*kind), "an upgrade that can be afforded was not sold");
    ++stepsBought_;
    evening.bought.emplace_back(nameOf(*kind));
    cutWaitShort(*kind, evening);
    return true;
}

// Needs decorBought_ to be within kDecor, which buyNext() has checked.
bool Owner::buyDecor(Evening& evening) {
    const DecorStyle style = kDecor[decorBought_];
    if (style.price() > coinsOf(rig_)) return false;
    engine::require(menus_.buyStyle(style), "decor that can be afforded was not sold");
    ++decorBought_;
    evening.bought.push_back(style.productName());
    return true;
}

// Sits out a wait of up to a minute and claims at once, or pays to hurry one of five minutes or
// more. Anything in between is left running for a later claimAll().
void Owner::cutWaitShort(UpgradableKind kind, Evening& evening) {
    const UpgradableParams step = rig_.context().upgradables.paramsOf(kind);
    if (step.upgradeTime <= kShortWait) {
        rig_.advance(step.upgradeTime);
        menus_.claim(kind);
    } else if (step.upgradeTime >= kLongWait && step.upgradeHardCurrencyHurryPrice <= diamondsOf(rig_)) {
        evening.hurried += menus_.hurry(kind);
    }
}

void Owner::pickBoosts(const Shift& shift, Evening& evening) {
    // One candidate a day, taken in turn from the list.
    const BoostInfo& boost = kBoosts[static_cast<std::size_t>(shift.day) % kBoosts.size()];
    const wfkit::WFProduct& product = *rig_.context().products.getProduct(boost.product);
    const double coins = product.chargedCreditsOfType(kCreditCoins);
    const double diamonds = product.chargedCreditsOfType(kCreditDiamonds);

    if (boost.level > rig_.context().experienceManager.getCurrentLevel()) return;
    // With sales of 2000 the limit is 300 coins, or what is in hand if that is less.
    if (coins > std::min<double>(kBoostBudget * shift.sales, coinsOf(rig_))) return;
    // A boost for 5 diamonds needs 15 in hand; one that costs none is not held back by the
    // reserve.
    if (diamonds > 0 && diamonds + kSavedDiamonds > diamondsOf(rig_)) return;
    if (menus_.pickBoost(boost.boost)) evening.boosts.emplace_back(boost.key);
}

// The device's clock jumps while the game is suspended, so the game meets the six hours on
// resuming. It then runs for a second before the finished upgrades are claimed.
void Owner::takeABreak() {
    rig_.suspend();
    rig_.device.epochSeconds += kBreak.count();
    rig_.resume();
    rig_.advance(1s);
    menus_.claimAll();
}

}  // namespace campaign
