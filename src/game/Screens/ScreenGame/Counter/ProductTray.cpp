/*
 * The children of products_ are the stock itself: their number is the amount, and the last one is
 * the top of the heap. Filling, restocking and returning an item all go through putItemBack, which
 * works out the place from the new count.
 */
#include "game/Screens/ScreenGame/Counter/ProductTray.h"

#include "game/Screens/ScreenGame/DecorLooks.h"

namespace game {
namespace {

constexpr double kMaskX = -2;

StockParams describe(const TrayData& data, const TrayCategoryParams& category) {
    return {.drag = {.handSize = {60, 55}, .filter = kProductHandFilter, .sound = category.sound},
            .product = data.productId,
            .totalAmount = category.totalAmount,
            .restockPrice = data.restockPrice,
            .restockTime = category.restockTime,
            .barPosition = {0, 5}};
}

}  // namespace

engine::Vec2 getProductPositionForIndex(const TrayLayout& layout, int index) {
    const int productsPerLevel = layout.productLines * layout.productsPerLine;
    const int level = (index - 1) / productsPerLevel;
    const int levelIndex = (index - 1) % productsPerLevel;
    const int line = levelIndex / layout.productsPerLine;
    const int lineIndex = levelIndex % layout.productsPerLine;
    return {layout.productInitialX + lineIndex * layout.productOffsetX + line * layout.lineOffsetX +
                level * layout.levelOffsetX,
            layout.productInitialY + line * (layout.productOffsetY + layout.lineOffsetY) + level * layout.levelOffsetY};
}

ProductTray::ProductTray(const GameContext& context, const TrayData& data, const TrayCategoryParams& category,
                         DecorStyle style, const SessionBoosts& boosts)
    : Stock(context, describe(data, category)),
      trayConfiguration_(data.trayConfiguration.value_or(TrayLayout{})),
      products_(addMaskedLayer("assets/ScreenGame/tray_mask.png", kMaskX)) {
    // The heap goes behind the button and bar that Stock has already added, and then the tray
    // behind the heap.
    products_.toBack();
    insert(newProductTray(context, style)).toBack();
    fillForTheDay(data.initialAmount, boosts);
}

engine::DisplayObject& ProductTray::takeItem() {
    return *products_.children().back();
}

void ProductTray::putItemBack(engine::DisplayObject& item) {
    products_.insert(item);
    // insert comes first, so the count already includes this item: with 4 on the tray, it gets
    // index 5.
    item.setPosition(getProductPositionForIndex(trayConfiguration_, currentAmount()));
}

void ProductTray::reload(int amount) {
    for (int made = 0; made < amount; ++made) putItemBack(Product::create(context_, *product(), products_).object());
}

}  // namespace game
