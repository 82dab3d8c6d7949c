/// The looks of the between-days scene, of its tabs and of their cells.
#pragma once

#include "game/GeneralStylesheet.h"

namespace game::ScreenTabStyles {

using GeneralStylesheet::kDarkBrown;
using GeneralStylesheet::kYellow;
using GeneralStylesheet::tabImageSheet;
// These sheets must stay above the button styles that use them, since the variables of this header
// are initialised in the order in which they are defined.
inline const wfkit::SheetPaths upgradesImageSheet = sheetIn(tabResourcesFolder, "Upgrades");
inline const wfkit::SheetPaths boostsImageSheet = sheetIn(tabResourcesFolder, "Boosts");
inline const wfkit::SheetPaths customizationImageSheet = sheetIn(tabResourcesFolder, "CustomizationTab");

/// The room inside the panel, which is all that a tab has.
inline constexpr engine::Size kTabSize{385, 185};
/// What things grow from and shrink to.
inline constexpr double kVanishingScale = 0.0001;

namespace text {

/// White, on a dark edge that reaches `depth` down as one solid block, so that it reads on any tint.
inline wfkit::TextStyle raised(double size, int depth) {
    // How far the dark copies stick out to the left, to the right and above the white text.
    constexpr double kEdge = 0.8;
    // The inner style draws the dark copies, one for each shadow offset. The list starts with the
    // copy above the text; the loop adds the rest.
    wfkit::TextStyle style{
        kGameFont, size, engine::kWhite, wfkit::TextStyle{kGameFont, size, kDarkBrown}, {{0, -kEdge}}};
    // Each row adds a copy to the left, one to the right and one a unit further down. A depth of 3
    // gives 1 + 3 * 3 = 10 copies, the lowest at y 3; a depth of 0 leaves only the copy above.
    for (int row = 0; row < depth; ++row) {
        // Converted first, because a braced list does not accept an int variable where a double is
        // stored.
        const double y = row;
        style.shadowOffset.insert(style.shadowOffset.end(), {{-kEdge, y}, {kEdge, y}, {0, y + 1}});
    }
    return style;
}

inline const wfkit::TextStyle Level{kGameFont, 7};
inline const wfkit::TextStyle LevelAmount{kGameFont, 13};
inline const wfkit::TextStyle Day{kGameFont, 10, kDarkBrown};
// Ten dark copies under each text, against four for BoostsTabTitle, whose depth is 1.
inline const wfkit::TextStyle TabText = raised(11, 3);
inline const wfkit::TextStyle CellTitle{kGameFont, 13};
inline const wfkit::TextStyle BoostsTabTitle = raised(14, 1);
inline const wfkit::TextStyle TabTitle{kGameFont, 16};
inline const wfkit::TextStyle ClockTimer{kGameFont, 10};
inline const wfkit::TextStyle InfoTitle{kGameFont, 7, engine::Color::fromBytes(160, 24, 24)};
inline const wfkit::TextStyle InfoText{kGameFont, 6, kDarkBrown};
inline const wfkit::TextStyle LevelDisplay{kGameFont, 16, kYellow};
inline const wfkit::TextStyle StatusDisplay{kGameFont, 10};
inline const wfkit::TextStyle ExperienceDisplay{kGameFont, 10, kYellow};
inline const wfkit::TextStyle StatsText{kGameFont, 12, kDarkBrown};
inline const wfkit::TextStyle Reward{kGameFont, 14, kDarkBrown};
inline const wfkit::TextStyle RewardAmount{kGameFont, 12, kDarkBrown};

}  // namespace text

namespace button {

/// A small button whose label stands right of the middle, clear of the coin or the diamond in its picture.
inline wfkit::ButtonStyle priceTag(const wfkit::SheetPaths& sheet, const std::string& stem, double labelX) {
    // The label's size and colour are set first, and the offsets are then changed on the finished
    // style. The label ends up one unit higher than yTextOffset would put it.
    wfkit::ButtonStyle style = labelled(pushButton(sheet, stem), 11, engine::kWhite);
    style.labelXOffset = labelX;
    style.labelYOffset = yTextOffset - 1;
    return style;
}

// The tabs' styles come in pairs: one that reacts to a press, for a tab that can be chosen, and a
// still one for the tab that is already open.
inline const wfkit::ButtonStyle UpgradeButtonNotPressed = pushButton(tabImageSheet, "bt_tabupgrades");
inline const wfkit::ButtonStyle UpgradeButtonPressed = stillButton(tabImageSheet, "bt_tabupgrades_pressed");
inline const wfkit::ButtonStyle StyleButtonNotPressed = pushButton(tabImageSheet, "bt_tabstyle");
inline const wfkit::ButtonStyle StyleButtonPressed = stillButton(tabImageSheet, "bt_tabstyle_pressed");
inline const wfkit::ButtonStyle StatusButtonNotPressed = pushButton(tabImageSheet, "bt_tabstatus");
inline const wfkit::ButtonStyle StatusButtonPressed = stillButton(tabImageSheet, "bt_tabstatus_pressed");

inline const wfkit::ButtonStyle HomeButton = pushButton(tabImageSheet, "bt_home");
// Blue serves both NEXT and READY in the scene, and Green serves START; the words come from the
// button's parameters and not from the style.
inline const wfkit::ButtonStyle Blue = labelled(pushButton(tabImageSheet, "bt_blue"), 15, engine::kWhite);
inline const wfkit::ButtonStyle Red = labelled(pushButton(tabImageSheet, "bt_red"), 15, engine::kWhite);
inline const wfkit::ButtonStyle Green = labelled(pushButton(tabImageSheet, "bt_green"), 15, engine::kWhite);
inline const wfkit::ButtonStyle NoAds = pushButton(tabImageSheet, "bt_noads");
inline const wfkit::ButtonStyle ShareButton = pushButton(tabImageSheet, "bt_share");
inline const wfkit::ButtonStyle NextArrow = pushButton(tabImageSheet, "bt_arrow");

inline const wfkit::ButtonStyle coinButton = priceTag(upgradesImageSheet, "bt_pricecoin", 6);
inline const wfkit::ButtonStyle diamondButton = priceTag(upgradesImageSheet, "bt_pricediamond", 6);
// An offset of 0 keeps this label in the middle, unlike those of the two price buttons above,
// while its size and height stay the same as theirs.
inline const wfkit::ButtonStyle ClaimButton = priceTag(upgradesImageSheet, "bt_smallgreen", 0);

// Of the four slot backgrounds only this one is a push button; the others are still.
inline const wfkit::ButtonStyle UpgradableBGButtonRed = pushButton(upgradesImageSheet, "bt_itemslot");
inline const wfkit::ButtonStyle UpgradableBGButtonBlue = stillButton(upgradesImageSheet, "itemslot_timerbg");
inline const wfkit::ButtonStyle UpgradableBGButtonGreen = stillButton(upgradesImageSheet, "itemslot_claim");
inline const wfkit::ButtonStyle UpgradableBGButtonRedInactive =
    stillButton(upgradesImageSheet, "bt_itemslot_notpressed");

inline const wfkit::ButtonStyle SelectorButton = pushButton(customizationImageSheet, "bt_styleballoon");
inline const wfkit::ButtonStyle SelectorButtonDown = pushButton(customizationImageSheet, "bt_styleballoon2");
// One unit further right than on the upgrade prices, to suit the picture of this sheet.
inline const wfkit::ButtonStyle SelectorPriceButton = priceTag(customizationImageSheet, "bt_balloonprice", 7);

/// The three looks of a boost.
struct BoostLooks {
    // boostLooks fills these by position, so their order must not change without changing it too.
    wfkit::ButtonStyle buttonStyle, selectedButtonStyle, lockedButtonStyle;
};

/// From the frames whose names begin with `stem`.
inline BoostLooks boostLooks(const std::string& stem) {
    // Four frames are needed for each stem. For icon_boostdrink they are
    // icon_boostdrink_description and icon_boostdrink_normal for the first look, then
    // icon_boostdrink_equipped and icon_boostdrink_locked for the other two.
    return {{.sheet = boostsImageSheet, .defaultImage = stem + "_description", .overImage = stem + "_normal"},
            stillButton(boostsImageSheet, stem + "_equipped"),
            stillButton(boostsImageSheet, stem + "_locked")};
}

}  // namespace button

namespace tableView {

inline const wfkit::TableViewStyle Vertical{
    .orientation = wfkit::TableViewStyle::Orientation::kVertical, .yOffset = 20, .topBorder = 80, .bottomBorder = 255};
// Sets no borders and no yOffset, so those keep the defaults of TableViewStyle.
inline const wfkit::TableViewStyle Horizontal{.orientation = wfkit::TableViewStyle::Orientation::kHorizontal,
                                              .xOffset = 20};

}  // namespace tableView

}  // namespace game::ScreenTabStyles
