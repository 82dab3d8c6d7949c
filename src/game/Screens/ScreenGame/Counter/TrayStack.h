/// A pile of serving trays. Food is dropped on its top tray, and that tray is then dragged to a customer.
#pragma once

#include "game/Managers/GameConfigurations.h"
#include "game/Screens/ScreenGame/Counter/ServingTray.h"
#include "game/Screens/ScreenGame/Counter/Stock.h"

namespace game {

class TrayStack final : public Stock, public DropTarget {
public:
    /// `index` is the pile's number, from 1.
    TrayStack(const GameContext& context, const TrayStackParams& params, int index, const SessionBoosts& boosts);

    int currentAmount() const override { return static_cast<int>(tableTray_.size()); }
    /// Null when the pile is empty.
    ServingTray* getTopTray() const { return tableTray_.empty() ? nullptr : tableTray_.back(); }
    engine::Vec2 restPoint() const override;

    bool attracts(Product) const override { return true; }
    const engine::DisplayObject* getReferenceObject() const override { return getTopTray(); }
    bool canPlaceProduct(Product product) const override;
    bool addProduct(Product product) override;
    void highlight(bool on) override;

private:
    engine::DisplayObject& takeItem() override;
    void putItemBack(engine::DisplayObject& item) override;
    DropTarget* targetFor(engine::DisplayObject&) const override { return nullptr; }
    bool offerItem(engine::DisplayObject& item, engine::Vec2 finger) override;
    void destroyItem(engine::DisplayObject& item) override;
    void reload(int amount) override;

    void insertTray(ServingTray& tray);

    std::vector<ServingTray*> tableTray_;
};

}  // namespace game
