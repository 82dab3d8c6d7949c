/*
 * Checks the pool that lends product images to the stage: which looks it can make, in what order
 * images come back, and when it refuses or frees them. An image reaches the stage through show and
 * returns through addToCache or recycle, filed under its type and look together. SetUp runs
 * initCache before a test asks for an image.
 */
#include "game/Sprites/ImageCache.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using enum ProductLook;
using enum ProductType;

class ProductImages : public support::GameTest {
protected:
    void SetUp() override { cache().initCache(); }

    ImageCache& cache() { return context().imageCache; }
    ProductImage& show(ProductType type, ProductLook look = kPlain) { return stage().insert(cache().get(type, look)); }
};

TEST_F(ProductImages, EveryProductHasJustTheLooksOfItsCategory) {
    for (const Category category : kCategories) {
        for (const ProductType type : typesOf(category)) {
            SCOPED_TRACE(nameOf(type));
            EXPECT_EQ(show(type).type(), type);
            EXPECT_EQ(cache().get(type, kBottom) != nullptr, category == Category::kBreads);
            EXPECT_EQ(cache().get(type, kDone) != nullptr, category == Category::kMeats);
            EXPECT_EQ(cache().get(type, kBurnt) != nullptr, category == Category::kMeats);
        }
    }
}

TEST_F(ProductImages, ComeBackInOrderAndVisibleAndOnlyForTheirOwnId) {
    ProductImage& first = show(kMeatType1, kBurnt);
    ProductImage& second = show(kMeatType1, kBurnt);
    first.alpha = 0;
    first.anchorY = 1;
    // The first image is handed in twice but kept once: the pool then gives first, second and
    // null. The alpha of 0 and anchorY of 1 set above must be undone when it comes out again.
    for (ProductImage* image : {&first, &second, &first}) EXPECT_TRUE(cache().addToCache(*image));
    EXPECT_EQ(first.parent(), nullptr);
    step();

    EXPECT_EQ(cache().getFromCache({kMeatType2, kBurnt}), nullptr);
    EXPECT_EQ(&show(kMeatType1, kBurnt), &first);
    EXPECT_EQ(&show(kMeatType1, kBurnt), &second);
    EXPECT_EQ(cache().getFromCache({kMeatType1, kBurnt}), nullptr);
    EXPECT_TRUE(first.isShown());
    EXPECT_EQ(first.anchorY, 0.5);
}

TEST_F(ProductImages, AFullPoolRefusesAndCleaningUpSparesWhatIsInUse) {
    const engine::Handle<ProductImage> inUse = show(kFries);
    std::vector<engine::Handle<ProductImage>> images;
    // Makes kCapacity + 1 images. The last one recycled finds the pool full and is destroyed,
    // which empties its handle; the one at kCapacity - 1 is the last to fit.
    for (std::size_t count = 0; count <= ImageCache::kCapacity; ++count) images.emplace_back(show(kFries));
    for (const auto& image : images) cache().recycle(*image);
    EXPECT_TRUE(images[ImageCache::kCapacity - 1]);
    EXPECT_FALSE(images.back());

    cache().cleanupCache();
    EXPECT_FALSE(images.front());
    EXPECT_TRUE(inUse->isShown());
}

}  // namespace
}  // namespace game
