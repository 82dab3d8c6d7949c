/// The colours of what the engine draws by itself, matched to the game's art.
#pragma once

#include "engine/core/Geometry.h"

namespace engine::palette {

inline constexpr Color kInk = Color::fromBytes(74, 35, 20);
// Panels shade from this at the top to `kBun`, button faces from `kCheese` to `kMustard`.
inline constexpr Color kCream = Color::fromBytes(255, 250, 238);
inline constexpr Color kBun = Color::fromBytes(255, 228, 181);
inline constexpr Color kTomato = Color::fromBytes(240, 70, 46);
inline constexpr Color kCherry = Color::fromBytes(194, 42, 78);
inline constexpr Color kCheese = Color::fromBytes(255, 222, 100);
inline constexpr Color kMustard = Color::fromBytes(255, 176, 32);
inline constexpr Color kCrust = Color::fromBytes(204, 118, 24);
// The fourth byte makes this and `kDimming` see-through: 70 of 255 is about 27 per cent, 140 about
// 55.
inline constexpr Color kShadow = Color::fromBytes(30, 10, 4, 70);
inline constexpr Color kDimming = Color::fromBytes(36, 14, 6, 140);

// `TextField` takes this off its background's size to make room for the outline.
inline constexpr double kOutline = 1.5;
inline constexpr const char* kFont = "obelix";

}  // namespace engine::palette
