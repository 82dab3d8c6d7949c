/// One piece of food, wherever it lies: a patty, or a picture from the pool. It only refers to the display object,
/// which its parent owns.
#pragma once

#include <memory>

#include "game/Configs/OrderItems.h"
#include "game/Sprites/ImageCache.h"

namespace game {

class Meat;
struct GameContext;

class Product {
public:
    /// Throws for an object that is no food.
    explicit Product(engine::DisplayObject& object);
    /// Makes one on top of `parent`, at its origin.
    static Product create(const GameContext& context, ProductType type, engine::Group& parent);

    ProductType type() const;
    engine::DisplayObject& object() const { return *object_; }
    /// Null for anything but a patty.
    Meat* patty() const;

    /// Takes it off the display and gives its pictures back to the pool.
    void destroy(ImageCache& pool) const;

private:
    engine::DisplayObject* object_;
};

/// A picture from the pool, without the place, turn and size that its last user left it with.
std::shared_ptr<ProductImage> takeProductImage(ImageCache& pool, ProductType type,
                                               ProductLook look = ProductLook::kPlain);

}  // namespace game
