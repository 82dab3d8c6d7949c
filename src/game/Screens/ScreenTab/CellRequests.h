/// What a cell asks of its tab and of its scene.
#pragma once

#include <string>

#include "game/Utils/PopupRequest.h"

namespace game {

struct GameContext;

/// Opens the tab's information balloon on a cell; with `flip` it reaches to the left.
void explainCell(const GameContext& context, const engine::DisplayObject& cell, std::string title,
                 std::string description, bool flip = false);

/// Whether the player can pay. If not, the shop for that currency is opened.
bool affordOrOfferShop(const GameContext& context, Currency currency, double price);

}  // namespace game
