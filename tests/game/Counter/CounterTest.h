/// A counter by itself, worked by touch, with a stand for customers who only take what they are given.
#pragma once

#include <gmock/gmock.h>

#include "game/Managers/GameManager.h"
#include "game/Managers/Upgradables.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"
#include "game/Screens/ScreenGame/Counter/TrashCan.h"
#include "game/Screens/ScreenGame/Counter/TrayStack.h"
#include "game/Screens/ScreenGame/Theme.h"
#include "support/game/GameTest.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Store/WFProducts.h"

namespace game {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MeatState;
using enum OrderItem;
using enum ProductType;

// Takes whatever tray reaches it and keeps a record for the test. As a static sensor with the
// customer filter it can be found by a dropped tray but never moves.
class Diner final : public engine::Group, public TrayReceiver {
public:
    Diner(engine::Runtime& runtime, Vec2 place) : Group(runtime) {
        setPosition(place);
        // Reaches 45 to either side of its position, so a diner at x 150 covers 105 to 195.
        const engine::Fixture figure{
            .shape = {{-45, -60}, {45, -60}, {45, 30}, {-45, 30}}, .isSensor = true, .filter = kCustomerFilter};
        runtime.physics().addBody(*this, engine::BodyType::kStatic, {figure});
    }

    bool isWaiting = true;
    std::vector<OrderItems> received;
    std::optional<MeatState> meatState;

    bool waitingOrder() const override { return isWaiting; }
    void receiveTray(ServingTray& tray) override {
        // The contents are noted before destroyTray, because the test looks at them after the tray
        // is gone.
        received.push_back(tray.items());
        meatState = tray.meatState();
        tray.destroyTray();
    }
};

class CounterTest : public support::GameTest {
protected:
    /// Over the wall, where nothing takes anything.
    static constexpr Vec2 kNowhere{60, 40};
    static constexpr engine::Millis kCookTime = 3000ms;

    CounterTest() {
        opensTitle = false;
        device.deviceInfo.pixels = {960, 640};
    }

    GameConfigurations newShop() { return context().gameManager.getGameConfigurations(); }
    GameConfigurations upgradedShop() {
        // Purchases change the upgrades of the running game, so the configuration must be fetched
        // after this loop to include them. The cook time is then replaced by kCookTime, which the
        // timing tests count with.
        for (const auto& [kind, name] : kUpgradableKindNames) {
            while (!context().upgradables[kind].isMaxed()) context().products.buyProduct({.name = std::string(name)});
        }
        GameConfigurations day = newShop();
        day.grillConfig.cookTime = kCookTime;
        return day;
    }

    /// Builds it, as a scene does before it is entered.
    void furnish(const GameConfigurations& day) {
        const wfkit::WFScreenDimensions& screen = context().screen;
        runtime().physics().start();
        context().imageCache.initCache();
        stage().add<Theme>(context(), day.styleData, screen.bounds());
        counter = stage().add<Counter>(context(), day.styleData, Vec2{screen.centerX, screen.screenBottom - 75});
        // Fills the counter from the day's configuration. Its pieces do nothing yet: start() must
        // follow, as in open().
        counter->equip(day);
    }
    void start() {
        for (wfkit::WFGameObject* piece : counter->pieces()) piece->gameObject_start();
        step(2);
    }
    void open(const GameConfigurations& day) { furnish(day), start(); }
    void open() { open(upgradedShop()); }

    // A pause has two halves: the physics is halted, and the pieces are told by a notification.
    // Resuming must undo both.
    void pauseDay() { runtime().physics().pause(), context().notifications.notify(kPauseObjects); }
    void resumeDay() { runtime().physics().start(), context().notifications.notify(kResumeObjects); }
    // Hides the other tabs first, since showing a tab does not hide the one before it.
    void showTab(Category category) { counter->hideAllFoodTrays(), counter->showProductTrays(category); }

    /// Also shows its tab.
    Stock& tray(ProductType type) {
        showTab(categoryOf(type));
        // trayOf also returns trays on hidden tabs, so a test that must not switch tabs calls it
        // directly.
        return *counter->trayOf(type);
    }
    // Numbers start at 1, and one that does not exist throws.
    TrayStack& pile(int number = 1) { return *counter->trayStacks().at(number - 1); }
    GrillSlot& slot(int number = 1) { return *counter->grillSlots().at(number - 1); }
    Vec2 trashCan() { return counter->trashCan().localToContent(); }
    const std::map<OrderItem, ProductType>& onTray(int number = 1) { return pile(number).getTopTray()->items(); }
    int timesPlayed(const wfkit::SoundInfo& sound) { return device.timesPlayed(sound.file); }

    void letHandsReturn() { advance(500ms); }
    // Adds half a second after the drop so that the hand is back before the next move. Tests that
    // measure cooking from the moment of the drop use drag instead.
    void carry(const DragSource& source, Vec2 to) { drag(source.restPoint(), to), letHandsReturn(); }
    void carry(const DragSource& source, const DragSource& target) { carry(source, target.restPoint()); }
    void cookUntil(MeatState state, int number = 1) {
        // Lays a patty only on an empty slot, so repeated calls follow the same patty from state
        // to state. It must not be past the wanted state, as it never turns back.
        if (!slot(number).meat()) carry(tray(kMeatType1), slot(number));
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(advanceUntil([&] { return slot(number).meat()->state() == state; }));
    }

    engine::Handle<Counter> counter;
};

}  // namespace game
