/// The tray on which an order is put together and carried to a customer.
#pragma once

#include <optional>
#include <vector>

#include "game/Screens/ScreenGame/BurgerAssemble.h"
#include "game/Screens/ScreenGame/Meat.h"

namespace game {

class ServingTray final : public engine::Group {
public:
    explicit ServingTray(const GameContext& context);

    /// Exactly what lies on it.
    const OrderItems& items() const { return items_; }
    /// Absent without a patty.
    std::optional<MeatState> meatState() const { return meatState_; }

    /// One portion of fries, one drink, and whatever the burger takes.
    bool canPlaceProduct(Product product) const;
    /// Takes the product over, or else leaves it alone.
    bool addProduct(Product product);

    void closeOrder() { burger_.finishBurger(); }
    void openOrder() { burger_.openBurger(); }
    /// Gives its food back to the pool and removes it.
    void destroyTray();

    engine::Image& image() const { return image_; }
    const BurgerAssemble& burger() const { return burger_; }

private:
    void addSide(Product side);

    const GameContext& context_;
    engine::Image& image_;
    BurgerAssemble& burger_;
    std::vector<Product> sides_;
    OrderItems items_;
    std::optional<MeatState> meatState_;
};

/// Whom a tray can be handed to. Inherit it beside a display class whose body has `kCustomerFilter`.
class TrayReceiver {
public:
    virtual bool waitingOrder() const = 0;
    /// Comes only while `waitingOrder`. The receiver judges the tray and calls its `destroyTray`.
    virtual void receiveTray(ServingTray& tray) = 0;

protected:
    ~TrayReceiver() = default;
};

}  // namespace game
