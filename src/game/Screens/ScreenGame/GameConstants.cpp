/*
 * Registers the day's numbers as a module that is built from the tags on first use, and hands out
 * that shared copy afterwards. The registration must come before the first request.
 */
#include "game/Screens/ScreenGame/GameConstants.h"

#include <algorithm>

#include "game/GameContext.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace game {
namespace {

constexpr char kModulePath[] = "Screens.ScreenGame.GameConstants";
/// A remote container may answer any number. Up to this one, no day's sums overflow.
constexpr double kLargestTuned = 1e6;

GameConstants read(wfkit::WFTagsManager& tags) {
    // Limited before any fraction is cut off: -3 gives 0, 2,000,000 gives 1,000,000, and 4.9 read
    // as a whole number gives 4.
    const auto number = [&](std::string_view key) { return std::clamp(tags.getNumber(key), 0.0, kLargestTuned); };
    const auto whole = [&](std::string_view key) { return static_cast<int>(number(key)); };
    return {.kCustomerTypeSpecialBonusXP = whole("kCustomerTypeSpecialBonusXP"),
            .kCustomerTypeSpecialBonusCoins = whole("kCustomerTypeSpecialBonusCoins"),
            .kCustomerTypeSpecialHCReward = whole("kCustomerTypeSpecialHCReward"),
            .kMaxDebt = whole("kMaxDebt"),
            .kMeatBurnTime = engine::Millis(number("kMeatBurnTime"))};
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
