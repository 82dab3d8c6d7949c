/*
 * Builds the whole balloon in the constructor, shows and hides it by scaling, and judges a served
 * tray. Price, pictures and verdict all come from the same map of item kinds to products, which
 * never changes, so they can't disagree.
 */
#include "game/Screens/ScreenGame/Order.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/BurgerAssemble.h"
#include "game/Screens/ScreenGame/Counter/ServingTray.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr double kShrunkScale = 0.01;

}  // namespace

Order::Order(const GameContext& context, OrderItems items)
    : Group(context.runtime),
      WFGameObject(context),
      context_(context),
      items_(std::move(items)),
      balloon_(add<engine::Group>()) {
    const auto& image = balloon_.insert(context.style.newImage({ScreenGameStyles::kGameSheet, "order_balloon2"}));
    // Moves the picture's bottom right corner to the origin: one of 100 by 80 gets its centre at
    // (-50, -40). Scaling the order then leaves that corner in place.
    balloon_.setPosition({-image.width() / 2, -image.height() / 2});
    addSide(OrderItem::kOrderItemBeverage, {-25, -15});
    addSide(OrderItem::kOrderFries, {25, -15});
    addBurger();
}

int Order::orderPrice() const {
    int price = 0;
    for (const auto& [kind, type] : items_) price += unitPrice(type);
    return price;
}

void Order::showBalloon(std::function<void()> onComplete, bool animated) {
    isVisible = true;
    if (!animated) return onComplete();
    setScale(kShrunkScale);
    scaleTo(1, engine::easing::outBack, std::move(onComplete));
}

void Order::hideBalloon(std::function<void()> onComplete, bool animated) {
    if (!animated) {
        isVisible = false;
        return onComplete();
    }
    // The caller is told last, when the order is hidden and its food has been given back.
    scaleTo(kShrunkScale, engine::easing::inBack, [this, onComplete = std::move(onComplete)] {
        isVisible = false;
        removeOrder();
        onComplete();
    });
}

// The verdict has to be reached before the tray is destroyed, since it reads the tray's items.
bool Order::checkTray(ServingTray& tray) const {
    const bool isRight = isMetBy(tray);
    tray.destroyTray();
    return isRight;
}

void Order::addSide(OrderItem kind, engine::Vec2 place) {
    if (!items_.contains(kind)) return;
    sides_.emplace_back(Product::create(context_, items_.at(kind), balloon_)).object().setPosition(place);
}

void Order::addBurger() {
    burger_ = balloon_.add<BurgerAssemble>(context_, BurgerAssemble::Layout::kOrderBalloon);
    // The bread is the first key, as it has to be: nothing else goes in before it.
    for (const auto& [kind, type] : items_) {
        if (!isSide(type)) burger_->insertProduct(type);
    }
    burger_->finishBurger(-8);
    burger_->setScale(1.3);
    // Depends on `sides_`, so the constructor must add the sides before the burger.
    burger_->y = sides_.empty() ? 12 : 15;
}

void Order::scaleTo(double scale, engine::Easing easing, std::function<void()> onComplete) {
    transitionTo(*this,
                 {.xScale = scale,
                  .yScale = scale,
                  .time = kAnimationTime,
                  .transition = std::move(easing),
                  .onComplete = std::move(onComplete)},
                 "scale");
}

// `sides_` is emptied as it is read, so that it keeps no reference to pictures that are back in
// the pool.
void Order::removeOrder() {
    for (const Product& side : std::exchange(sides_, {})) side.destroy(context_.imageCache);
    burger_->removeBurger();
}

// Sides of a kind that nobody ordered are struck from a copy, and the rest must equal the order.
// If bread, patty and fries were ordered, an extra drink is ignored, but missing fries or another
// product of an ordered kind make it wrong. The patty's state is checked apart, as the items don't
// tell how far it is cooked.
bool Order::isMetBy(const ServingTray& tray) const {
    if (tray.meatState() != MeatState::kMeatStateDone) return false;
    OrderItems served = tray.items();
    std::erase_if(served, [this](const auto& item) { return isSide(item.second) && !items_.contains(item.first); });
    return served == items_;
}

}  // namespace game
