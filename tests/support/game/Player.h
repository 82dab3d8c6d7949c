/// Someone who plays the working day, for tests, balancing and benchmarks. They see what is on the screen, the orders
/// and where things stand, and act only through touches, one finger at a time:
///
///     support::Player player(rig, {.pace = 900ms, .mistakeRate = 0.05});
///     player.playDay();
///
/// They cook ahead on every grill slot, work on both piles, restock, and throw away what is burnt or of use to nobody.
/// Each of their moves can also be asked for singly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/Screens/ScreenGame/Order.h"
#include "support/game/GameRig.h"

namespace game {
class Counter;
class Customer;
class DragSource;
class GrillSlot;
class ScreenGame;
class Stock;
class TrayStack;
}  // namespace game

namespace support {

struct PlayerSkill {
    /// For one drag, with the reach for the next. A tap takes half as long.
    engine::Millis pace = 600ms;
    /// The chance that one of their own drags goes wrong. Mostly the item slips back and the time is lost; now and then
    /// an extra or a side is forgotten altogether, and the order goes out wrong.
    double mistakeRate = 0;
    /// Of the mistakes, which leave the game's own chance alone.
    std::uint64_t seed = 1;
    /// The chance that an order is lost in the costliest way: it is made whole and binned, and the customer is handed
    /// an empty tray.
    double spoilRate = 0;
};

class Player {
public:
    explicit Player(GameRig& rig, const PlayerSkill& skill = {});

    /// Whether the game scene is showing and its day has neither ended nor been paused.
    bool isAtWork() const;
    /// Throws unless it is showing.
    const game::ScreenGame& scene() const;
    const game::Counter& counter() const;
    /// Those whose order is open, from the head of the line.
    std::vector<const game::Customer*> waitingCustomers() const;

    /// Works the day that is running, or that a fade is leading to, until it has ended and is saved. Throws for a day
    /// that does not begin, or does not end.
    void playDay();
    /// Works until `done`, which is asked between moves. False when the day ended or was paused first.
    bool playUntil(const std::function<bool()>& done);
    /// Makes the most useful move, or waits one step when there is none.
    void act();

    // Single moves, without mistakes. Those that need a tab select it first.
    void selectTab(game::Category category);
    void take(game::ProductType product, const game::DragSource& target);
    void move(const game::DragSource& source, const game::DragSource& target);
    void serve(const game::TrayStack& pile, const game::Customer& customer);
    void throwAway(const game::DragSource& source);
    void restock(const game::Stock& stock);
    void pause();
    /// Both answer the pause popup, and wait until it has closed.
    void resumeDay();
    void quitDay();

private:
    /// An open order, and the pile on which it is being built, if one is free.
    struct Job {
        const game::Customer* customer = nullptr;
        const game::TrayStack* pile = nullptr;
        /// In the order of `OrderItem`, so the bread first.
        std::vector<game::ProductType> missing;
    };
    using Jobs = std::vector<Job>;

    /// What they know of an order beyond its balloon.
    struct Memory {
        engine::Handle<const game::Customer> customer;
        engine::Millis givesUpAt{};
        std::vector<game::ProductType> forgotten;
        bool isFinished = false;
    };

    void readNewOrders();
    /// Most urgent first, without the orders that cannot be finished in time.
    Jobs planJobs() const;
    Job jobFor(const game::Customer& customer, const game::TrayStack* pile) const;
    std::vector<game::ProductType> pattiesWanted(const Jobs& jobs) const;

    // In order of urgency. Each tells whether it made a move.
    bool binBurntPatty(const Jobs& jobs);
    bool serveFinishedTray(const Jobs& jobs);
    bool binUselessTray(const Jobs& jobs);
    bool restockWhatIsMissed(const Jobs& jobs);
    bool layDonePatty(const Jobs& jobs);
    bool layBreadForPatty(const Jobs& jobs);
    bool startPatty(const Jobs& jobs);
    bool addIngredient(const Jobs& jobs);
    bool restockAhead(const Jobs& jobs);

    bool tryRestock(const game::Stock& stock);
    bool isInStock(game::ProductType product) const;
    bool isShown(game::ProductType product) const;
    /// Rolls for a mistake, and makes it: the item is lifted and slips back.
    bool fumbles(const game::DragSource& source);
    bool spoils(const Job& job);
    bool forgets(const game::Customer& customer, game::ProductType product);

    void showTabOf(const game::DragSource& source);
    void drag(const game::DragSource& source, engine::Vec2 to);
    void tap(const engine::DisplayObject& object);
    void restUntil(engine::Millis moment);
    void answerPopup(std::string_view buttonId);

    GameRig& rig_;
    const PlayerSkill skill_;
    engine::Random random_;
    std::map<const game::Customer*, Memory> memories_;
};

}  // namespace support
