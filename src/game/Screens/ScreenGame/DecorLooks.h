/// What the decor styles look like, for the working day and for the preview in which they are chosen. To change the
/// style of a tinted picture, set its `fillColor` to the new `tintOf`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "game/Configs/DecorStyles.h"

namespace game {

struct GameContext;

/// In the order in which the player pages through them. The two object slots end with "none".
std::vector<DecorStyle> selectableStyles(StyleSlot slot);

/// Of the glass, the counter, a stock tray or a side holder. Throws for any other style.
engine::Color tintOf(DecorStyle style);
/// Of a wall, a floor or an object: the name of its frame, which has a sheet to itself. Throws for any other style.
std::string imageNameOf(DecorStyle style);

/// An empty stock tray, and an empty holder for two sides.
std::shared_ptr<engine::Image> newProductTray(const GameContext& context, DecorStyle style);
std::shared_ptr<engine::Image> newBeverageTray(const GameContext& context, DecorStyle style);

}  // namespace game
