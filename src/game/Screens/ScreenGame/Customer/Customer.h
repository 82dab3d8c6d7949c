/// One person in the shop, who waits in line, orders, loses patience and judges the tray they are given. The day walks
/// them in and out and tells them when to order; they answer with a `kCustomerEvent`.
#pragma once

#include <functional>
#include <optional>

#include "game/Managers/CustomerManager.h"
#include "game/Screens/ScreenGame/Counter/ServingTray.h"
#include "game/Screens/ScreenGame/Customer/CustomerSounds.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/Order.h"

namespace game {

enum class CustomerState {
    /// Walking in.
    kCustomerStateInitial,
    kCustomerStateWaitLine,
    kCustomerStateWaitLineImpatient,
    kCustomerStateOrder,
    kCustomerStateWaitOrder,
    kCustomerStateWaitOrderImpatient,
    // The three outcomes, which are final.
    kCustomerStateGetRightOrder,
    kCustomerStateGetWrongOrder,
    kCustomerStateGiveUp,
};

enum class CustomerInput {
    kCustomerInputWaitLine,
    kCustomerInputMakeOrder,
    kCustomerInputWaitOrder,
    kCustomerInputGetImpatient,
    kCustomerInputGiveUp,
    kCustomerInputRightOrder,
    kCustomerInputWrongOrder,
};

/// Always sideways.
struct Walk {
    double finalX = 0;
    /// Content units a millisecond.
    double velocity = 0;
    engine::Millis delay{};
    /// How far each step dips.
    double amplitude = 0;
    std::function<void()> onStart, onComplete;
};

class Customer final : public engine::Group, public wfkit::WFGameObject, public TrayReceiver {
public:
    /// The physics world must be running.
    Customer(const GameContext& context, CustomerType type, const SessionBoosts& boosts = {});

    CustomerType id() const { return avatar_.type(); }
    const Avatar& avatar() const { return avatar_; }
    /// With the boosts counted in.
    const CustomerTiming& timing() const { return timing_; }
    /// Null until it has been placed.
    const Order* order() const { return order_.get(); }

    CustomerState state() const { return patience_.state(); }
    void transitionWithInput(CustomerInput input) { patience_.transitionWithInput(input); }
    bool hasOutcome() const { return state() >= CustomerState::kCustomerStateGetRightOrder; }

    bool waitingOrder() const override;
    void receiveTray(ServingTray& tray) override;

    /// A customer who is walking already, or about to, turns to the new goal at once and forgets the old walk.
    void move(Walk walk);
    bool isMoving() const { return isMoving_; }

    void playSound(VoiceKind kind) const;

private:
    using Machine = wfkit::WFStateMachine<CustomerState, CustomerInput>;

    Machine::Description describePatience();
    void waitCalmly(engine::Millis patience);
    void waitImpatiently(engine::Millis patience);
    void prepareOrder();
    void placeOrder();
    OrderItems drawOrderItems() const;
    void conclude(Mood mood, CustomerEvent::Phase outcome);
    void report(CustomerEvent::Phase phase);

    void setMood(Mood mood);
    void setTemporaryMood(engine::Millis time, Mood mood);
    void restoreMood();

    void startWalking(const Walk& walk);
    void startBobbing(double amplitude);

    const GameContext& context_;
    Avatar& avatar_;
    OrderConfiguration orderConfiguration_;
    CustomerTiming timing_;
    Machine patience_;
    engine::Handle<Order> order_;
    /// To return to while a temporary mood is shown.
    std::optional<Mood> savedMood_;
    bool isMoving_ = false;
};

}  // namespace game
