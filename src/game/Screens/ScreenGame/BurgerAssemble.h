/// A burger, on a serving tray or in an order balloon. It takes a bread and then at most one patty, cheese, lettuce and
/// top extra, and stacks them the same way in whatever order they come. While it is open the top of the bun lies beside
/// it.
#pragma once

#include <map>

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/Product.h"

namespace game {

class BurgerAssemble final : public engine::Group {
public:
    enum class Layout { kServingTray, kOrderBalloon };

    explicit BurgerAssemble(const GameContext& context, Layout layout = Layout::kServingTray);

    /// Never a side, a patty that is not cooked, a second piece of a kind, anything before the bread, or anything while
    /// the burger is closed.
    bool canAddProductToBurger(Product product) const;
    /// Takes the product over, or else leaves it alone.
    bool insertProduct(Product product);
    /// Makes the piece itself; a patty looks done.
    bool insertProduct(ProductType type);

    /// Puts the top of the bun on, `offset` below the topmost extra. Both do nothing without a bread.
    void finishBurger(double offset = 0);
    void openBurger();
    bool isClosed() const;
    /// Gives every piece back to the pool.
    void removeBurger();

    /// Null when it is not there. The bread's is the top of the bun.
    engine::DisplayObject* piece(OrderItem kind) const;

private:
    struct Placement;

    bool hasRoomFor(ProductType type) const;
    void place(Product product);
    void insertBread(Product top);
    void insertMeat(engine::DisplayObject& patty);
    void insertCheese(engine::DisplayObject& cheese);
    void insertSalad(engine::DisplayObject& salad);
    void insertExtra(engine::DisplayObject& extra);
    void layBreadTopAside(double topX);

    const GameContext& context_;
    const Placement& placement_;
    engine::Group& bottomBreadLayer_;
    engine::Group& meatLayer_;
    engine::Group& extrasLayer_;
    std::map<OrderItem, Product> pieces_;
    ProductImage* breadBottom_ = nullptr;
};

}  // namespace game
