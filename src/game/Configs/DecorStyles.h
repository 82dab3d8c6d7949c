/// The shop's decor: eight slots, each with a numbered family of styles. A style is bought as a product and owned as a
/// credit. What a style looks like is up to the piece that draws its slot.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class StyleSlot { kWall, kFloor, kTopObject, kBottomObject, kGlass, kCounter, kTray, kBeveragesTray };
inline constexpr std::array kStyleSlots{StyleSlot::kWall,         StyleSlot::kFloor,        StyleSlot::kTopObject,
                                        StyleSlot::kBottomObject, StyleSlot::kGlass,        StyleSlot::kCounter,
                                        StyleSlot::kTray,         StyleSlot::kBeveragesTray};

struct DecorStyle {
    /// The number of an empty object slot.
    static constexpr int kNone = 0;

    StyleSlot slot = StyleSlot::kWall;
    /// Within its family, from 1.
    int number = 1;

    bool isNone() const { return number == kNone; }
    /// In the catalogue and in the saved game: "kProductWallStyle3", or "none".
    std::string productName() const;
    std::string creditName() const;
    /// In coins.
    int price() const;

    bool operator==(const DecorStyle&) const = default;
};

/// The styles that are for sale, by number.
std::vector<DecorStyle> stylesOf(StyleSlot slot);
/// Nothing for a name that does not fit the slot.
std::optional<DecorStyle> styleNamed(StyleSlot slot, std::string_view productName);
/// As saved: "wallStyle".
std::string_view nameOf(StyleSlot slot);

/// The style chosen for each slot; as declared, that of a new shop.
struct StyleRecord {
    DecorStyle wallStyle{StyleSlot::kWall};
    DecorStyle floorStyle{StyleSlot::kFloor};
    DecorStyle topObjectStyle{StyleSlot::kTopObject, DecorStyle::kNone};
    DecorStyle bottomObjectStyle{StyleSlot::kBottomObject, DecorStyle::kNone};
    DecorStyle glassStyle{StyleSlot::kGlass};
    DecorStyle counterStyle{StyleSlot::kCounter};
    DecorStyle trayStyle{StyleSlot::kTray};
    DecorStyle beveragesTrayStyle{StyleSlot::kBeveragesTray};

    DecorStyle operator[](StyleSlot slot) const;
    void set(DecorStyle style);

    bool operator==(const StyleRecord&) const = default;
};

}  // namespace game
