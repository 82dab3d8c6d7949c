/// The library's services and the game's managers, by reference, for screens and their pieces.
#pragma once

#include "wfkit/Context.h"

namespace game {

/// In boot order.
struct GameContext : wfkit::Context {};

}  // namespace game
