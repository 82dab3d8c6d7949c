/// What one customer asks for: the items, their price, and the balloon that shows them. Its origin is the balloon's
/// bottom right corner, from which it grows. It also judges the tray that the customer is given.
#pragma once

#include <functional>
#include <vector>

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/Product.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

class BurgerAssemble;
class ServingTray;

class Order final : public engine::Group, public wfkit::WFGameObject {
public:
    static constexpr engine::Millis kAnimationTime = 300ms;

    /// `items` holds a bread.
    Order(const GameContext& context, OrderItems items);

    const OrderItems& items() const { return items_; }
    /// In coins.
    int orderPrice() const;

    /// Unless they are animated, both call back before they return.
    void showBalloon(std::function<void()> onComplete, bool animated = true);
    /// Its food goes back to the pool once it has shrunk. Hidden at once, it keeps it and can be shown again.
    void hideBalloon(std::function<void()> onComplete, bool animated = true);

    /// Right is a done patty, everything that was ordered, and nothing else in the burger; a side too many does no
    /// harm. The tray is destroyed either way.
    bool checkTray(ServingTray& tray) const;

private:
    void addSide(OrderItem kind, engine::Vec2 place);
    void addBurger();
    void scaleTo(double scale, engine::Easing easing, std::function<void()> onComplete);
    void removeOrder();
    bool isMetBy(const ServingTray& tray) const;

    const GameContext& context_;
    const OrderItems items_;
    engine::Group& balloon_;
    std::vector<Product> sides_;
    engine::Handle<BurgerAssemble> burger_;
};

}  // namespace game
