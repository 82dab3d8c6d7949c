/// The money of one day. It pays what customers owe and charges for restocks, straight into the player's balances,
/// keeps the day's totals, and floats each amount over the place where it changed hands.
#pragma once

#include "engine/display/Group.h"
#include "game/Managers/GameStateRecord.h"
#include "game/Screens/ScreenGame/GameConstants.h"

namespace game {

class Takings final : public engine::Group, public wfkit::WFGameObject {
public:
    explicit Takings(const GameContext& context);

    void collect(const Customer& customer, int orderPrice);
    /// A wrong order, or a customer who gave up.
    void countUnsatisfied() { ++unsatisfiedCustomer_; }
    void chargeRestock(const Stock& stock);

    DayStatistics statistics() const;
    int bonusXP() const { return bonusXP_; }
    /// Those who pay in diamonds count neither way.
    int satisfiedCustomer() const { return satisfiedCustomer_; }

private:
    enum class Unit { kCoin, kDiamond, kXP };
    struct Label {
        engine::Vec2 position;
        /// Negative for what was spent.
        int amount = 0;
        Unit unit = Unit::kCoin;
        bool isSpecial = false;
        engine::Millis delay{};
    };

    void increaseCoins(int amount);
    void decreaseCoins(int amount);
    void increaseDiamonds(int amount);
    engine::Vec2 somewhereBy(const Customer& customer, double offsetX) const;
    void addFeedbackLabel(const Label& label);
    engine::Group& buildLabel(const Label& label);

    const GameContext& context_;
    const GameConstants& constants_;
    int income_ = 0;
    int expenses_ = 0;
    int bonusXP_ = 0;
    int satisfiedCustomer_ = 0;
    int unsatisfiedCustomer_ = 0;
};

}  // namespace game
