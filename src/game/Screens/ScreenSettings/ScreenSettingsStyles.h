/// The settings scene's own styles; the rest of what it shows is from the general stylesheet.
#pragma once

#include "game/GeneralStylesheet.h"

namespace game::ScreenSettingsStyles {

namespace button {

/// A button of the general sheet whose label wraps.
inline wfkit::ButtonStyle withSmallLabel(const std::string& stem) {
    auto style =
        labelled(pushButton(GeneralStylesheet::generalImageSheet, stem), 10, engine::Color::fromBytes(102, 22, 4));
    style.labelWidth = 80;
    style.labelYOffset = yTextOffset;
    return style;
}

inline const wfkit::ButtonStyle RestoreButton = withSmallLabel("bt_restore");
inline const wfkit::ButtonStyle Facebook = withSmallLabel("bt_fb");

}  // namespace button

namespace color {

inline constexpr engine::Color Yellow{1, 1, 0, 1};

}  // namespace color

namespace text {

inline const wfkit::TextStyle SettingsLabelText{kGameFont, 15};
inline const wfkit::TextStyle TittleLabel{kGameFont, 16};
inline const wfkit::TextStyle Facebook{kGameFont, 13};

}  // namespace text

}  // namespace game::ScreenSettingsStyles
