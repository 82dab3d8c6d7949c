/// The image sheets and the style records that more than one screen uses. Records are handed to `WFStyle` as they are:
///
///     style.newBox({.style = GeneralStylesheet::box::PopupBox, .width = 220, .height = 165})
#pragma once

#include "game/Constants.h"
#include "wfkit/Presentation/Styles.h"

namespace game {

/// The face of every text of the game's own.
inline constexpr const char* kGameFont = "obelix";

/// The files "NAME-sheet" in a resource folder.
wfkit::SheetPaths sheetIn(std::string_view folder, std::string_view name);

/// A button of the frames "STEM_notpressed" and "STEM_pressed".
wfkit::ButtonStyle pushButton(const wfkit::SheetPaths& sheet, const std::string& stem);
/// A button that shows one frame, pressed or not.
wfkit::ButtonStyle stillButton(const wfkit::SheetPaths& sheet, const std::string& frame);
/// Adds a label in the game's font. The faces of labelled buttons sit low in their frames, and so does the label.
wfkit::ButtonStyle labelled(wfkit::ButtonStyle style, double fontSize, engine::Color color);

namespace GeneralStylesheet {

inline const wfkit::SheetPaths generalImageSheet = sheetIn(generalResourcesFolder, "General");
inline const wfkit::SheetPaths backgroundImageSheet = sheetIn(generalResourcesFolder, "Background");
inline const wfkit::SheetPaths tilesImageSheet = sheetIn(generalResourcesFolder, "Tiles");
inline const wfkit::SheetPaths gameImageSheet = sheetIn(gameResourcesFolder, "Game");
inline const wfkit::SheetPaths hudImageSheet = sheetIn(gameResourcesFolder, "Hud");
inline const wfkit::SheetPaths shopImageSheet = sheetIn(shopResourcesFolder, "CurrencyShop");
inline const wfkit::SheetPaths tabImageSheet = sheetIn(tabResourcesFolder, "Tab");
inline const wfkit::SheetPaths tutorialImageSheet = sheetIn(tabResourcesFolder, "Tutorial");

inline constexpr engine::Color kDarkBrown = engine::Color::fromBytes(74, 35, 20);
inline constexpr engine::Color kYellow = engine::Color::fromBytes(255, 226, 92);

namespace button {

inline const wfkit::ButtonStyle CoinsHolder = stillButton(hudImageSheet, "holder_coin");
inline const wfkit::ButtonStyle CoinsHolderDisable = stillButton(hudImageSheet, "holder_coinoff");
inline const wfkit::ButtonStyle DiamondHolder = stillButton(hudImageSheet, "holder_diamond");
inline const wfkit::ButtonStyle DiamondHolderDisable = stillButton(hudImageSheet, "holder_diamondoff");

// Mirror images, so that a press previews the state that the release will set.
inline const wfkit::ButtonStyle CheckBoxEnable{
    .sheet = generalImageSheet, .defaultImage = "bt_check_pressed", .overImage = "bt_check_notpressed"};
inline const wfkit::ButtonStyle CheckBoxDisable = pushButton(generalImageSheet, "bt_check");

inline const wfkit::ButtonStyle Default = labelled(pushButton(generalImageSheet, "bt_restore"), 15, kDarkBrown);
inline const wfkit::ButtonStyle Red = labelled(pushButton(generalImageSheet, "bt_smallred"), 12, engine::kBlack);
inline const wfkit::ButtonStyle Green = labelled(pushButton(generalImageSheet, "bt_smallgreen"), 12, engine::kBlack);
inline const wfkit::ButtonStyle BackButton = pushButton(generalImageSheet, "bt_back");
inline const wfkit::ButtonStyle PopupCloseButton = pushButton(generalImageSheet, "bt_close");
inline const wfkit::ButtonStyle PopupResumeButton = pushButton(generalImageSheet, "bt_play");
inline const wfkit::ButtonStyle PopupMenuButton = pushButton(generalImageSheet, "bt_menu");
inline const wfkit::ButtonStyle ShopBuyButton = pushButton(shopImageSheet, "bt_buywmoney");
inline const wfkit::ButtonStyle VideoOfferButtonEnable = pushButton(shopImageSheet, "bt_watchvideo");
inline const wfkit::ButtonStyle VideoOfferButtonDisable = stillButton(shopImageSheet, "bt_watchvideo_inactive");

}  // namespace button

namespace text {

inline const wfkit::TextStyle CoinsHolderLabel{kGameFont, 10};
inline const wfkit::TextStyle DiamondsHolderLabel{kGameFont, 10};
inline const wfkit::TextStyle PopupTitleLabel{kGameFont, 18};
inline const wfkit::TextStyle PopupTextYellow{kGameFont, 10, kYellow};
inline const wfkit::TextStyle PopupText{kGameFont, 10};
inline const wfkit::TextStyle PopupPriceText{kGameFont, 9};
/// The store's prices come in any currency, whose sign the game's font may lack.
inline const wfkit::TextStyle PopupRealPriceText{"arial", 10};
inline const wfkit::TextStyle PopupTextBlack{kGameFont, 9, engine::kBlack};
inline const wfkit::TextStyle PauseTitle{kGameFont, 16};
inline const wfkit::TextStyle CloseMessageText{kGameFont, 8, engine::Color::gray(0.45)};

}  // namespace text

namespace border {

/// The size of a panel's corner pictures, between which its edges are tiled.
inline constexpr double kCornerSize = 64;

/// From the eight frames of the tiles sheet whose names begin with `prefix`.
wfkit::BorderStyle panelBorder(const std::string& prefix);

inline const wfkit::BorderStyle PopupBoxBorder = panelBorder("box1_");
inline const wfkit::BorderStyle TabBoxBorder = panelBorder("box2_");

}  // namespace border

namespace box {

inline constexpr wfkit::Insets kInsideBorder{border::kCornerSize, border::kCornerSize, border::kCornerSize,
                                             border::kCornerSize};

// The border tiles carry these exact colours inwards.
inline const wfkit::BoxStyle PopupBox{
    .color = engine::Color::fromBytes(211, 53, 47), .border = border::PopupBoxBorder, .inset = kInsideBorder};
inline const wfkit::BoxStyle TabBox{
    .color = engine::Color::fromBytes(122, 22, 51), .border = border::TabBoxBorder, .inset = kInsideBorder};

}  // namespace box

namespace background {

inline const wfkit::BackgroundStyle BackgroundShadowOverlay{
    .image = wfkit::ImageRecord{.name = std::string(generalResourcesFolder) + "bg_shadow.png"}};

}  // namespace background

}  // namespace GeneralStylesheet
}  // namespace game
