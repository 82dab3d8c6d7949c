/*
 * currentAmount_ is the stock, while productLayer_ holds just the one picture that can be dragged.
 * takeItem lowers the count at once, but the lamps wait for onItemGone, so an item that comes back
 * leaves them as they were. A new picture is made once the hand is back empty, or on a reload.
 */
#include "game/Screens/ScreenGame/Counter/SideTray.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr engine::Vec2 kSidePosition{0, 20};
constexpr int kLamps = 5;
constexpr double kLampSpacing = 6;
constexpr double kLampsY = 42;

StockParams describe(const TrayData& data, const TrayCategoryParams& category) {
    return {.drag = {.handSize = {55, 55}, .filter = kSideHandFilter, .sound = kSFXChooseSide, .itemOffset = {0, -5}},
            .product = data.productId,
            .totalAmount = category.totalAmount,
            .restockPrice = data.restockPrice,
            .restockTime = category.restockTime,
            .buttonPosition = {0, 25},
            .barPosition = {0, 25}};
}

}  // namespace

SideTray::SideTray(const GameContext& context, const TrayData& data, const TrayCategoryParams& category,
                   const SessionBoosts& boosts)
    : Stock(context, describe(data, category)),
      productLayer_(addMaskedLayer("assets/ScreenGame/sides_holder_mask.png")) {
    // The lamps must exist before fillForTheDay, whose reload sets the state of all five.
    addIndicators();
    fillForTheDay(data.initialAmount, boosts);
}

void SideTray::addIndicators() {
    for (int index = 0; index < kLamps; ++index) {
        auto& lamp = insert(context_.style.newStateImage<bool>(
            {.sheet = ScreenGameStyles::kGameSheet, .states = {{true, "sides_lighton"}, {false, "sides_lightoff"}}}));
        // The row is centred on x 0, with lamps at -12, -6, 0, 6 and 12.
        lamp.setPosition({(index - (kLamps - 1) / 2.0) * kLampSpacing, kLampsY});
        indicators_.push_back(&lamp);
    }
}

void SideTray::updateIndicatorsStates() {
    for (int index = 0; index < kLamps; ++index) {
        // Multiplying both sides avoids a division and rounds up: with 3 of 10 left, 0 and 10 are
        // below 15 but 20 is not, so two lamps burn. A single item still lights one.
        indicators_[index]->setImageState(index * totalAmount() < currentAmount_ * kLamps);
    }
}

int SideTray::litLamps() const {
    return static_cast<int>(std::ranges::count(indicators_, true, &wfkit::StateImage<bool>::imageState));
}

engine::DisplayObject& SideTray::takeItem() {
    --currentAmount_;
    return productLayer_.child(0);
}

void SideTray::putItemBack(engine::DisplayObject& item) {
    ++currentAmount_;
    insertSide(item);
}

void SideTray::onHandBackEmpty() {
    showNextSide();
    Stock::onHandBackEmpty();
}

void SideTray::reload(int amount) {
    currentAmount_ += amount;
    showNextSide();
    updateIndicatorsStates();
}

void SideTray::insertSide(engine::DisplayObject& side) {
    productLayer_.insert(side).setPosition(kSidePosition);
}

void SideTray::showNextSide() {
    // showsSide keeps a second picture from being laid over one that is still there.
    if (currentAmount_ > 0 && !showsSide()) insertSide(Product::create(context_, *product(), productLayer_).object());
}

}  // namespace game
