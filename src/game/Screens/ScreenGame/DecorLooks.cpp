/*
 * Turns a decor style, which is a slot and a number, into what is drawn for it: a tint for glass,
 * counter and trays, an image name for walls, floors and objects. The slot chooses the table and
 * the number the entry. A slot that a function does not handle, or a number outside its table,
 * ends in an `engine::Error`.
 */
#include "game/Screens/ScreenGame/DecorLooks.h"

#include <fmt/core.h>

#include "game/GameContext.h"
#include "game/GeneralStylesheet.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

struct Bytes {
    double red, green, blue;
};

// Each table is by style number, from 1.
constexpr Bytes kGlassTints[] = {{255, 255, 255}, {255, 35, 90},   {230, 170, 255}, {120, 210, 255},
                                 {255, 255, 0},   {160, 255, 120}, {255, 120, 50}};
constexpr Bytes kCounterTints[] = {{170, 25, 70},   {255, 120, 130}, {160, 220, 255}, {75, 180, 255},
                                   {190, 120, 255}, {185, 255, 150}, {255, 230, 150}, {255, 120, 50}};
constexpr Bytes kProductTrayTints[] = {{0, 86, 199},    {70, 148, 7},  {96, 0, 196},  {196, 0, 94},
                                       {255, 255, 255}, {0, 165, 208}, {196, 148, 0}, {196, 75, 0}};
constexpr Bytes kBeverageTrayTints[] = {{41, 112, 194}, {219, 26, 26}, {60, 201, 24}, {227, 27, 207}, {31, 240, 255}};

constexpr const char* kTopObjects[] = {"object_balloons", "object_lamp_black", "object_lamp_darkaqua",
                                       "object_lamp_darkred"};
constexpr const char* kBottomObjects[] = {
    "object_plant_pink",      "object_plant_purple",      "object_roundedpuff_aqua", "object_roundedpuff_blue",
    "object_roundedpuff_red", "object_roundedpuff_white", "object_squaredpuff_aqua", "object_squaredpuff_blue",
    "object_squaredpuff_red", "object_squaredpuff_white"};

// Being `[[noreturn]]`, it can end the `default` branches below, which return no value.
[[noreturn]] void reject(DecorStyle style) {
    throw engine::Error(fmt::format("ERROR : DecorLooks - no such look for {} {}", nameOf(style.slot), style.number));
}

// The table's size is deduced from the array, so a new entry widens the accepted range by itself.
// Style 1 reads `table[0]`; for the seven glass tints, 0 and 8 are both rejected.
template <class Look, std::size_t Count>
Look lookUp(const Look (&table)[Count], DecorStyle style) {
    if (style.number < 1 || style.number > static_cast<int>(Count)) reject(style);
    return table[style.number - 1];
}

// Covers the tinted slots only. Walls, floors and objects have names instead and are rejected
// here.
Bytes tintBytesOf(DecorStyle style) {
    switch (style.slot) {
        case StyleSlot::kGlass: return lookUp(kGlassTints, style);
        case StyleSlot::kCounter: return lookUp(kCounterTints, style);
        case StyleSlot::kTray: return lookUp(kProductTrayTints, style);
        case StyleSlot::kBeveragesTray: return lookUp(kBeverageTrayTints, style);
        default: reject(style);
    }
}

// One frame serves all styles of a tray, since only the color differs. A style without a tint
// throws before an image is made.
std::shared_ptr<engine::Image> newTinted(const GameContext& context, std::string_view sheet, const char* frame,
                                         DecorStyle style) {
    return context.style.newImage(
        {.sheet = sheetIn(gameResourcesFolder, sheet), .name = frame, .color = tintOf(style)});
}

}  // namespace

std::vector<DecorStyle> selectableStyles(StyleSlot slot) {
    std::vector<DecorStyle> styles = stylesOf(slot);
    // Only the two object slots get the extra `kNone` entry, placed after the real styles.
    if (slot == StyleSlot::kTopObject || slot == StyleSlot::kBottomObject) styles.push_back({slot, DecorStyle::kNone});
    return styles;
}

engine::Color tintOf(DecorStyle style) {
    const auto [red, green, blue] = tintBytesOf(style);
    return engine::Color::fromBytes(red, green, blue);
}

// The counterpart of `tintOf` for slots that have an image per style; tinted slots are rejected.
std::string imageNameOf(DecorStyle style) {
    switch (style.slot) {
        // Built from the number, padded to two digits: 3 gives "wall03". Unlike the objects, walls
        // and floors have no table here to check the number against.
        case StyleSlot::kWall: return fmt::format("wall{:02}", style.number);
        case StyleSlot::kFloor: return fmt::format("floor{:02}", style.number);
        case StyleSlot::kTopObject: return lookUp(kTopObjects, style);
        case StyleSlot::kBottomObject: return lookUp(kBottomObjects, style);
        default: reject(style);
    }
}

// Expects a style of the `kTray` slot. The tint follows `style.slot`, so a glass style would color
// the tray with a glass tint.
std::shared_ptr<engine::Image> newProductTray(const GameContext& context, DecorStyle style) {
    return newTinted(context, "ProductTray", "tray_gray", style);
}

// Expects a `kBeveragesTray` style, whose numbers run from 1 to 5.
std::shared_ptr<engine::Image> newBeverageTray(const GameContext& context, DecorStyle style) {
    return newTinted(context, "SidesTray", "sides_holder", style);
}

}  // namespace game
