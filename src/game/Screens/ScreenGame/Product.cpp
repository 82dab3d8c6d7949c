/*
 * Lets a patty and a single pooled picture be handled alike, by asking for the object's real type
 * whenever it matters. The constructor rejects everything else, which is why the other methods may
 * cast to a picture unchecked once a patty is ruled out.
 */
#include "game/Screens/ScreenGame/Product.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Meat.h"

namespace game {

Product::Product(engine::DisplayObject& object) : object_(&object) {
    engine::require(patty() || dynamic_cast<ProductImage*>(object_), "ERROR : Product : new - the object is no food");
}

Product Product::create(const GameContext& context, ProductType type, engine::Group& parent) {
    if (categoryOf(type) == Category::kMeats) return Product(parent.add<Meat>(context, type));
    return Product(parent.insert(takeProductImage(context.imageCache, type)));
}

ProductType Product::type() const {
    const Meat* meat = patty();
    // Set from a reference, `object_` is never null.
    return meat ? meat->type() : static_cast<ProductImage*>(object_)->type();  // NOLINT(clang-analyzer-core.*)
}

Meat* Product::patty() const {
    return dynamic_cast<Meat*>(object_);
}

// A patty has three pictures to give back and does so itself; for other food the object is the
// picture.
void Product::destroy(ImageCache& pool) const {
    if (Meat* meat = patty()) return meat->destroyMeat();
    pool.recycle(static_cast<ProductImage&>(*object_));  // NOLINT(clang-analyzer-core.*)
}

std::shared_ptr<ProductImage> takeProductImage(ImageCache& pool, ProductType type, ProductLook look) {
    std::shared_ptr<ProductImage> image = pool.get(type, look);
    // Callers use the result without a check, so a missing look has to stop here.
    engine::require(image != nullptr, "ERROR : Product : takeProductImage - the product has no such look");
    image->setPosition({});
    image->setScale(1);
    image->rotation = 0;
    return image;
}

}  // namespace game
