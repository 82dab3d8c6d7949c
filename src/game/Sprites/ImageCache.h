/// The pictures of the products. A working day makes and discards them all the time, so those that are handed back are
/// parked, off the stage, for the next taker:
///
///     ProductImage& bun = insert(context.imageCache.get(type, ProductLook::kBottom));
///     context.imageCache.recycle(bun);
#pragma once

#include <compare>
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "game/Configs/ProductTypes.h"
#include "wfkit/Core/ImageSheets.h"
#include "wfkit/Core/WFCache.h"

namespace game {

enum class ProductLook {
    /// The top of a bun, a raw patty, and everything else.
    kPlain,
    /// Of a bun.
    kBottom,
    /// Of a patty.
    kDone,
    kBurnt,
};

struct ProductImageId {
    ProductType type{};
    ProductLook look = ProductLook::kPlain;

    auto operator<=>(const ProductImageId&) const = default;
};

class ProductImage final : public engine::Image {
public:
    ProductImage(engine::Runtime& runtime, std::shared_ptr<const engine::ImageSheet> sheet, int frame,
                 ProductImageId id)
        : Image(runtime, std::move(sheet), frame), id_(id) {}

    ProductImageId id() const { return id_; }
    ProductType type() const { return id_.type; }

private:
    ProductImageId id_;
};

class ImageCache {
public:
    /// The images parked for each id.
    static constexpr std::size_t kCapacity = 30;

    ImageCache(engine::Runtime& runtime, wfkit::ImageSheets& sheets) : runtime_(runtime), sheets_(sheets) {}

    /// A working day opens the pools before it builds anything, and empties them when it has finished everything.
    void initCache();
    void cleanupCache();

    /// The longest parked, or a new one; null for a look that the type does not have. It is centred, opaque and
    /// visible, but has the position, rotation, scale and tint that it was handed back with.
    std::shared_ptr<ProductImage> get(ProductType type, ProductLook look = ProductLook::kPlain);
    /// The two halves of `get`, each null when it has nothing to give.
    std::shared_ptr<ProductImage> getFromCache(ProductImageId id);
    std::shared_ptr<ProductImage> create(ProductImageId id);

    /// Takes the image out of its group and parks it. A full pool refuses it and leaves it as it is.
    bool addToCache(ProductImage& image);
    /// Parks the image, or else removes it.
    void recycle(ProductImage& image);

private:
    engine::Runtime& runtime_;
    wfkit::ImageSheets& sheets_;
    std::optional<wfkit::Sheet> sheet_;
    wfkit::WFCache<ProductImageId, ProductImage> imageCaches_;
};

}  // namespace game
