/*
 * Holds the fixed tables from which the tabs, upgrade groups, decor selectors and boosts are made.
 * Each function keeps its table in a local static and hands out a span over it, so spans and
 * references to rows stay valid while the program runs. A tab's row also carries a function that
 * creates its content, which lets the scene build a tab from its number without knowing the
 * content's class.
 */
#include "game/Screens/ScreenTab/ScreenTabData.h"

#include "game/Screens/ScreenTab/ContentBoostsTab.h"
#include "game/Screens/ScreenTab/ContentEndGameTab.h"
#include "game/Screens/ScreenTab/ContentStatusTab.h"
#include "game/Screens/ScreenTab/ContentStyleTab.h"
#include "game/Screens/ScreenTab/ContentUpgradeTab.h"

namespace game::ScreenTabData {
namespace {

/// A content is given the day's results if its constructor takes them.
template <class Content>
std::shared_ptr<TabContent> build(const GameContext& context, const TabParams& params, const EndGameParams& results) {
    // The choice is made at compile time and the other branch is not instantiated, so a content
    // needs just one of the two constructors. One that has both is given the results.
    if constexpr (std::is_constructible_v<Content, const GameContext&, const TabParams&, const EndGameParams&>) {
        return std::make_shared<Content>(context, params, results);
    } else {
        // The results are dropped here; every row's function must still accept them, to fit the
        // one pointer type in TabRecord.
        return std::make_shared<Content>(context, params);
    }
}

}  // namespace

// The order is a contract with the Tab enum: a tab's row is its number minus one, so Tab::kBoosts,
// 5, is row 4. A new row needs its enumerator in the same place, and one with a button must stand
// before the first row without.
std::span<const TabRecord> tabsData() {
    using namespace ScreenTabStyles::button;
    using enum BackgroundColor;
    // Fields left out keep their defaults, so a row names only what sets its tab apart. Upgrades
    // alone triggers the day's tutorial, and boosts alone the tutorial of a new boost.
    static const TabRecord tabs[] = {
        {.button = {{UpgradeButtonNotPressed, UpgradeButtonPressed}},
         .build = build<ContentUpgradeTab>,
         .params = {.tabText = "Upgrade your Shop!", .backgroundColor = kBlue, .tutorialTabTrigger = true}},
        {.button = {{StyleButtonNotPressed, StyleButtonPressed}},
         .build = build<ContentStyleTab>,
         .params = {.tabText = "CUSTOMIZE YOUR SHOP!", .backgroundColor = kRed}},
        {.button = {{StatusButtonNotPressed, StatusButtonPressed}},
         .build = build<ContentStatusTab>,
         .params = {.tabText = "Check your records!", .backgroundColor = kYellow}},
        {.build = build<ContentEndGameTab>,
         .params = {.tabText = "THE DAY IS OVER!",
                    .backgroundColor = kBrown,
                    .displayButton = MainButton::kNext,
                    .hideTabButtonsAndShowNoAds = true}},
        {.build = build<ContentBoostsTab>,
         .params = {.backgroundColor = kGreen, .displayButton = MainButton::kPlay, .boostTutorialTabTrigger = true}},
    };
    return tabs;
}

// A group lists from one to three kinds: the day time has one, the grill two and the others three.
std::span<const UpgradeGroupParams> upgradeGroups() {
    using enum UpgradableKind;
    // Built on the first call and not at compile time, because the rows own strings and vectors.
    static const UpgradeGroupParams groups[] = {
        {"SIDES",
         "item_category_sides",
         {kUpgradableSidesType, kUpgradableSidesTraySpace, kUpgradableSidesTrayRestockTime}},
        {"BURGER",
         "item_category_burger",
         {kUpgradableMeatType, kUpgradableMeatTraySpace, kUpgradableMeatTrayRestockTime}},
        {"BREADS",
         "item_category_bread",
         {kUpgradableBreadType, kUpgradableBreadTraySpace, kUpgradableBreadTrayRestockTime}},
        {"EXTRAS",
         "item_category_extra",
         {kUpgradableExtraItemType, kUpgradableExtraItemTraySpace, kUpgradableExtraItemTrayRestockTime}},
        {"GRILL", "item_category_plate", {kUpgradableGrillSize, kUpgradableGrillCookTime}},
        {"TRAYS",
         "item_category_tray",
         {kUpgradableTrayStackSlots, kUpgradableTrayStackSpace, kUpgradableTrayStackRestockTime}},
        {"DAY TIME", "item_category_time", {kUpgradableDayTime}},
    };
    return groups;
}

// There is one selector for each slot that ShopPreview::show can redraw. Positions count from the
// middle of a tab of 385 by 185, so they must stay within 192.5 sideways and 92.5 up or down; the
// bottom object's, at x 150, is 42.5 from the right edge.
std::span<const StyleSelectorParams> styleSelectors() {
    using enum StyleSlot;
    static constexpr StyleSelectorParams selectors[] = {
        {.key = kWall, .position = {-40, -60}, .downButton = true},
        {.key = kFloor, .position = {60, -30}},
        {.key = kTopObject, .position = {-110, -25}, .downButton = true, .colorStyle = false},
        {.key = kBottomObject, .position = {150, -70}, .colorStyle = false},
        {.key = kGlass, .position = {-5, 0}},
        {.key = kCounter, .position = {50, 40}},
        {.key = kTray, .position = {-120, 35}},
        {.key = kBeveragesTray, .position = {140, 33}},
    };
    return selectors;
}

// The last field of a row expands a frame stem into the three button looks, so a new boost needs
// frames that follow the same naming.
std::span<const BoostParams> boostsItems() {
    using ScreenTabStyles::button::boostLooks;
    using enum Boost;
    static const BoostParams boosts[] = {
        {kMegaRestock, "Mega Restock", "Full restock all products and ingredients", boostLooks("icon_boostrestock")},
        {kHappyTime, "Happy Time", "Customers will wait longer before getting mad today",
         boostLooks("icon_boostclients")},
        {kComboMeal, "Combo Meal", "All customers will order sides today", boostLooks("icon_boostdrink")},
        {kSocialMedia, "Social Media", "More customers will come today", boostLooks("icon_boostmedia")},
        {kTargetedCampaign, "Advertising", "Special customers will come today", boostLooks("icon_boostcampaign")},
        {kDoubleProfits, "Double Profit", "Double the amount of coins earned today", boostLooks("icon_boostprofit")},
    };
    return boosts;
}

}  // namespace game::ScreenTabData
