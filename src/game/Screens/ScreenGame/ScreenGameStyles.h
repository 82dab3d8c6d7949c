/// The sheets, texts and buttons of the working day.
#pragma once

#include "game/GeneralStylesheet.h"

namespace game::ScreenGameStyles {

// The sheets have to stay above the button styles, which are built from them when the program
// starts.
inline const auto kGameSheet = GeneralStylesheet::gameImageSheet;
inline const auto kHudSheet = GeneralStylesheet::hudImageSheet;
inline const auto kCounterSheet = sheetIn(gameResourcesFolder, "Counter");
inline const auto kCharacterSheet = sheetIn(gameResourcesFolder, "Character");

/// Of the clock, once the time is up.
inline constexpr engine::Color Yellow{1, 1, 0, 1};

// Gains and costs differ in colour alone. The shadow repeats font and size so that it matches the
// text, and falls two units to the left and two down.
inline wfkit::TextStyle feedbackText(engine::Color color) {
    return {.font = kGameFont,
            .size = 16,
            .color = color,
            .shadowStyle = wfkit::TextStyle{kGameFont, 16, engine::Color::fromBytes(0, 0, 0, 200)},
            .shadowOffset = {{-2, 2}}};
}

inline const wfkit::TextStyle HudTimeText{kGameFont, 10, engine::kWhite};
inline const wfkit::TextStyle HudAMPMText{kGameFont, 9, engine::Color::fromBytes(255, 165, 37)};
/// Money gained, and money spent.
inline const wfkit::TextStyle PositiveFeedbackLabel = feedbackText(engine::Color::fromBytes(100, 255, 20));
// `Takings` picks one of the two by the sign of the amount, then replaces the fill colour for tips
// and experience, so a change of colour here doesn't reach those.
inline const wfkit::TextStyle NegativeFeedbackLabel = feedbackText(engine::Color::fromBytes(255, 60, 20));

inline const wfkit::ButtonStyle RestockButton = pushButton(kGameSheet, "bt_restock");
inline const wfkit::ButtonStyle PauseButton = pushButton(kHudSheet, "bt_pause");

// A tab is "enabled" while it is the selected one, and then shows no pressed look.
inline const wfkit::ButtonStyle HudMeatButtonDisable{kHudSheet, "bt_burgertab_inactive", "bt_burgertab_pressed"};
// Mind the picture names: the selected tab uses the one called "notpressed", while a tab waiting
// to be chosen uses "inactive".
inline const wfkit::ButtonStyle HudMeatButtonEnable = stillButton(kHudSheet, "bt_burgertab_notpressed");
inline const wfkit::ButtonStyle HudBreadButtonDisable{kHudSheet, "bt_breadtab_inactive", "bt_breadtab_pressed"};
inline const wfkit::ButtonStyle HudBreadButtonEnable = stillButton(kHudSheet, "bt_breadtab_notpressed");
inline const wfkit::ButtonStyle HudExtraButtonDisable{kHudSheet, "bt_extratab_inactive", "bt_extratab_pressed"};
inline const wfkit::ButtonStyle HudExtraButtonEnable = stillButton(kHudSheet, "bt_extratab_notpressed");
// These pictures are named "bt_sides", without the "tab" that the other three categories have.
inline const wfkit::ButtonStyle HudSideButtonDisable{kHudSheet, "bt_sides_inactive", "bt_sides_pressed"};
inline const wfkit::ButtonStyle HudSideButtonEnable = stillButton(kHudSheet, "bt_sides_notpressed");

}  // namespace game::ScreenGameStyles
