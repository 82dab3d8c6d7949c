/// The eighteen things that can be upgraded. A kind's name keys its purchase count, its clock and its tuned rows.
#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// Gives each upgradable kind an enumerator for code to use and a matching text for data to be
// keyed by. The first twelve kinds form four runs, one for each product category, in the order
// type, tray space, restock time. The tray stack then has slots, space and restock time, the grill
// has size and cook time, and the day has one kind. The table ties enumerator to text, and nameOf
// reads it.
enum class UpgradableKind {
    kUpgradableBreadType,
    kUpgradableBreadTraySpace,
    kUpgradableBreadTrayRestockTime,
    kUpgradableMeatType,
    kUpgradableMeatTraySpace,
    kUpgradableMeatTrayRestockTime,
    kUpgradableExtraItemType,
    kUpgradableExtraItemTraySpace,
    kUpgradableExtraItemTrayRestockTime,
    kUpgradableSidesType,
    kUpgradableSidesTraySpace,
    kUpgradableSidesTrayRestockTime,
    kUpgradableTrayStackSlots,
    kUpgradableTrayStackSpace,
    kUpgradableTrayStackRestockTime,
    kUpgradableGrillSize,
    kUpgradableGrillCookTime,
    kUpgradableDayTime,
};

// A new enumerator needs its own row, since the language derives no text from it. The strings are
// keys of data: changing one cuts the kind off from whatever is held under the old text.
inline constexpr engine::EnumName<UpgradableKind> kUpgradableKindNames[] = {
    {UpgradableKind::kUpgradableBreadType, "kUpgradableBreadType"},
    {UpgradableKind::kUpgradableBreadTraySpace, "kUpgradableBreadTraySpace"},
    {UpgradableKind::kUpgradableBreadTrayRestockTime, "kUpgradableBreadTrayRestockTime"},
    {UpgradableKind::kUpgradableMeatType, "kUpgradableMeatType"},
    {UpgradableKind::kUpgradableMeatTraySpace, "kUpgradableMeatTraySpace"},
    {UpgradableKind::kUpgradableMeatTrayRestockTime, "kUpgradableMeatTrayRestockTime"},
    {UpgradableKind::kUpgradableExtraItemType, "kUpgradableExtraItemType"},
    {UpgradableKind::kUpgradableExtraItemTraySpace, "kUpgradableExtraItemTraySpace"},
    {UpgradableKind::kUpgradableExtraItemTrayRestockTime, "kUpgradableExtraItemTrayRestockTime"},
    {UpgradableKind::kUpgradableSidesType, "kUpgradableSidesType"},
    {UpgradableKind::kUpgradableSidesTraySpace, "kUpgradableSidesTraySpace"},
    {UpgradableKind::kUpgradableSidesTrayRestockTime, "kUpgradableSidesTrayRestockTime"},
    {UpgradableKind::kUpgradableTrayStackSlots, "kUpgradableTrayStackSlots"},
    {UpgradableKind::kUpgradableTrayStackSpace, "kUpgradableTrayStackSpace"},
    {UpgradableKind::kUpgradableTrayStackRestockTime, "kUpgradableTrayStackRestockTime"},
    {UpgradableKind::kUpgradableGrillSize, "kUpgradableGrillSize"},
    {UpgradableKind::kUpgradableGrillCookTime, "kUpgradableGrillCookTime"},
    {UpgradableKind::kUpgradableDayTime, "kUpgradableDayTime"},
};

// Binds the table to the generic lookup, so callers pass the kind alone.
constexpr std::string_view nameOf(UpgradableKind kind) {
    return engine::nameOf(kUpgradableKindNames, kind);
}

}  // namespace game
