/*
 * Keeps the customers in order of place and walks them in, up and out. Each arrival at a place and
 * each departure ends in `updateLine`, which closes gaps and tops up an open line that is too
 * short. `line_` holds plain pointers, so a customer must be erased from it before being removed
 * from the display.
 */
#include "game/Screens/ScreenGame/CustomerLine.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Customer/Customer.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace game {

CustomerLine::CustomerLine(const GameContext& context, const GameConfigurations& day, const wfkit::WFChronometer& clock)
    : Group(context.runtime), context_(context), day_(day), clock_(clock) {}

engine::Vec2 CustomerLine::customerPositionInLine(int place) const {
    const double lineInitialX = context_.screen.screenLeft + 115;
    const double lineFinalX = context_.screen.screenRight - 65;
    // Spreads the places evenly: on a screen from 0 to 320 they lie at 115, 185 and 255.
    return {lineInitialX + (place - 1) * (lineFinalX - lineInitialX) / (kLineSize - 1),
            context_.screen.screenBottom - 195};
}

void CustomerLine::open() {
    isOpen_ = true;
    // Drawn before the first customer is added, who already counts: a 1 makes that one special.
    if (day_.boosts.TargetedCampaignBoost) customersForScheduledEvent_ = runtime().random().integer(1, 3);
    addNewCustomer();
}

void CustomerLine::checkArrival() {
    if (engine::hasReached(engine::Seconds(clock_.time()), engine::Seconds(nextCustomerTime_))) addNewCustomer();
}

void CustomerLine::removeCustomer(Customer& customer, std::function<void()> onStart) {
    const auto leave = [this, &customer] {
        // Erased first, so that `updateLine` no longer sees the customer and gives the others
        // their new places.
        std::erase(line_, &customer);
        customer.removeSelf();
        updateLine();
    };
    customer.move({.finalX = context_.screen.screenLeft - customer.width(),
                   .velocity = customer.timing().exitVelocity,
                   .delay = customer.timing().exitDelay,
                   .amplitude = drawAmplitude(),
                   .onStart = std::move(onStart),
                   .onComplete = leave});
}

void CustomerLine::addNewCustomer() {
    // Set even when the line is full: that arrival is dropped, and the next is due a whole
    // interval later.
    nextCustomerTime_ = clock_.time() + day_.customersData.newCustomerTime;
    if (length() >= kLineSize) return;

    auto& customer = add<Customer>(context_, drawCustomerType(), day_.boosts);
    line_.push_back(&customer);
    customer.setPosition({context_.screen.screenRight + customer.width() + 60, customerPositionInLine(length()).y});
    customer.gameObject_start();
    walkToPlace(customer, length(), customer.timing().enterDelay);
}

CustomerType CustomerLine::drawCustomerType() {
    engine::Random& random = runtime().random();
    const bool byChance = random.real() <= day_.chanceOfEvent;
    // Worked out apart from `byChance`, so the countdown goes on when chance has already brought a
    // special customer. It stops at 0 and so fires once.
    const bool byCampaign = customersForScheduledEvent_ > 0 && --customersForScheduledEvent_ == 0;
    const CustomerArrivalData& data = day_.customersData;
    // The chosen distribution must yield a type; `value` throws on an empty result.
    return wfkit::drawNumberFromDistribution(byChance || byCampaign ? data.specialCustomers : data.customers, random)
        .value();
}

void CustomerLine::walkToPlace(Customer& customer, int place, engine::Millis delay) {
    // Decided for the goal when the walk starts. With a grill of level 2, whoever walks to place 3
    // is told to wait.
    const bool mayOrder = place >= minCustomerOrdering && place <= day_.grillConfig.level;
    const auto arrive = [this, &customer, mayOrder] {
        customer.transitionWithInput(mayOrder ? CustomerInput::kCustomerInputMakeOrder
                                              : CustomerInput::kCustomerInputWaitLine);
        updateLine();
    };
    customer.move({.finalX = customerPositionInLine(place).x,
                   .velocity = customer.timing().enterVelocity,
                   .delay = delay,
                   .amplitude = drawAmplitude(),
                   .onComplete = arrive});
}

void CustomerLine::updateLine() {
    for (int place = 1; place <= length(); ++place) {
        Customer& customer = *line_[place - 1];
        // The tolerance of one unit keeps those who already stand in place from being sent off
        // again.
        const bool isOutOfPlace = std::abs(customer.x - customerPositionInLine(place).x) > 1;
        // Customers with an outcome are left alone, or their walk out would be turned back into
        // the line.
        if (!customer.hasOutcome() && isOutOfPlace) walkToPlace(customer, place, 0ms);
    }
    // Adds one at a time; the newcomer's own arrival calls this again if the line is still too
    // short.
    if (isOpen_ && length() < day_.customersData.minCustomers) addNewCustomer();
}

double CustomerLine::drawAmplitude() const {
    return runtime().random().integer(7, 10);
}

}  // namespace game
