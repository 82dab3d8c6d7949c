/*
 * Lends out product pictures and takes them back, with one pool for each combination of type and
 * look. A request goes to the pool first and creates an image only if nothing usable is parked
 * there; recycle parks the image again or, if the pool refuses it, removes it. One table drives
 * both the pools and the choice of frame, so a new picture needs only a new row. The pools must be
 * opened with initCache before images are handed back.
 */
#include "game/Sprites/ImageCache.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/Constants.h"

namespace game {
namespace {

using enum ProductLook;
using enum ProductType;

struct Picture {
    ProductImageId id;
    std::string_view frame;
};

// A row without a look means kPlain. Some rows share a frame, as kMeatType1 and kMeatType2 do when
// burnt, but their ids differ and so do their pools. A combination with no row, such as a patty
// with kBottom, cannot be created.
constexpr Picture kImageNameForId[] = {
    {{kBreadType1}, "bread_traditional_top"},
    {{kBreadType1, kBottom}, "bread_traditional_bot"},
    {{kBreadType2}, "bread_sesame_top"},
    {{kBreadType2, kBottom}, "bread_sesame_bot"},
    {{kBreadType3}, "bread_kaiser_top"},
    {{kBreadType3, kBottom}, "bread_kaiser_bot"},
    {{kBreadType4}, "bread_parmesan_top"},
    {{kBreadType4, kBottom}, "bread_parmesan_bot"},
    {{kBreadType5}, "bread_australian_top"},
    {{kBreadType5, kBottom}, "bread_australian_bot"},
    {{kBreadType6}, "bread_brown_top"},
    {{kBreadType6, kBottom}, "bread_brown_bot"},
    {{kMeatType1}, "burger_cow_raw"},
    {{kMeatType1, kDone}, "burger_cow_done"},
    {{kMeatType1, kBurnt}, "burger_round_burnt"},
    {{kMeatType2}, "burger_chicken_raw"},
    {{kMeatType2, kDone}, "burger_chicken_done"},
    {{kMeatType2, kBurnt}, "burger_round_burnt"},
    {{kMeatType3}, "burger_crispy_raw"},
    {{kMeatType3, kDone}, "burger_crispy_done"},
    {{kMeatType3, kBurnt}, "burger_square_burnt"},
    {{kMeatType4}, "burger_fish_raw"},
    {{kMeatType4, kDone}, "burger_fish_done"},
    {{kMeatType4, kBurnt}, "burger_fish_burnt"},
    {{kMeatType5}, "burger_sausage_raw"},
    {{kMeatType5, kDone}, "burger_sausage_done"},
    {{kMeatType5, kBurnt}, "burger_sausage_burnt"},
    {{kMeatType6}, "burger_premium_raw"},
    {{kMeatType6, kDone}, "burger_premium_done"},
    {{kMeatType6, kBurnt}, "burger_square_burnt"},
    {{kExtraCheese}, "extra_cheese"},
    {{kExtraSalad}, "extra_lettuce"},
    {{kExtraType1}, "extra_tomato"},
    {{kExtraType2}, "extra_onion"},
    {{kExtraType3}, "extra_pickles"},
    {{kExtraType4}, "extra_bacon"},
    {{kFries}, "sides_chips"},
    {{kBeverageType1}, "sides_soda"},
    {{kBeverageType2}, "sides_juice"},
    {{kBeverageType3}, "sides_cup"},
};

}  // namespace

void ImageCache::initCache() {
    for (const Picture& picture : kImageNameForId) imageCaches_.addCacheForId(picture.id, kCapacity);
}

void ImageCache::cleanupCache() {
    imageCaches_.cleanupAllCaches([](ProductImage& image) { image.removeSelf(); });
    // Lets go of the sheet as well; the next create loads it again.
    sheet_.reset();
}

std::shared_ptr<ProductImage> ImageCache::get(ProductType type, ProductLook look) {
    const std::shared_ptr<ProductImage> parked = getFromCache({type, look});
    return parked ? parked : create({type, look});
}

std::shared_ptr<ProductImage> ImageCache::getFromCache(ProductImageId id) {
    std::shared_ptr<ProductImage> image = imageCaches_.getObjectFromCacheId(id);
    // A former holder may have removed it after handing it back.
    while (image && image->isRemoved()) image = imageCaches_.getObjectFromCacheId(id);
    if (!image) return nullptr;

    // Undoes what a former holder may have changed, and the hiding done by addToCache, without
    // which a reused image would stay invisible.
    image->setAnchor({0.5, 0.5});
    image->alpha = 1;
    image->isVisible = true;
    return image;
}

std::shared_ptr<ProductImage> ImageCache::create(ProductImageId id) {
    const auto* picture = std::ranges::find(kImageNameForId, id, &Picture::id);
    // A combination without a row is an ordinary answer of null, whereas a row whose frame is
    // absent from the sheet is an error in the data and throws below.
    if (picture == std::end(kImageNameForId)) return nullptr;

    // Loaded on first need and then shared by all later images, so a request met from a pool never
    // touches it.
    if (!sheet_) sheet_ = sheets_.newImageSheet(wfkit::SheetPaths::of(std::string(gameResourcesFolder) + "Game-sheet"));
    const std::optional<int> frame = sheet_->sheetInfo->getFrameIndex(picture->frame);
    if (!frame) throw engine::Error("ERROR : ImageCache : create - cant find image " + std::string(picture->frame));
    return std::make_shared<ProductImage>(runtime_, sheet_->imageSheet, *frame, id);
}

bool ImageCache::addToCache(ProductImage& image) {
    if (image.isRemoved()) return false;
    // The image must already be owned by a shared pointer. This copy keeps it alive while it is
    // taken out of its group.
    const auto owned = std::static_pointer_cast<ProductImage>(image.shared_from_this());
    // The pool is asked before the image is detached, so a refusal, as with a 31st image for one
    // id, leaves it in its group and visible.
    if (!imageCaches_.addObjectToCacheId(image.id(), owned)) return false;
    image.detach();
    image.isVisible = false;
    return true;
}

void ImageCache::recycle(ProductImage& image) {
    if (!addToCache(image)) image.removeSelf();
}

}  // namespace game
