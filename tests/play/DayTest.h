/// The whole game with a player at its counter. A day leads to an empty scene that only notes what it was handed, so
/// that what the day did can be told from what the results tab does with it.
#pragma once

#include <gmock/gmock.h>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/Upgradables.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"
#include "game/Screens/ScreenGame/Counter/TrayStack.h"
#include "game/Screens/ScreenGame/Customer/Customer.h"
#include "game/Screens/ScreenGame/CustomerLine.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/Hud.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "game/Screens/ScreenGame/Takings.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "support/game/GameTest.h"
#include "support/game/Player.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProducts.h"

namespace game {

using enum ProductType;
using enum UpgradableKind;
using enum CustomerState;
using enum MeatState;

class DayTest : public support::GameTest {
protected:
    DayTest() {
        opensTitle = false;
        device.deviceInfo.pixels = {960, 640};
    }

    support::Player player{*this};
    /// What the last day handed over; nothing after one that was quit.
    std::optional<EndGameParams> results;

    void raise(UpgradableKind kind, int steps = 1) {
        for (int step = 0; step < steps; ++step) context().products.buyProduct({.name = std::string(nameOf(kind))});
    }
    void raiseEverything() {
        for (const auto& [kind, name] : kUpgradableKindNames) {
            while (!context().upgradables[kind].isMaxed()) raise(kind);
        }
    }
    void reachLevel(int level) {
        ExperienceManager& experience = context().experienceManager;
        experience.increaseExp(experience.getExperienceForLevel(level) - experience.getCurrentExperience());
    }
    void equip(Boost boost) { context().credits.setCredits(infoOf(boost).credit, 1); }
    /// As if the day before had left this much.
    void leaveStock(const StockRecord& stock) { context().gameManager.saveGame({.productsAmount = stock}); }

    /// Returns in the day's first step, under the fade.
    void openShop() {
        engine::Scenes& scenes = context().runtime.scenes();
        scenes.registerScene(std::string(tabScreenFile), [this](const engine::SceneParams* params) {
            results = params ? std::optional(dynamic_cast<const EndGameParams&>(*params)) : std::nullopt;
            return std::make_shared<engine::Scene>(runtime());
        });
        scenes.gotoScene(std::string(gameScreenFile));
        step();
    }
    /// Opens the shop, and waits for the first order.
    const Customer& firstCustomer() {
        openShop();
        return nextCustomer();
    }
    const Customer& nextCustomer() {
        waitUntil([this] { return !player.waitingCustomers().empty(); });
        return *player.waitingCustomers().front();
    }
    void waitForTheEvening() {
        waitUntil([this] { return runtime().scenes().currentPath() == tabScreenFile; });
    }
    void playWholeDay() {
        player.playDay();
        waitForTheEvening();
    }
    void waitUntil(const std::function<bool()>& done) { engine::require(advanceUntil(done, 10min), "waited in vain"); }

    /// Builds an order on the first pile.
    void prepare(const OrderItems& items, MeatState patty = kMeatStateDone) {
        for (const auto& [kind, product] : items) {
            if (kind != OrderItem::kOrderItemMeats) {
                player.take(product, pile());
                continue;
            }
            player.take(product, slot());
            waitUntil([&] { return slot().meat()->state() == patty; });
            player.move(slot(), pile());
        }
    }

    const Game& day() const { return player.scene().game(); }
    const Hud& hud() const { return player.scene().hud(); }
    const std::vector<Customer*>& line() const { return day().line().customers(); }
    const TrayStack& pile() const { return *player.counter().trayStacks().front(); }
    const GrillSlot& slot() const { return *player.counter().grillSlots().front(); }
    const Stock& trayOf(ProductType product) const { return *player.counter().trayOf(product); }
    int balance(std::string_view credit) { return static_cast<int>(context().credits.getCredits(credit)); }
    int coins() { return balance(kCreditCoins); }
    int timesPlayed(const wfkit::SoundInfo& sound) const { return device.timesPlayed(sound.file); }
};

}  // namespace game
