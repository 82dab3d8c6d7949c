/*
 * Books what customers pay and what restocks cost. Each amount of coins goes into the day's totals
 * and the player's credits together, then a notification tells that the balance changed, and a
 * label rises from the place. The customer's type chooses the path: some pay diamonds instead of
 * coins, one adds experience to the coins, and some add a tip. The totals are only turned into
 * profit and satisfaction when `statistics` is asked.
 */
#include "game/Screens/ScreenGame/Takings.h"

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Counter/Stock.h"
#include "game/Screens/ScreenGame/Customer/Customer.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

using enum CustomerType;

constexpr engine::Color kSpecialColor{1, 0.5, 0, 1};
constexpr engine::Color kExperienceColor = engine::Color::fromBytes(176, 255, 83);
/// From a customer to the left end of the range in which a label may appear.
constexpr double kPaymentOffset = -70;
// Experience labels start 5 to 55 to the right of the customer and payments 70 to 20 to the left,
// so the two that one customer can cause stay apart.
constexpr double kExperienceOffset = 5;

bool paysDiamonds(CustomerType type) {
    return type == kCustomerTypeSpecial2 || type == kCustomerTypeSpecial5;
}

bool tips(CustomerType type) {
    return type == kCustomerTypeSpecial1 || type == kCustomerTypeSpecial3;
}

}  // namespace

Takings::Takings(const GameContext& context)
    : Group(context.runtime), WFGameObject(context), context_(context), constants_(GameConstants::of(context)) {}

// Diamonds end the method early, so such a customer adds neither to the income nor to the
// satisfied count. A tip is added to the price and counts as income: with a bonus of 10, an order
// of 40 pays 50.
void Takings::collect(const Customer& customer, int orderPrice) {
    if (paysDiamonds(customer.id())) {
        const int diamonds = constants_.kCustomerTypeSpecialHCReward;
        increaseDiamonds(diamonds);
        addFeedbackLabel({somewhereBy(customer, kPaymentOffset), diamonds, Unit::kDiamond});
        return;
    }
    // No return here: this customer also pays the coins below. The delay lets the experience label
    // follow the payment's.
    if (customer.id() == kCustomerTypeSpecial4) {
        const int experience = constants_.kCustomerTypeSpecialBonusXP;
        bonusXP_ += experience;
        addFeedbackLabel({.position = somewhereBy(customer, kExperienceOffset),
                          .amount = experience,
                          .unit = Unit::kXP,
                          .delay = 300ms});
    }
    const bool isTipped = tips(customer.id());
    const int payment = orderPrice + (isTipped ? constants_.kCustomerTypeSpecialBonusCoins : 0);
    increaseCoins(payment);
    ++satisfiedCustomer_;
    addFeedbackLabel({.position = somewhereBy(customer, kPaymentOffset), .amount = payment, .isSpecial = isTipped});
}

// The price is negated for the label only, which gives it the minus sign and the colour of a cost.
void Takings::chargeRestock(const Stock& stock) {
    decreaseCoins(stock.restockPrice());
    addFeedbackLabel({contentToLocal(stock.localToContent()) + engine::Vec2{0, -30}, -stock.restockPrice()});
}

DayStatistics Takings::statistics() const {
    const int counted = satisfiedCustomer_ + unsatisfiedCustomer_;
    // Multiplying first keeps the integer division useful: 2 satisfied of 3 give 200 / 3 = 66,
    // where 2 / 3 would give 0. A day on which nobody was counted has a rate of 0.
    return {.income = income_,
            .profit = income_ - expenses_,
            .satisfactionRate = counted > 0 ? 100 * satisfiedCustomer_ / counted : 0};
}

// The balance is changed before the notification, so that listeners who read it find the new
// amount.
void Takings::increaseCoins(int amount) {
    context_.audio.playSound(kSFXCash);
    income_ += amount;
    context_.credits.addCredits(kCreditCoins, amount);
    context_.notifications.notify(kUpdateCoinsAmount);
}

void Takings::decreaseCoins(int amount) {
    expenses_ += amount;
    context_.credits.removeCredits(kCreditCoins, amount);
    context_.notifications.notify(kUpdateCoinsAmount);
}

// Kept out of `income_`, so diamonds don't show in the day's profit.
void Takings::increaseDiamonds(int amount) {
    context_.credits.addCredits(kCreditDiamonds, amount);
    context_.notifications.notify(kUpdateDiamondsAmount);
}

// The random part spreads the labels over 50 by 20 units, so that payments at the same place
// seldom cover each other.
engine::Vec2 Takings::somewhereBy(const Customer& customer, double offsetX) const {
    engine::Random& random = runtime().random();
    return contentToLocal(customer.localToContent()) +
           engine::Vec2{offsetX + random.integer(0, 50), -20.0 + random.integer(0, 20)};
}

// The label stays hidden until its delay is over. Ending or cancelling the rise removes it, so
// neither leaves a label behind.
void Takings::addFeedbackLabel(const Label& label) {
    if (label.amount == 0) return;
    engine::Group& group = buildLabel(label);
    group.setPosition(label.position);
    group.isVisible = false;

    const auto show = [&group] { group.isVisible = true; };
    const auto remove = [&group] { group.removeSelf(); };
    // With `delta` the target is relative: a label at (100, 200) rises to (105, 180).
    transitionTo(group, {.x = 5,
                         .y = -20,
                         .time = 800ms,
                         .delay = label.delay,
                         .delta = true,
                         .onStart = show,
                         .onComplete = remove,
                         .onCancel = remove});
    // Must end before the rise, which removes the group. Without a delay the fade runs from 300 to
    // 700 ms and removal comes at 800; a delay of 300 ms shifts all three alike.
    transitionTo(group, {.alpha = 0, .time = 400ms, .delay = label.delay + 300ms});
}

engine::Group& Takings::buildLabel(const Label& label) {
    auto& group = add<engine::Group>();
    const auto& style =
        label.amount > 0 ? ScreenGameStyles::PositiveFeedbackLabel : ScreenGameStyles::NegativeFeedbackLabel;
    // The sign is always written: 50 becomes "+50" and -30 stays "-30".
    const std::string amount = fmt::format("{:+}", label.amount);
    if (label.unit == Unit::kXP) {
        group.insert(context_.style.newText({.style = style, .label = amount + " XP"})).setFillColor(kExperienceColor);
        return group;
    }

    // The text ends at -2 and the icon begins at 2, so the gap stays on the group's origin however
    // many digits there are.
    auto& text = group.insert(context_.style.newText({.style = style, .label = amount, .x = -2, .anchor = {1, 0.5}}));
    if (label.isSpecial) text.setFillColor(kSpecialColor);
    auto& icon = group.insert(
        context_.style.newImage({ScreenGameStyles::kGameSheet, label.unit == Unit::kCoin ? "coin" : "diamond"}));
    icon.anchorX = 0;
    icon.setPosition({2, -2});
    return group;
}

}  // namespace game
