/*
 * Builds the records from which the header's shared constants are initialised: a sheet goes into a
 * button style, and a finished button can go through labelled to gain its text. The functions thus
 * run during static initialisation and may read only compile-time constants or objects the header
 * defines earlier.
 */
#include "game/GeneralStylesheet.h"

namespace game {

wfkit::SheetPaths sheetIn(std::string_view folder, std::string_view name) {
    return wfkit::SheetPaths::of(std::string(folder).append(name).append("-sheet"));
}

wfkit::ButtonStyle pushButton(const wfkit::SheetPaths& sheet, const std::string& stem) {
    return {.sheet = sheet, .defaultImage = stem + "_notpressed", .overImage = stem + "_pressed"};
}

wfkit::ButtonStyle stillButton(const wfkit::SheetPaths& sheet, const std::string& frame) {
    return {.sheet = sheet, .defaultImage = frame, .overImage = frame};
}

wfkit::ButtonStyle labelled(wfkit::ButtonStyle style, double fontSize, engine::Color color) {
    style.font = kGameFont;
    style.fontSize = fontSize;
    style.labelColor = {color};
    style.labelYOffset = 2 + yTextOffset;
    return style;
}

// Reads tilesImageSheet, so the header has to define that sheet ahead of the borders. With "box1_"
// the top edge is the frame "box1_border_top".
wfkit::BorderStyle GeneralStylesheet::border::panelBorder(const std::string& prefix) {
    const auto tile = [&](const char* name) { return wfkit::ImageSource(tilesImageSheet, prefix + name); };
    const auto across = [&](const char* name) {
        // The insets keep the tiles off the corners: a panel 220 wide has 220 - 64 - 64 = 92 left
        // for this edge.
        return wfkit::BorderPart{
            .image = tile(name), .tiled = true, .insetLeft = kCornerSize, .insetRight = kCornerSize};
    };
    const auto down = [&](const char* name) {
        return wfkit::BorderPart{
            .image = tile(name), .tiled = true, .insetTop = kCornerSize, .insetBottom = kCornerSize};
    };
    return {.topBorder = across("border_top"),
            .bottomBorder = across("border_bot"),
            .leftBorder = down("border_left"),
            .rightBorder = down("border_right"),
            .topLeftCorner = {tile("corner_topleft")},
            .topRightCorner = {tile("corner_topright")},
            .bottomRightCorner = {tile("corner_botright")},
            .bottomLeftCorner = {tile("corner_botleft")}};
}

}  // namespace game
