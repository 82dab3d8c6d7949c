/*
 * Keeps one table row for each decor slot and derives from it the names, prices and lists of
 * styles, and the access to a record by slot. `familyOf` picks the row by the slot's enum value,
 * so the rows must stay in the order of `StyleSlot`. Names are composed from a prefix and a
 * number, and `styleNamed` reverses this by composing each candidate and comparing.
 */
#include "game/Configs/DecorStyles.h"

#include <cstddef>

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view kNoneName = "none";

// `chosen` points to the member of `StyleRecord` that holds the slot's style, which lets
// `operator[]` and `set` work without a switch.
struct StyleFamily {
    std::string_view slotName;
    DecorStyle StyleRecord::*chosen;
    std::string_view productPrefix;
    std::string_view creditPrefix;
    int count;
    int price;
    /// An object's slot may be empty, and its product has a number of two digits.
    bool isObject = false;
};

/// In the order of `StyleSlot`.
constexpr std::array<StyleFamily, kStyleSlots.size()> kFamilies{{
    {"wallStyle", &StyleRecord::wallStyle, "kProductWallStyle", "kCreditWallStyle", 14, 150},
    {"floorStyle", &StyleRecord::floorStyle, "kProductFloorStyle", "kCreditFloorStyle", 16, 150},
    {"topObjectStyle", &StyleRecord::topObjectStyle, "kProductTopObjectStyle", "kCreditTopObjectStyle", 4, 250, true},
    {"bottomObjectStyle", &StyleRecord::bottomObjectStyle, "kProductBottomObjectStyle", "kCreditBottomObjectStyle", 10,
     250, true},
    {"glassStyle", &StyleRecord::glassStyle, "kProductCounterTopStyle", "kCreditCounterTopStyle", 7, 120},
    {"counterStyle", &StyleRecord::counterStyle, "kProductCounterBottomStyle", "kCreditCounterBottomStyle", 8, 80},
    {"trayStyle", &StyleRecord::trayStyle, "kProductTrayStyle", "kCreditTrayStyle", 8, 60},
    {"beveragesTrayStyle", &StyleRecord::beveragesTrayStyle, "kBeverageTrayStyle", "kCreditBeverageTrayStyle", 5, 60},
}};

const StyleFamily& familyOf(StyleSlot slot) {
    return kFamilies.at(static_cast<std::size_t>(slot));
}

}  // namespace

std::string DecorStyle::productName() const {
    if (isNone()) return std::string(kNoneName);
    const StyleFamily& family = familyOf(slot);
    // The nested field is a minimum width: number 3 gives "kProductTopObjectStyle03" for an object
    // but "kProductWallStyle3" for a wall, and 14 gives "kProductWallStyle14".
    return fmt::format("{}{:0{}}", family.productPrefix, number, family.isObject ? 2 : 1);
}

std::string DecorStyle::creditName() const {
    return fmt::format("{}{}", familyOf(slot).creditPrefix, number);
}

int DecorStyle::price() const {
    return isNone() ? 0 : familyOf(slot).price;
}

std::vector<DecorStyle> stylesOf(StyleSlot slot) {
    std::vector<DecorStyle> styles;
    for (int number = 1; number <= familyOf(slot).count; ++number) styles.push_back({slot, number});
    return styles;
}

// "none" is accepted only for the two object slots. Otherwise the match is exact, so
// "kProductTopObjectStyle3", without its padding, yields nothing.
std::optional<DecorStyle> styleNamed(StyleSlot slot, std::string_view productName) {
    if (productName == kNoneName && familyOf(slot).isObject) return DecorStyle{slot, DecorStyle::kNone};
    for (const DecorStyle style : stylesOf(slot)) {
        if (style.productName() == productName) return style;
    }
    return std::nullopt;
}

std::string_view nameOf(StyleSlot slot) {
    return familyOf(slot).slotName;
}

DecorStyle StyleRecord::operator[](StyleSlot slot) const {
    return this->*familyOf(slot).chosen;
}

// The style's own slot decides which field is overwritten, so the caller does not name one.
void StyleRecord::set(DecorStyle style) {
    this->*familyOf(style.slot).chosen = style;
}

}  // namespace game
