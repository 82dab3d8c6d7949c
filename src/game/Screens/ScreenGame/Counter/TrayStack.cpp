/*
 * A pile is a source of trays and a drop target for food at once: food goes to the top tray, and a
 * drag carries a tray off with all that lies on it. tableTray_ runs from bottom to top, so
 * takeItem and insertTray work at its end. An order is closed as its tray is taken, and opened
 * again when the tray is refused or put back.
 */
#include "game/Screens/ScreenGame/Counter/TrayStack.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

/// The pile grows by a step for every so many trays.
constexpr int kTraysPerStep = 6;
constexpr double kStepHeight = 3;
constexpr double kHighlight = 0.4;

StockParams describe(const TrayStackParams& params) {
    // No product is named, so reportDepleted does nothing for a pile.
    return {.drag = {.handSize = {115, 60},
                     .filter = kPileHandFilter,
                     .backSound = kSFXDeliverFoodTray,
                     .tapDistance = 5,
                     .centersOnFinger = false},
            .totalAmount = params.totalAmount,
            .restockPrice = params.restockPrice,
            .restockTime = params.restockTime,
            .buttonPosition = {0, 6},
            .barPosition = {3, 5}};
}

/// A pile's hand carries nothing else.
ServingTray& asTray(engine::DisplayObject& item) {
    return static_cast<ServingTray&>(item);
}

}  // namespace

TrayStack::TrayStack(const GameContext& context, const TrayStackParams& params, int index, const SessionBoosts& boosts)
    : Stock(context, describe(params)) {
    itemLatchable().target = this;
    insert(context.style.newImage({ScreenGameStyles::kGameSheet, "tray_mark"}));
    // Without the boost, a pile with no entry starts full, while an entry of 0 starts it empty.
    const auto left = params.traysInitialAmount.find(index);
    fillForTheDay(left == params.traysInitialAmount.end() ? std::nullopt : std::optional(left->second), boosts);
}

engine::Vec2 TrayStack::restPoint() const {
    const ServingTray* top = getTopTray();
    return top ? top->localToContent() : Stock::restPoint();
}

bool TrayStack::canPlaceProduct(Product product) const {
    return getTopTray() && getTopTray()->canPlaceProduct(product);
}

bool TrayStack::addProduct(Product product) {
    return getTopTray() && getTopTray()->addProduct(product);
}

void TrayStack::highlight(bool on) {
    if (ServingTray* top = getTopTray()) top->image().brightness = on ? kHighlight : 0;
}

void TrayStack::insertTray(ServingTray& tray) {
    highlight(false);  // Whoever lit the tray that is about to be covered can no longer reach it.
    // This is counted before the tray is added: the first 6 trays lie at y 0, the 7th to 12th at
    // -3. The 7th, once taken, leaves 6 behind and so returns to its old height.
    const int steps = currentAmount() / kTraysPerStep;
    insert(tray).setPosition({0, -kStepHeight * steps});
    tableTray_.push_back(&tray);
}

void TrayStack::reload(int amount) {
    for (int made = 0; made < amount; ++made) insertTray(add<ServingTray>(context_));
}

engine::DisplayObject& TrayStack::takeItem() {
    ServingTray& tray = *tableTray_.back();
    tableTray_.pop_back();
    tray.closeOrder();
    return tray;
}

void TrayStack::putItemBack(engine::DisplayObject& item) {
    asTray(item).openOrder();
    insertTray(asTray(item));
}

bool TrayStack::offerItem(engine::DisplayObject& item, engine::Vec2 finger) {
    TrayReceiver* customer = itemLatchable().nearestReceiver(finger);
    if (!customer || !customer->waitingOrder()) {
        // The burger opens as soon as the tray is refused, before the ride home. putItemBack calls
        // openOrder once more, so it must bear being called twice.
        asTray(item).openOrder();
        return false;
    }
    // The receiver destroys the tray, so the item must not be used after this.
    customer->receiveTray(asTray(item));
    return true;
}

void TrayStack::destroyItem(engine::DisplayObject& item) {
    asTray(item).destroyTray();
}

}  // namespace game
