#include "game/Screens/ScreenGame/GameConstants.h"

#include "game/GameContext.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace game {
namespace {

constexpr char kModulePath[] = "Screens.ScreenGame.GameConstants";

GameConstants read(wfkit::WFTagsManager& tags) {
    const auto whole = [&](std::string_view key) { return static_cast<int>(tags.getNumber(key)); };
    return {.kCustomerTypeSpecialBonusXP = whole("kCustomerTypeSpecialBonusXP"),
            .kCustomerTypeSpecialBonusCoins = whole("kCustomerTypeSpecialBonusCoins"),
            .kCustomerTypeSpecialHCReward = whole("kCustomerTypeSpecialHCReward"),
            .kMaxDebt = whole("kMaxDebt"),
            .kMeatBurnTime = engine::Millis(tags.getNumber("kMeatBurnTime"))};
}

}  // namespace

void GameConstants::define(const GameContext& context) {
    context.modules.define<GameConstants>(
        kModulePath, [&tags = context.tags] { return std::make_shared<GameConstants>(read(tags)); });
}

const GameConstants& GameConstants::of(const GameContext& context) {
    return context.modules.oldRequire<GameConstants>(kModulePath);
}

}  // namespace game
