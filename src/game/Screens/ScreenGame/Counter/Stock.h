/// A source that runs out and is bought again: a stock tray, a side tray or a pile of serving trays. Once the hand has
/// come back without the last item, a button offers the restock; a bar then fills for the restock's time, and the stock
/// is full again. The balance is checked at the start, and the day charges the price at the end.
#pragma once

#include "game/Configs/Boosts.h"
#include "game/Screens/ScreenGame/Counter/DragSource.h"
#include "game/Screens/ScreenGame/GameConstants.h"

namespace wfkit {
class Button;
class WFLoadingBar;
}  // namespace wfkit

namespace game {

enum class StockState { kStocked, kEmpty, kRestock };

struct StockParams {
    DragParams drag;
    /// What it holds, under a tab of the HUD. A pile holds no product and belongs to no tab.
    std::optional<ProductType> product;
    int totalAmount = 0;
    int restockPrice = 0;
    engine::Millis restockTime{};
    engine::Vec2 buttonPosition, barPosition;
};

class Stock : public DragSource {
public:
    /// Not counting an item in the hand.
    virtual int currentAmount() const = 0;
    int totalAmount() const { return stock_.totalAmount; }
    int restockPrice() const { return stock_.restockPrice; }
    std::optional<ProductType> product() const { return stock_.product; }
    StockState state() const { return cycle_.state(); }

    wfkit::Button& restockButton() const { return restockButton_; }
    wfkit::WFLoadingBar& restockBar() const { return restockBar_; }
    engine::Vec2 restPoint() const override;

    /// Nothing can be dragged from a stock whose tab is hidden.
    void setActive(bool isActive);

protected:
    Stock(const GameContext& context, const StockParams& params);

    /// Ends a subclass's constructor: brings in what the last day left, or a full stock.
    void fillForTheDay(std::optional<int> initialAmount, const SessionBoosts& boosts);
    /// Adds this many new items.
    virtual void reload(int amount) = 0;

    void onHandBackEmpty() override;

    /// A group on top of the others that shows only what lies under the white of a picture.
    engine::Group& addMaskedLayer(const std::string& maskFile, double maskX = 0);

private:
    enum class Input { kEmpty, kRestock, kStocked };
    using Machine = wfkit::WFStateMachine<StockState, Input>;

    bool canGive() const final { return isActive_ && currentAmount() > 0; }
    void onStart() final;
    void onPause() final;
    void onResume() final;
    void onStop() final;

    Machine::Description describeCycle();
    void requestRestock();
    void beginRestock();
    void finishRestock();
    void showState();
    void reportDepleted(bool isDepleted);
    void dispatchRestockEvent(TrayEvent::Stage stage);

    const StockParams stock_;
    wfkit::Button& restockButton_;
    wfkit::WFLoadingBar& restockBar_;
    Machine cycle_;
    bool isActive_ = true;
};

}  // namespace game
