/// The list of the game's scenes, and of the popups that are asked for by their path.
#pragma once

namespace game {

struct GameContext;

void registerScreens(const GameContext& context);

}  // namespace game
