/*
 * Lays out the shop counter: two tinted strips at construction, and on equip() the day's trays,
 * tray piles, grill and trash can. Each set of pieces gets a group placed relative to the screen's
 * bottom edge, and the drag sources pass through place(), which moves their hands into one common
 * group on top. Trays are filed by category in tabs_, which showing, hiding, lookup and the stock
 * count all work from. equip() appends to these collections and does not clear them, so it is
 * meant to run once per counter.
 */
#include "game/Screens/ScreenGame/Counter/Counter.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"
#include "game/Screens/ScreenGame/Counter/ProductTray.h"
#include "game/Screens/ScreenGame/Counter/SideTray.h"
#include "game/Screens/ScreenGame/Counter/TrashCan.h"
#include "game/Screens/ScreenGame/Counter/TrayStack.h"
#include "game/Screens/ScreenGame/DecorLooks.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

using engine::Vec2;

namespace {

// From the counter's centre.
constexpr Vec2 kBodyOffset{0, 12};
constexpr Vec2 kGlassOffset{0, -70};
constexpr double kBodyStretch = 1.2;

// Where each group stands, from the screen's bottom edge: its middle, unless the name says otherwise.
constexpr Vec2 kProductTraysOffset{-165, -92};
constexpr Vec2 kTrayStacksOffset{58, -100};
constexpr Vec2 kGrillOffset{100, -35};
constexpr Vec2 kSideTraysFromLeft{140, -60};
constexpr Vec2 kTrashCanFromRight{-7, -30};

// Trays fill a row from the left before the next begins. Index 4 gives row 1, column 1, and so
// position (64, 55); y grows downwards.
constexpr int kTraysInRow = 3;
constexpr Vec2 kTraySpacing{64, 55};
constexpr double kTrayStackSpacing = 120;

// Two holders with two places each, so at most four side trays are built.
constexpr double kHolderYs[] = {-30, 28};
constexpr Vec2 kPlacesOnHolder[] = {{-33, -36}, {30, -36}};

constexpr int kMaxGrillLevel = 3;
constexpr double kSlotSpacing = 60;
constexpr double kSlotY = -2;
/// Its x is from the last slot.
constexpr Vec2 kAdjusterOffset{18, 23};

}  // namespace

// The order of the children is the order of drawing: body, glass, trays, then hands. addStrip()
// runs while members are still being initialised and reads context_, which must therefore stay
// declared before the strips.
Counter::Counter(const GameContext& context, const StyleRecord& styles, Vec2 center, std::optional<double> width)
    : Group(context.runtime),
      context_(context),
      counterBot_(addStrip("bottom_balcony", center + kBodyOffset, width)),
      glass_(addStrip("glass", center + kGlassOffset, width)),
      trayGroup_(add<Group>()),
      latchableProductsGroup_(add<Group>()) {
    counterBot_.yScale = kBodyStretch;
    setCounterColor(styles.counterStyle);
    setGlassColor(styles.glassStyle);
}

wfkit::TiledImage& Counter::addStrip(const std::string& frame, Vec2 center, std::optional<double> stripWidth) {
    wfkit::TiledImage& strip =
        insert(context_.style.newTiledImage({.image = {ScreenGameStyles::kCounterSheet, frame},
                                             .width = stripWidth.value_or(context_.screen.screenWidth)}));
    strip.setPosition(center);
    return strip;
}

void Counter::setGlassColor(DecorStyle style) {
    glass_.setFillColor(tintOf(style));
}

void Counter::setCounterColor(DecorStyle style) {
    counterBot_.setFillColor(tintOf(style));
}

// Hiding comes last because it works on the tabs that the steps before it create. Trays added
// after it would stay visible and active until their category is hidden.
void Counter::equip(const GameConfigurations& day) {
    addBeveragesTray(day);
    addTrayStack(day);
    for (const auto* category : {&day.breadParams, &day.meatParams, &day.extrasParams}) addProductTrays(*category, day);
    addGrill(day.grillConfig);
    addTrashCan();
    hideAllFoodTrays();
}

engine::Group& Counter::addGroupAt(double fromX, Vec2 offset) {
    Group& group = trayGroup_.add<Group>();
    group.setPosition(Vec2{fromX, context_.screen.screenBottom} + offset);
    return group;
}

// The source is positioned first, as its rest point is where the hand is then moved. The hand must
// also be in its new group before moveTo(), which converts the point into the coordinates of the
// hand's parent.
void Counter::place(DragSource& source, Vec2 at) {
    source.setPosition(at);
    latchableProductsGroup_.insert(source.itemLatchable()).moveTo(source.restPoint());
}

// Fills the upper holder, then the lower one, and stops when the sides run out. Three sides give
// two trays above and one below; with none, no holder is made, though the tab and its empty group
// exist.
void Counter::addBeveragesTray(const GameConfigurations& day) {
    Tab& tab = tabs_[Category::kBeverages];
    tab.group = &addGroupAt(context_.screen.screenLeft, kSideTraysFromLeft);
    const std::vector<TrayData>& sides = day.beveragesParams.trays;
    for (const double holderY : kHolderYs) {
        if (tab.trays.size() == sides.size()) return;
        Group& holder = tab.group->add<Group>();
        holder.y = holderY;
        // The lower holder goes behind the upper one, so that it does not cover the trays standing
        // there.
        holder.toBack();
        holder.insert(newBeverageTray(context_, day.styleData.beveragesTrayStyle));
        for (const Vec2 at : kPlacesOnHolder) {
            if (tab.trays.size() == sides.size()) return;
            auto& tray = holder.add<SideTray>(context_, sides[tab.trays.size()], day.beveragesParams, day.boosts);
            place(tray, at);
            tab.trays.push_back(&tray);
        }
    }
}

void Counter::addTrayStack(const GameConfigurations& day) {
    Group& group = addGroupAt(context_.screen.centerX, kTrayStacksOffset);
    // Piles are numbered from 1, and stockLeft() uses the same numbers as keys. The first stands
    // at x = 0 of the group, the second at 120.
    for (int index = 1; index <= day.trayStackParams.trayPileCount; ++index) {
        auto& pile = group.add<TrayStack>(context_, day.trayStackParams, index, day.boosts);
        place(pile, {kTrayStackSpacing * (index - 1), 0});
        trayStacks_.push_back(&pile);
    }
}

void Counter::addProductTrays(const TrayCategoryParams& category, const GameConfigurations& day) {
    Tab& tab = tabs_[category.id];
    tab.group = &addGroupAt(context_.screen.centerX, kProductTraysOffset);
    for (const TrayData& data : category.trays) {
        // The number of trays built so far is the index of the next one, so the order in the day's
        // data decides the places.
        const auto [row, column] = std::div(static_cast<int>(tab.trays.size()), kTraysInRow);
        auto& tray = tab.group->add<ProductTray>(context_, data, category, day.styleData.trayStyle, day.boosts);
        place(tray, {kTraySpacing.x * column, kTraySpacing.y * row});
        tab.trays.push_back(&tray);
    }
}

// The level is both the number of slots and the number of the plate image, hence the clamp to 1 to
// 3. Slots are centred on the group: level 3 gives x = -60, 0 and 60, level 2 gives -30 and 30,
// level 1 gives 0. The adjuster follows the last slot, at x = 78 for level 3.
void Counter::addGrill(const GrillParams& grill) {
    const int level = std::clamp(grill.level, 1, kMaxGrillLevel);
    const double lastSlotX = kSlotSpacing * (level - 1) / 2;
    Group& group = addGroupAt(context_.screen.centerX, kGrillOffset);
    auto& plate =
        group.insert(context_.style.newImage({ScreenGameStyles::kGameSheet, fmt::format("plate{:02}", level)}));
    for (int index = 0; index < level; ++index) {
        auto& slot = group.add<GrillSlot>(context_, grill.cookTime, plate);
        place(slot, {kSlotSpacing * index - lastSlotX, kSlotY});
        grillSlots_.push_back(&slot);
    }
    group.insert(context_.style.newImage({ScreenGameStyles::kGameSheet, "plate_adjuster"}))
        .setPosition(Vec2{lastSlotX, 0} + kAdjusterOffset);
}

void Counter::addTrashCan() {
    trashCan_ = addGroupAt(context_.screen.screenRight, kTrashCanFromRight).add<TrashCan>(context_);
    trashCan_->xScale = -1;
}

// Piles come first, then trays in the order of their categories, grill slots and the trash can.
// Before equip() the list is empty, since the trash can is added only if it exists.
std::vector<wfkit::WFGameObject*> Counter::pieces() const {
    std::vector<wfkit::WFGameObject*> all(trayStacks_.begin(), trayStacks_.end());
    for (const auto& [category, tab] : tabs_) all.insert(all.end(), tab.trays.begin(), tab.trays.end());
    all.insert(all.end(), grillSlots_.begin(), grillSlots_.end());
    if (trashCan_) all.push_back(trashCan_.get());
    return all;
}

void Counter::setShown(Category category, bool isShown) {
    const auto found = tabs_.find(category);
    // A category without a tab is skipped, so hideAllFoodTrays() can run through all categories
    // whatever the day sells.
    if (found == tabs_.end()) return;
    found->second.group->isVisible = isShown;
    // Hiding the group does not reach the hands, which live in another group, so each tray is also
    // switched on or off itself.
    for (Stock* tray : found->second.trays) tray->setActive(isShown);
}

void Counter::hideAllFoodTrays() {
    for (const Category category : kCategories) hideProductTrays(category);
}

// Null has two causes: the category has no tab, or none of its trays holds this product.
Stock* Counter::trayOf(ProductType type) const {
    const auto tab = tabs_.find(categoryOf(type));
    if (tab == tabs_.end()) return nullptr;
    const auto found = std::ranges::find(tab->second.trays, type, &Stock::product);
    return found == tab->second.trays.end() ? nullptr : *found;
}

// A slot counts as soon as it has meat, whatever the state of that meat. Without slots the answer
// is false.
bool Counter::isGrilling() const {
    return std::ranges::any_of(grillSlots_, &GrillSlot::meat);
}

StockRecord Counter::stockLeft() const {
    StockRecord left;
    for (const auto& [category, tab] : tabs_) {
        // Dereferences the product of each tray, so a tray in a tab must have one. Two trays with
        // the same product would share one entry, and the later amount would win.
        for (const Stock* tray : tab.trays) left.trays[*tray->product()] = tray->currentAmount();
    }
    // Incremented before use, so the keys start at 1 as in addTrayStack().
    for (int index = 0; const TrayStack* pile : trayStacks_) left.trayStacks[++index] = pile->currentAmount();
    return left;
}

}  // namespace game
