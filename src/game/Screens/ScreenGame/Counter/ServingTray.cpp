/*
 * Food comes in through addProduct, which lays sides on the tray itself, passes everything else to
 * the burger, and notes both in items_. That record then decides which further sides fit, while
 * the burger judges its own parts.
 */
#include "game/Screens/ScreenGame/Counter/ServingTray.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr engine::Vec2 kBurgerPosition{0, 5};
constexpr engine::Vec2 kFriesPosition{20, -30};
constexpr engine::Vec2 kBeveragePosition{-20, -30};
/// Right above the tray's own picture, and so behind the burger.
constexpr std::size_t kSideDepth = 1;

}  // namespace

ServingTray::ServingTray(const GameContext& context)
    : Group(context.runtime),
      context_(context),
      image_(insert(context.style.newImage({ScreenGameStyles::kGameSheet, "tray"}))),
      burger_(add<BurgerAssemble>(context)) {
    burger_.setPosition(kBurgerPosition);
}

bool ServingTray::canPlaceProduct(Product product) const {
    const ProductType type = product.type();
    return isSide(type) ? !items_.contains(orderItemOf(type)) : burger_.canAddProductToBurger(product);
}

bool ServingTray::addProduct(Product product) {
    if (!canPlaceProduct(product)) return false;
    if (isSide(product.type())) {
        addSide(product);
    } else {
        burger_.insertProduct(product);
    }
    items_.emplace(orderItemOf(product.type()), product.type());
    // The state is copied as the patty is added; products without a patty leave it as it was.
    if (const Meat* patty = product.patty()) meatState_ = patty->state();
    return true;
}

void ServingTray::addSide(Product side) {
    side.object().setPosition(side.type() == ProductType::kFries ? kFriesPosition : kBeveragePosition);
    // Each side goes in at the same depth, so it pushes the burger and any earlier side up by one.
    insertAt(kSideDepth, side.object().shared_from_this());
    sides_.push_back(side);
}

void ServingTray::destroyTray() {
    // sides_ is emptied before the loop, so a second call finds no side to destroy.
    for (const Product side : std::exchange(sides_, {})) side.destroy(context_.imageCache);
    burger_.removeBurger();
    removeSelf();
}

}  // namespace game
