/// The player between two days, for tests, balancing and benchmarks. Like `Player` they act only through touches:
///
///     support::MenuPlayer menus(rig);
///     menus.claimAll();
///     menus.buy(game::UpgradableKind::kUpgradableGrillSize);
///     menus.startDay();
///
/// Every action finds its own way, from the title or from any tab: it waits for fades, reads and closes tutorials, puts
/// off rating the game, and scrolls. One that the player cannot pay for closes the shop that it has opened, and answers
/// false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Screens/ScreenTab/CellBoostItem.h"
#include "game/Screens/ScreenTab/CellUpgradableItem.h"
#include "support/game/GameRig.h"

namespace game {
class StyleSelector;
}

namespace support {

class MenuPlayer {
public:
    explicit MenuPlayer(GameRig& rig) : rig_(rig) {}

    /// Taps the topmost shown button of that id or label, and waits for what follows. Throws when there is none.
    void press(std::string_view name);
    /// Until no fade runs and no popup moves.
    void waitForScreen();
    /// Closes those that are open.
    void readTutorials();
    /// The message of each that was closed, in order.
    const std::vector<std::string>& tutorialsRead() const { return tutorialsRead_; }

    /// Nothing outside the between-days scene.
    std::optional<game::Tab> currentTab() const;
    /// Throws for a tab that cannot be reached from here, as the results never can.
    void goTo(game::Tab tab);
    void goHome();
    /// Visits the tabs until none has a tutorial left to show, boosts unlocked included, and goes home.
    void readEveryTutorial();
    /// Returns when the game scene is there.
    void startDay();

    // Each tells whether it was done: not when the cell is in another state, or the price is too high.
    bool buy(game::UpgradableKind kind);
    bool hurry(game::UpgradableKind kind);
    bool claim(game::UpgradableKind kind);
    /// Gives how many there were.
    int claimAll();
    /// Both tell whether the boost is on, or the style in use, afterwards.
    bool pickBoost(game::Boost boost);
    bool buyStyle(game::DecorStyle style);

    // Each goes to the right tab first.
    /// Scrolled into view.
    const game::CellUpgradableItem& upgradeCell(game::UpgradableKind kind);
    const game::CellBoostItem& boostCell(game::Boost boost);
    /// Opened and paged to the style.
    const game::StyleSelector& tryOn(game::DecorStyle style);

private:
    void putOffRating();
    bool actOn(game::UpgradableKind kind, game::CellUpgradableItem::State state);
    void scrollTo(const engine::DisplayObject& cell);
    /// False when the tap has opened the shop.
    bool pay(const engine::DisplayObject& priceTag);
    void tapAndWait(const engine::DisplayObject& object);
    bool isAt(std::string_view scenePath) const;

    GameRig& rig_;
    std::vector<std::string> tutorialsRead_;
};

}  // namespace support
