/// The settings scene's own styles; the rest of what it shows is from the general stylesheet.
#pragma once

#include "game/GeneralStylesheet.h"

namespace game::ScreenSettingsStyles {

namespace button {

/// A button of the general sheet whose label wraps.
inline wfkit::ButtonStyle withSmallLabel(const std::string& stem, double fontSize, double labelXOffset = 0) {
    auto style = labelled(pushButton(GeneralStylesheet::generalImageSheet, stem), fontSize,
                          engine::Color::fromBytes(102, 22, 4));
    style.labelWidth = 80;
    style.labelXOffset = labelXOffset;
    style.labelYOffset = yTextOffset;
    return style;
}

inline const wfkit::ButtonStyle RestoreButton = withSmallLabel("bt_restore", 8);
/// Its label stands beside the icon.
inline const wfkit::ButtonStyle Facebook = withSmallLabel("bt_fb", 12, 9);

}  // namespace button

namespace text {

inline const wfkit::TextStyle SettingsLabelText{kGameFont, 15};
inline const wfkit::TextStyle Facebook{kGameFont, 13};

}  // namespace text

}  // namespace game::ScreenSettingsStyles
