/*
 * Measures what single objects draw, then plays whole shops by touch on three screen sizes. The
 * Looks tests put a burger, a theme or a label on the stage and read back children, positions and
 * tints. BusyCounter sets the pixel size in its constructor, opens a day, drags goods about and
 * takes named snapshots. Each drag changes the stock that the next step starts from, so their
 * order matters.
 */
#include "game/Counter/CounterTest.h"
#include "game/Screens/ScreenGame/Counter/ProductTray.h"
#include "game/Screens/ScreenGame/DecorLooks.h"
#include "game/Screens/ScreenGame/FeedbackLabel.h"
#include "wfkit/Presentation/WFText.h"

namespace game {
namespace {

using Looks = CounterTest;

/// Bottom first.
std::vector<ProductType> drawnProducts(support::Rig& rig) {
    std::vector<ProductType> types;
    for (const ProductImage* image : rig.findAll<ProductImage>()) types.push_back(image->type());
    // Merges only neighbours, so a product drawn by several images in a row counts once, while the
    // bread at the bottom and the bread at the top stay two entries.
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

TEST_F(Looks, ABurgerStacksTheSameInWhateverOrderItsPiecesCome) {
    context().imageCache.initCache();
    // next_permutation reports found as false when it wraps round to ascending order, so the 24
    // orders are covered only if this list starts in ascending enum order.
    std::array fillings{kMeatType1, kExtraCheese, kExtraSalad, kExtraType1};
    do {
        auto& burger = stage().add<BurgerAssemble>(context());
        EXPECT_FALSE(burger.insertProduct(fillings[0]));
        EXPECT_TRUE(burger.insertProduct(kBreadType1));
        for (const ProductType type : fillings) EXPECT_TRUE(burger.insertProduct(type));
        // With kBreadType1, kMeatType1 and kExtraType1 in place, these four are turned away, and
        // the burger drawn below is unchanged.
        for (const ProductType type : {kBreadType2, kMeatType2, kExtraType2, kFries}) {
            EXPECT_FALSE(burger.insertProduct(type));
        }
        burger.finishBurger(-8);
        EXPECT_THAT(drawnProducts(*this),
                    ElementsAre(kBreadType1, kMeatType1, kExtraCheese, kExtraSalad, kExtraType1, kBreadType1));
        // The two positions differ by the -8 given to finishBurger: the closing bread lies at -4 -
        // 8 = -12.
        EXPECT_EQ(burger.piece(kOrderItemExtraTop)->position(), (Vec2{0, -4}));
        EXPECT_EQ(burger.piece(kOrderItemBreads)->position(), (Vec2{0, -12}));
        // The next pass adds another burger to the same stage, so pieces left behind here would be
        // counted with the new ones.
        burger.removeBurger();
        EXPECT_THAT(drawnProducts(*this), IsEmpty());
    } while (std::ranges::next_permutation(fillings).found);

    // An image taken after the burgers must not carry a position or rotation from earlier use.
    const auto salad = takeProductImage(context().imageCache, kExtraSalad);
    EXPECT_EQ(salad->position(), Vec2{});
    EXPECT_EQ(salad->rotation, 0);
}

TEST(ProductGrid, TheTenthItemStartsASecondLevel) {
    const TrayLayout layout{
        .productInitialX = -10, .productInitialY = -12, .productOffsetX = 12, .productOffsetY = 14, .lineOffsetX = 1};
    EXPECT_EQ(getProductPositionForIndex(layout, 1), (Vec2{-10, -12}));
    // Third column of the third row: x is -10 + 2 * 12, plus 1 for each of the two rows passed,
    // and y is -12 + 2 * 14.
    EXPECT_EQ(getProductPositionForIndex(layout, 9), (Vec2{16, 16}));
    // The second level starts over from the first place, moved by -1 and -2.
    EXPECT_EQ(getProductPositionForIndex(layout, 10), (Vec2{-11, -14}));
}

TEST_F(Looks, EveryStyleOnSaleCanBeShownAndReplacesTheOneBefore) {
    auto& theme = stage().add<Theme>(context(), StyleRecord{}, engine::Bounds{0, 0, 480, 320});
    for (const DecorStyle style : selectableStyles(StyleSlot::kTopObject)) theme.setTopObject(style);
    for (const DecorStyle style : selectableStyles(StyleSlot::kBottomObject)) theme.setBottomObject(style);
    EXPECT_EQ(theme.numChildren(), 2u) << "both lists end with no object";

    // Adds a third child before floor and wall change, so the checks show that replacements keep
    // their depth: child 0 ends at y 113, where child 1 begins, and the object stays child 2.
    theme.setBottomObject({StyleSlot::kBottomObject, 1});
    for (const DecorStyle style : selectableStyles(StyleSlot::kFloor)) theme.setFloor(style);
    for (const DecorStyle style : selectableStyles(StyleSlot::kWall)) theme.setWall(style);
    ASSERT_EQ(theme.numChildren(), 3u);
    EXPECT_NEAR(theme.child(0).contentBounds().yMax, 113, 1e-6);
    EXPECT_NEAR(theme.child(1).contentBounds().yMin, 113, 1e-6);
    EXPECT_EQ(theme.child(2).contentBounds().pointAt({0.5, 1}), (Vec2{430, 160}));

    for (const StyleSlot tinted :
         {StyleSlot::kGlass, StyleSlot::kCounter, StyleSlot::kTray, StyleSlot::kBeveragesTray}) {
        const std::vector<DecorStyle> styles = selectableStyles(tinted);
        EXPECT_NE(tintOf(styles.front()), tintOf(styles.back()));
        EXPECT_THROW(tintOf({tinted, styles.back().number + 1}), engine::Error);
    }
}

TEST_F(Looks, AFeedbackLabelRunsItsScriptAtItsSpeed) {
    bool hasArrived = false;
    // Speed scales the time, so the move takes 5s * 0.1 = 500ms. The fade waits 400ms and runs
    // 200ms, which puts it halfway, at alpha 0.5, when the move ends.
    const LabelTiming timing{.time = 5s, .speed = 0.1, .onComplete = [&] { hasArrived = true; }};
    const wfkit::TextStyle plain;
    auto& label = stage().add<FeedbackLabel>(
        context(), FeedbackLabelParams{.shadows = {{plain, 1, 1}, {plain, 2, 2}},
                                       .label = "+5",
                                       .transitions = {LabelTransitionMove{30, 40, timing},
                                                       LabelTransitionAlpha{0, {.time = 200ms, .delay = 400ms}},
                                                       LabelTransitionScale{.xScale = 2, .timing = {.speed = 0.001}}},
                                       .x = 0,
                                       .y = 0});
    // Shadows are laid down last to first, and the text follows at x 0, so it lies on top.
    EXPECT_THAT((std::array{label.child(0).x, label.child(1).x, label.child(2).x}), ElementsAre(2, 1, 0));
    label.transition();
    advance(450ms);
    EXPECT_FALSE(hasArrived);
    advance(50ms);
    EXPECT_NEAR(label.alpha, 0.5, 0.1);
    EXPECT_NEAR(label.xScale, 1.5, 0.02);
    step();
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(label.position(), (Vec2{30, 40}));
    EXPECT_EQ(label.yScale, 1);
}

struct Phone {
    const char* name;
    int width, height;
    /// The number of every style.
    int decor;
};

class BusyCounter : public CounterTest, public testing::WithParamInterface<Phone> {
protected:
    BusyCounter() { device.deviceInfo.pixels = {double(GetParam().width), double(GetParam().height)}; }
    void picture(const std::string& what) { snapshot(std::string("counter-") + GetParam().name + "-" + what); }
};

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, BusyCounter,
                         testing::Values(Phone{"Classic", 960, 640, 1}, Phone{"Wide", 1136, 640, 3},
                                         Phone{"Tablet", 1024, 768, 4}),
                         [](const auto& test) { return test.param.name; });

TEST_P(BusyCounter, ANewShopMakesABurger) {
    open(newShop());
    cookUntil(kMeatStateDone);
    carry(tray(kBreadType1), pile());
    picture("new");
    carry(slot(), pile());
    EXPECT_EQ(onTray().size(), 2u);
}

TEST_P(BusyCounter, EverySourceOfAFullyUpgradedShopCanBeReached) {
    GameConfigurations day = upgradedShop();
    for (const StyleSlot decor : kStyleSlots) day.styleData.set({decor, GetParam().decor});
    // Starting these at one means that the loops below empty them, so the day goes on with some
    // sources run out.
    day.extrasParams.trays.back().initialAmount = 1;
    day.beveragesParams.trays.back().initialAmount = 1;
    day.beveragesParams.trays.front().initialAmount = 1;
    day.trayStackParams.traysInitialAmount[2] = 1;
    open(day);
    StockRecord expected = counter->stockLeft();
    // Walks the expected record itself, lowering each amount as one item is thrown away, so a
    // source that could not be reached shows up as a difference.
    for (auto& [type, amount] : expected.trays) carry(tray(type), trashCan()), --amount;
    for (auto& [number, amount] : expected.trayStacks) carry(pile(number), trashCan()), --amount;
    EXPECT_EQ(counter->stockLeft(), expected);

    cookUntil(kMeatStateDone, 3);
    for (const ProductType type : {kBreadType2, kExtraCheese, kExtraSalad, kExtraType1, kFries, kBeverageType2}) {
        carry(tray(type), pile());
    }
    carry(slot(3), pile());
    EXPECT_EQ(onTray().size(), 7u);
    cookUntil(kMeatStateBurnt, 3);
    cookUntil(kMeatStateDone, 2);
    showTab(Category::kBeverages);
    picture("sides");
    carry(tray(kMeatType4), slot(1));
    advance(1500ms);
    picture("meats");
    tap(pile(2).restPoint());
    advance(1s);
    // The touch stays down during the picture, so it shows goods in the hand. Letting go at
    // kNowhere sends them back, and letHandsReturn waits for that before the tab changes.
    touchDown(tray(kBreadType4).restPoint());
    touchMove(trashCan() - Vec2{15, 25});
    picture("breads");
    touchUp(kNowhere);
    letHandsReturn();
    showTab(Category::kExtras);
    touchDown(pile().restPoint());
    touchMove(context().screen.center() - Vec2{0, 40});
    picture("extras");
}

}  // namespace
}  // namespace game
