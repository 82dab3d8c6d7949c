/// The line in front of the counter: three places, the head at the left. Customers come in from the right, order when
/// they reach a place that the grill can serve, and leave to the left. One who is leaving keeps their place until they
/// are off the screen; only then do the others move up.
#pragma once

#include <functional>
#include <vector>

#include "engine/display/Group.h"
#include "game/Managers/GameConfigurations.h"

namespace game {

class Customer;
struct GameContext;

class CustomerLine final : public engine::Group {
public:
    static constexpr int kLineSize = 3;

    /// Keeps `day` and `clock` by reference.
    CustomerLine(const GameContext& context, const GameConfigurations& day, const wfkit::WFChronometer& clock);

    /// From the head.
    const std::vector<Customer*>& customers() const { return line_; }
    /// Places count from 1.
    engine::Vec2 customerPositionInLine(int place) const;

    /// The first customer comes at once.
    void open();
    /// Lets the next one in if it is time.
    void checkArrival();
    /// Nobody comes any more. Those in line stay.
    void close() { isOpen_ = false; }
    bool isOpen() const { return isOpen_; }

    /// Walks the customer out. `onStart` runs with the first step.
    void removeCustomer(Customer& customer, std::function<void()> onStart = {});

private:
    void addNewCustomer();
    CustomerType drawCustomerType();
    void walkToPlace(Customer& customer, int place, engine::Millis delay);
    void updateLine();
    double drawAmplitude() const;
    int length() const { return static_cast<int>(line_.size()); }

    const GameContext& context_;
    const GameConfigurations& day_;
    const wfkit::WFChronometer& clock_;
    std::vector<Customer*> line_;
    /// On the day's clock.
    double nextCustomerTime_ = 0;
    /// Arrivals up to and including the special customer whom a campaign brings; 0 when none is due.
    int customersForScheduledEvent_ = 0;
    bool isOpen_ = false;
};

}  // namespace game
