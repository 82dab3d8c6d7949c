/// The stock of the fries or of one drink. A single picture stands for all of it, and five lamps show how much is left.
#pragma once

#include "game/Managers/GameConfigurations.h"
#include "game/Screens/ScreenGame/Counter/Stock.h"
#include "wfkit/Presentation/StateImage.h"

namespace game {

class SideTray final : public Stock {
public:
    SideTray(const GameContext& context, const TrayData& data, const TrayCategoryParams& category,
             const SessionBoosts& boosts);

    int currentAmount() const override { return currentAmount_; }
    int litLamps() const;
    bool showsSide() const { return productLayer_.numChildren() > 0; }

private:
    engine::DisplayObject& takeItem() override;
    void putItemBack(engine::DisplayObject& item) override;
    void onItemGone() override { updateIndicatorsStates(); }
    void onHandBackEmpty() override;
    void reload(int amount) override;

    void addIndicators();
    void updateIndicatorsStates();
    void insertSide(engine::DisplayObject& side);
    void showNextSide();

    engine::Group& productLayer_;
    std::vector<wfkit::StateImage<bool>*> indicators_;
    int currentAmount_ = 0;
};

}  // namespace game
