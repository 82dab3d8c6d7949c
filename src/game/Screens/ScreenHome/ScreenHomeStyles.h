/// The title's sheet and buttons.
#pragma once

#include "game/GeneralStylesheet.h"

namespace game::ScreenHomeStyles {

// Must stay above the buttons, which are built from it at start-up in the order of definition.
inline const wfkit::SheetPaths homeImageSheet = sheetIn(homeResourcesFolder, "Home");

inline const wfkit::ButtonStyle Play = pushButton(homeImageSheet, "bt_play");
inline const wfkit::ButtonStyle MoreGames = pushButton(homeImageSheet, "bt_moregames");
// The frame names differ from the constants here: "bt_live" and, below, "bt_options".
inline const wfkit::ButtonStyle Facebook = pushButton(homeImageSheet, "bt_live");
inline const wfkit::ButtonStyle Settings = pushButton(homeImageSheet, "bt_options");

}  // namespace game::ScreenHomeStyles
