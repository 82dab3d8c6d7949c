/// The stock of one bread, meat or extra, heaped on a tray in the shop's colour. The top of the heap goes first.
#pragma once

#include "game/Managers/GameConfigurations.h"
#include "game/Screens/ScreenGame/Counter/Stock.h"

namespace game {

/// `index` counts from 1.
engine::Vec2 getProductPositionForIndex(const TrayLayout& layout, int index);

class ProductTray final : public Stock {
public:
    ProductTray(const GameContext& context, const TrayData& data, const TrayCategoryParams& category, DecorStyle style,
                const SessionBoosts& boosts);

    int currentAmount() const override { return static_cast<int>(products_.numChildren()); }

private:
    engine::DisplayObject& takeItem() override;
    void putItemBack(engine::DisplayObject& item) override;
    void reload(int amount) override;

    const TrayLayout trayConfiguration_;
    engine::Group& products_;
};

}  // namespace game
