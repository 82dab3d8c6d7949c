/// The style records: plain descriptions of how texts, pictures, panels and buttons look. `WFStyle` builds from them.
///
///     inline const SheetPaths kGeneral = SheetPaths::of("assets/General/General-sheet");
///     inline const TextStyle kTitle{.font = "obelix", .size = 16, .color = kWhite,
///                                   .shadowStyle = TextStyle{"obelix", 16, kBlack}, .shadowOffset = {{-2, 2}}};
///     inline const ButtonStyle kYes{.sheet = kGeneral, .defaultImage = "bt_notpressed", .overImage = "bt_pressed",
///                                   .font = "obelix", .fontSize = 12, .labelColor = {kBlack}, .labelYOffset = 2};
///     inline const BorderStyle kRim{.topBorder = {.image = {kTiles, "top"}, .tiled = true, .insetLeft = 64},
///                                   .topLeftCorner = {.image = {kTiles, "corner"}}};
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Json.h"
#include "wfkit/Core/ImageSheets.h"
#include "wfkit/Presentation/StyleRef.h"
#include "wfkit/widgetLibrary/ButtonOptions.h"
#include "wfkit/widgetLibrary/ScrollView.h"

namespace wfkit {

/// The anchor (0, 0) is the top left corner; `convertReferencePointConstantsToAnchor` gives the nine usual ones.
inline constexpr engine::Vec2 kCenterAnchor{0.5, 0.5};

struct TextStyle {
    std::string font = engine::kSystemFont;
    double size = 16;
    engine::Color color = engine::kWhite;
    StyleRef<TextStyle> shadowStyle;
    /// One shadow for each offset; a single one right under the text when there is none.
    std::vector<engine::Vec2> shadowOffset;
};

/// No sheet, a sheet's paths, or a sheet that is loaded already.
using SheetRef = std::variant<std::monostate, SheetPaths, Sheet>;

/// A frame of a sheet, or without a sheet an image file, which then needs its size.
struct ImageRecord {
    SheetRef sheet;
    std::string name;
    std::optional<double> width, height;
    std::optional<engine::Color> color;
    double rotation = 0;
    /// A trimmed frame measures as its packed pixels.
    bool useEngineAccessors = false;
};

/// Where a picture comes from: an `ImageRecord`, `{sheet, "frame"}`, or a function that builds any display object.
struct ImageSource {
    ImageSource() = default;
    ImageSource(ImageRecord image) : record(std::move(image)) {}
    ImageSource(SheetRef sheet, std::string name) : record(ImageRecord{std::move(sheet), std::move(name)}) {}
    template <std::invocable Builder>
    ImageSource(Builder build) : builder(std::move(build)) {}

    explicit operator bool() const { return record || builder; }

    std::optional<ImageRecord> record;
    std::function<std::shared_ptr<engine::DisplayObject>()> builder;
};

/// How a tile is repeated.
struct Tiling {
    /// Room after each tile; negative makes them overlap.
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    /// At least this many, whatever the size to cover.
    int horizontalTiles = 0;
    int verticalTiles = 0;
    /// Keeps the tiles at their own size instead of squeezing them to the exact size to cover.
    bool constrainScale = false;
    /// Every second tile.
    bool mirrorHorizontally = false;
    bool mirrorVertically = false;
};

struct GradientStyle {
    engine::Color initialColor = engine::kWhite;
    engine::Color finalColor = engine::kTransparent;
    engine::Gradient::Direction orientation = engine::Gradient::Direction::kUp;
};

/// Tiles, else one picture, else a colour.
struct BackgroundStyle {
    ImageSource image;
    bool tiled = false;
    Tiling tiling;
    /// Keeps the picture or the tiles at their own size. Otherwise a single picture covers the screen.
    bool constrainScale = false;
    std::optional<engine::Color> color;
    std::optional<double> width, height;
};

/// An edge or a corner of a border; left out when it has no image.
struct BorderPart {
    ImageSource image;
    bool tiled = false;
    Tiling tiling;
    /// One picture stretched to the part's width or height.
    bool scaled = false;
    /// An edge reaches from inset to inset unless its length is given.
    std::optional<double> width, height;
    double insetLeft = 0;
    double insetRight = 0;
    double insetTop = 0;
    double insetBottom = 0;
    double xScale = 1;
    double yScale = 1;
};

struct BorderStyle {
    BorderPart topBorder, bottomBorder, leftBorder, rightBorder;
    BorderPart topLeftCorner, topRightCorner, bottomRightCorner, bottomLeftCorner;
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct BoxStyle {
    std::optional<engine::Color> color;
    /// Wins over `color`.
    StyleRef<BackgroundStyle> background;
    StyleRef<BorderStyle> border;
    /// Of the background.
    Insets inset;
};

struct HeaderStyle {
    ImageSource image;
    bool tiled = false;
    Tiling tiling;
    /// Of a tiled background.
    double width = 0;
    double height = 0;
    StyleRef<TextStyle> text, shadowText;
    std::vector<engine::Vec2> shadowOffset;
    double xOffset = 0;
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    engine::TextAlign textAlign = engine::TextAlign::kLeft;
};

struct HolderStyle {
    ImageSource image;
    StyleRef<TextStyle> text, shadowText;
    std::vector<engine::Vec2> shadowOffset;
    double xOffset = 0;
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    engine::TextAlign align = engine::TextAlign::kLeft;
    /// Of the label, which grows away from it.
    engine::Vec2 anchor = kCenterAnchor;
};

/// Two frames of a sheet, or nine slices when either frame's name is missing.
struct ButtonStyle {
    SheetRef sheet;
    std::string defaultImage, overImage;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    PerLook<engine::Color> labelColor;
    double labelXOffset = 0;
    double labelYOffset = 0;
    std::optional<double> labelWidth, labelHeight;
    std::optional<engine::TextAlign> labelAlign;
    PerLook<engine::Vec2> labelScale;
    bool emboss = false;
    /// A two-frame button has the size of its default frame instead.
    std::optional<double> width, height;
    std::optional<NineSlices<std::string>> slices;
    /// Whatever else the button is to be given, such as a shape; the fields above replace theirs.
    ButtonOptions options;
};

struct LevelBarStyle {
    StyleRef<TextStyle> text;
    ImageSource background, fill;
    /// The image file that clips the fill.
    std::string mask;
};

struct TableViewStyle {
    enum class Orientation { kHorizontal, kVertical };

    Orientation orientation = Orientation::kVertical;
    /// The gap before each item.
    double xOffset = 0;
    double yOffset = 0;
    /// In content coordinates: the items cannot be scrolled past them.
    std::optional<double> topBorder, bottomBorder, leftBorder, rightBorder;
    /// Free scrolling instead of snapping to an item.
    bool disableFocus = false;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
    /// An image file, centred on the list unless `maskX` or `maskY` say otherwise.
    std::string mask;
    std::optional<double> maskX, maskY;
};

struct PageMarkerStyle {
    ImageSource defaultImage;
    /// Marks the current page.
    ImageSource overImage;
};

/// Its fields are the business of whoever lays the cells out.
using CellStyle = engine::Json;

}  // namespace wfkit
