/*
 * Works an upgraded, open counter by touch: food goes from stock trays and grill slots to serving
 * trays, customers or the trash can. Each source is carried from its rest point, and the tests
 * then compare contents, stock, sounds and highlights. The first group covers which target takes
 * an item and how a refused one gets home; the second covers cooking, which must stand still while
 * a patty is in the hand or the day is paused. Both use the same fixture, and most moves wait for
 * the hand to return before the next one starts.
 */
#include "engine/core/Random.h"
#include "game/Counter/CounterTest.h"

namespace game {
namespace {

using testing::Pair;

class Dragging : public CounterTest {
protected:
    Dragging() { open(); }

    Diner& seat(Vec2 place) { return stage().add<Diner>(place); }
    double grillBrightness() {
        // Relies on the plate being the first child of the slots' parent. Another kind of object
        // there makes the cast throw std::bad_cast.
        auto& plate = slot().parent()->child(0);
        return dynamic_cast<engine::Image&>(plate).brightness;
    }
};

TEST_F(Dragging, AWholeMealIsBuiltInAnyOrderAndServed) {
    Diner& diner = seat({240, 125});
    const int trays = pile().currentAmount();
    // The patty has to be done before it is carried over, since a raw one is refused by the tray.
    cookUntil(kMeatStateDone);
    // Fries may go on before the bread. Extras may not, which is why they follow it below.
    carry(tray(kFries), pile());
    carry(tray(kBreadType3), pile());
    carry(slot(), pile());
    for (const ProductType type : {kExtraType2, kExtraCheese, kExtraSalad, kBeverageType3}) carry(tray(type), pile());
    carry(pile(), diner.position());

    // The items are a map, so they are listed in the order of OrderItem and not in the order in
    // which they were put on.
    EXPECT_THAT(diner.received,
                ElementsAre(ElementsAre(Pair(kOrderItemBreads, kBreadType3), Pair(kOrderItemMeats, kMeatType1),
                                        Pair(kOrderItemExtraCheese, kExtraCheese),
                                        Pair(kOrderItemExtraSalad, kExtraSalad), Pair(kOrderItemExtraTop, kExtraType2),
                                        Pair(kOrderFries, kFries), Pair(kOrderItemBeverage, kBeverageType3))));
    EXPECT_EQ(diner.meatState, kMeatStateDone);
    // Serving uses up one tray, and the next in the pile lies there empty.
    EXPECT_EQ(pile().currentAmount(), trays - 1);
    EXPECT_THAT(onTray(), IsEmpty());
    EXPECT_EQ(timesPlayed(kSFXChooseBread), 2) << "the bread, and the patty off the grill";
    // Three extras are cheese, salad and kExtraType2; the two sides are the fries and the drink.
    EXPECT_EQ(timesPlayed(kSFXChooseExtra), 3);
    EXPECT_EQ(timesPlayed(kSFXChooseSide), 2);
    EXPECT_EQ(timesPlayed(kSFXItemBack), 0);
    EXPECT_NE(context().imageCache.getFromCache({kBreadType3, ProductLook::kBottom}), nullptr);
    // This patty was never burnt, so the look must have been cached ahead of its use.
    EXPECT_NE(context().imageCache.getFromCache({kMeatType1, ProductLook::kBurnt}), nullptr);
    EXPECT_NE(context().imageCache.getFromCache({kFries}), nullptr);
}

TEST_F(Dragging, TheItemIsUnderTheFingerInEveryFrameAndAFlickLandsWhereItWasLetGo) {
    Stock& breads = tray(kBreadType1);
    // Takes hold well off the middle of the tray, to show that the item jumps to the finger and
    // does not keep this offset.
    const Vec2 corner = breads.restPoint() + Vec2{-27, 24};
    touchDown(corner);
    EXPECT_LT((breads.carriedItem()->localToContent() - corner).length(), 0.01);
    for (const Vec2 point : {Vec2{470, 10}, Vec2{5, 300}}) {
        touchMove(point);
        EXPECT_LT((breads.carriedItem()->localToContent() - point).length(), 0.01);
    }
    touchUp(pile(2).restPoint());
    EXPECT_THAT(onTray(2), ElementsAre(Pair(kOrderItemBreads, kBreadType1)));

    engine::Input& input = runtime().input();
    // Both touches are posted before a single step, so the finger is down and up again with no
    // frame between, and the bread must still land on the pile.
    input.postTouch(engine::TouchPhase::kBegan, 1, counter->trayOf(kBreadType2)->restPoint());
    input.postTouch(engine::TouchPhase::kEnded, 1, pile(1).restPoint());
    step();
    EXPECT_THAT(onTray(1), ElementsAre(Pair(kOrderItemBreads, kBreadType2)));
}

TEST_F(Dragging, WhatIsRefusedGoesBackToItsSource) {
    // Sets up the refusals below: pile 2 has fries and a bread, slot 1 has a raw patty, and pile 1
    // stays without bread.
    carry(tray(kFries), pile(2));
    carry(tray(kBreadType1), pile(2));
    carry(tray(kMeatType1), slot(1));
    const struct {
        const char* what;
        ProductType type;
        Vec2 target;
    } cases[] = {
        {"an extra before the bread", kExtraCheese, pile(1).restPoint()},
        {"a second bread", kBreadType2, pile(2).restPoint()},
        {"second fries", kFries, pile(2).restPoint()},
        {"a patty that was never cooked", kMeatType2, pile(2).restPoint()},
        {"a second patty on a slot, though the next is free", kMeatType2, slot(1).restPoint() + Vec2{20, 0}},
        {"a bread on the grill", kBreadType1, slot(2).restPoint()},
        {"a drink on the grill", kBeverageType1, slot(2).restPoint()},
        {"a drink straight to a customer", kBeverageType1, seat({240, 125}).position()},
    };
    for (const auto& [what, type, target] : cases) {
        SCOPED_TRACE(what);
        // Stock and sounds are noted anew for each case, so each is judged by its own change:
        // nothing used up, one return sound, and the tray ready again after the wait in carry.
        const StockRecord before = counter->stockLeft();
        const int backSounds = timesPlayed(kSFXItemBack);
        carry(tray(type), target);
        EXPECT_EQ(counter->stockLeft(), before);
        EXPECT_EQ(timesPlayed(kSFXItemBack), backSounds + 1);
        EXPECT_TRUE(counter->trayOf(type)->isReady());
    }
    // Neither the bread and drink aimed here nor the patty refused by slot 1 may have ended up in
    // this free slot.
    EXPECT_EQ(slot(2).meat(), nullptr);
}

TEST_F(Dragging, ATapIsSilentAndDropsNothing) {
    // Moves a source by the given distance and returns how often the sound was played for it. The
    // pairs below enclose the limits between tap and drag: from 9 to 11 for a stock tray, from 4
    // to 6 for a pile.
    const auto nudge = [&](const DragSource& source, double distance, const wfkit::SoundInfo& sound) {
        const int before = timesPlayed(sound);
        carry(source, source.restPoint() - Vec2{0, distance});
        return timesPlayed(sound) - before;
    };
    EXPECT_EQ(nudge(tray(kBreadType1), 11, kSFXItemBack), 1);
    EXPECT_EQ(nudge(tray(kBreadType1), 9, kSFXItemBack), 0);
    EXPECT_EQ(nudge(pile(), 6, kSFXDeliverFoodTray), 1);
    EXPECT_EQ(nudge(pile(), 4, kSFXDeliverFoodTray), 0);

    carry(tray(kMeatType1), slot(3));
    tap(slot(3).restPoint() + Vec2{29, 0});
    letHandsReturn();
    EXPECT_NE(slot(3).meat(), nullptr) << "the slot's edge is within a hand's reach of the can";
}

TEST_F(Dragging, OnlyTheNearestTargetThatWouldTakeTheItemIsLit) {
    const auto lit = [&](int number) { return pile(number).getTopTray()->image().brightness; };
    // Halfway between two empty trays, either of which would take the bread, a shift of 5 is
    // enough to change which is nearer.
    const Vec2 between = (pile(1).restPoint() + pile(2).restPoint()) / 2;
    touchDown(tray(kBreadType1).restPoint());
    touchMove(between - Vec2{5, 0});
    EXPECT_THAT((std::array{lit(1), lit(2)}), ElementsAre(0.4, 0));
    touchMove(between + Vec2{5, 0});
    EXPECT_THAT((std::array{lit(1), lit(2)}), ElementsAre(0, 0.4));
    // A cancelled touch is not a drop: the light goes out and pile 2 stays empty, though it was
    // lit.
    touchCancel(between);
    letHandsReturn();
    EXPECT_THAT((std::array{lit(1), lit(2)}), ElementsAre(0, 0));
    EXPECT_THAT(onTray(2), IsEmpty());

    touchDown(tray(kMeatType1).restPoint());
    touchMove(pile().restPoint());
    // A raw patty over a tray lights neither the tray, which would refuse it, nor the grill.
    EXPECT_EQ(lit(1) + grillBrightness(), 0);
    for (const int number : {1, 2}) {
        touchMove(slot(number).restPoint() + Vec2{5, 0});
        // The slots share one plate, so it lights in the same way for either of them.
        EXPECT_EQ(grillBrightness(), 0.2);
    }
    touchUp(slot(2).restPoint());
    EXPECT_EQ(grillBrightness(), 0);
}

TEST_F(Dragging, ATrayGoesToTheCustomerNearestTheFingerOrElseComesBackOpen) {
    Diner& left = seat({150, 125});
    Diner& right = seat({270, 125});
    left.isWaiting = false;
    carry(tray(kBreadType1), pile());
    // Kept to show later that the very same tray comes back, not a new one from the pile.
    const ServingTray& served = *pile().getTopTray();

    touchDown(pile().restPoint());
    EXPECT_TRUE(served.burger().isClosed());
    // 55 from the left diner and 65 from the right. The nearer one is not waiting, and the tray
    // must go home rather than on to the other.
    touchUp({205, 125});
    letHandsReturn();
    EXPECT_EQ(pile().getTopTray(), &served);
    EXPECT_FALSE(served.burger().isClosed());

    touchDown(pile().restPoint());
    touchCancel(pile().restPoint());
    letHandsReturn();
    EXPECT_FALSE(served.burger().isClosed());

    // Ten further on, the right diner is the nearer one at 55 against 65, so it is served.
    carry(pile(), Vec2{215, 125});
    EXPECT_THAT(left.received, IsEmpty());
    EXPECT_EQ(right.received.size(), 1u);
}

TEST_F(Dragging, TheCanTakesFromEverySourceAndWinsOverATarget) {
    // Starts from the untouched stock and is lowered by hand further down, for what was thrown
    // away and nothing else.
    StockRecord expected = counter->stockLeft();
    touchDown(tray(kBreadType1).restPoint());
    touchMove(trashCan());
    EXPECT_TRUE(counter->trashCan().isOpen());
    touchMove(kNowhere);
    EXPECT_FALSE(counter->trashCan().isOpen());
    touchUp(kNowhere);
    letHandsReturn();
    EXPECT_EQ(counter->stockLeft(), expected);

    // Within reach of both slot 3 and the can. The slot is free and would take the patty, so an
    // empty slot afterwards proves that the can came first.
    carry(tray(kMeatType2), slot(3).restPoint() + Vec2{25, 0});
    EXPECT_EQ(slot(3).meat(), nullptr);
    carry(tray(kFries), trashCan());
    cookUntil(kMeatStateBurnt);
    carry(slot(), trashCan());
    carry(tray(kBreadType1), pile());
    carry(pile(), trashCan());

    // The bread is lost along with the tray it lay on. That makes four items and one tray gone in
    // four throws.
    for (const ProductType type : {kMeatType2, kFries, kMeatType1, kBreadType1}) --expected.trays[type];
    --expected.trayStacks[1];
    EXPECT_EQ(counter->stockLeft(), expected);
    EXPECT_EQ(timesPlayed(kSFXThrowTrashCan), 4);
    EXPECT_FALSE(counter->isGrilling());
    EXPECT_THAT(onTray(), IsEmpty());
    EXPECT_FALSE(counter->trashCan().isOpen());
}

TEST_F(Dragging, AHiddenTabGivesNothingAndTakesBackWhatWasInTheHand) {
    const StockRecord before = counter->stockLeft();
    touchDown(tray(kBreadType1).restPoint());
    touchMove(pile().restPoint());
    // The tab goes away while the bread is over a pile that would take it. The release that
    // follows must drop nothing.
    counter->hideAllFoodTrays();
    touchUp(pile().restPoint());
    letHandsReturn();
    // Uses trayOf because tray() would show the tab again and the drag would succeed.
    carry(*counter->trayOf(kBreadType1), pile());
    EXPECT_EQ(counter->stockLeft(), before);

    carry(tray(kBreadType1), pile());
    EXPECT_EQ(onTray().size(), 1u);
}

TEST_F(Dragging, AfterFranticPlayEveryHandIsHomeEmptyAndReadyIfItHasAnything) {
    seat({240, 125});
    // A fixed seed repeats the same moves in each run, so a failure can be reproduced.
    engine::Random random(7);
    const auto oneIn = [&](int count) { return random.integer(1, count) == 1; };
    const std::vector<DragSource*> sources = findAll<DragSource>();
    const auto nearASource = [&] {
        // Up to 30 off in each direction, so that some touches miss or catch a neighbour.
        return random.pick(sources)->restPoint() + Vec2{random.real(-30, 30), random.real(-30, 30)};
    };
    for (int move = 0; move < 1500; ++move) {
        const Vec2 ends[] = {nearASource(), pile().restPoint(), slot().restPoint(), trashCan(), {240, 125}};
        const Vec2 end = random.pick(ends);
        // No wait between moves: the next touch may come while items are still on their way back.
        // Tab changes and pauses fall between the move and the release, when something may be in
        // the hand.
        touchDown(nearASource());
        touchMove(end);
        if (oneIn(8)) showTab(random.pick(kCategories));
        if (oneIn(20)) pauseDay(), step(3), resumeDay();
        oneIn(10) ? touchCancel(end) : touchUp(end);
    }
    // Guards the test itself: with few throws the random play would have done too little to prove
    // anything.
    EXPECT_GT(timesPlayed(kSFXThrowTrashCan), 50);
    advance(20s);

    // Shows the tabs without hiding any, so that all are open together and no source is unready
    // just because its tab is hidden.
    for (const Category category : kCategories) counter->showProductTrays(category);
    for (const DragSource* source : sources) {
        const auto* stock = dynamic_cast<const Stock*>(source);
        // A source is either a Stock or a GrillSlot; another kind would throw std::bad_cast here
        // and need a rule of its own.
        const bool hasAny =
            stock ? stock->currentAmount() > 0 : dynamic_cast<const GrillSlot&>(*source).meat() != nullptr;
        EXPECT_EQ(source->carriedItem(), nullptr);
        EXPECT_EQ(source->isReady(), hasAny);
        EXPECT_LT((source->itemLatchable().localToContent() - source->restPoint()).length(), 0.01);
        EXPECT_TRUE(!stock || stock->state() == (hasAny ? StockState::kStocked : StockState::kEmpty));
    }
}

using Grilling = Dragging;

TEST_F(Grilling, APattyCooksAndBurnsOnTimeWithItsLampAndSounds) {
    // drag and not carry, whose added half second would make laidAt too late.
    drag(tray(kMeatType1).restPoint(), slot().restPoint());
    const engine::Millis laidAt = runtime().now();
    // Times count from the laying: done after 3000 ms, and burnt after another 3000 ms of grace
    // plus kMeatBurnTime.
    const struct {
        MeatState state;
        engine::Millis after;
        wfkit::SoundInfo sound;
    } stages[] = {
        {kMeatStateRaw, 0ms, kSFXBurgerFry},
        {kMeatStateDone, kCookTime, kSFXBurgerReadyAlarm},
        {kMeatStateBurnt, kCookTime + 3000ms + GameConstants::of(context()).kMeatBurnTime, kSFXBurgerBurningAlarm}};
    for (const auto& [state, after, sound] : stages) {
        cookUntil(state);
        // The state is noticed only between steps, hence the tolerance of two steps.
        EXPECT_NEAR((runtime().now() - laidAt).count(), after.count(), 2 * engine::kStep.count());
        EXPECT_EQ(slot().indicator().imageState(), state);
        EXPECT_EQ(timesPlayed(sound), 1);
        // One emitter runs in each stage, so the one of the stage before must have stopped.
        EXPECT_EQ(std::ranges::count_if(findAll<engine::Emitter>(), &engine::Emitter::isEmitting), 1);
    }
    carry(tray(kBreadType1), pile());
    carry(slot(), pile());
    EXPECT_EQ(pile().getTopTray()->meatState(), kMeatStateBurnt);
    EXPECT_EQ(slot().indicator().imageState(), kMeatStateNone);
    EXPECT_EQ(std::ranges::count_if(findAll<engine::Emitter>(), &engine::Emitter::isEmitting), 0);
}

TEST_F(Grilling, ALiftedPattyKeepsItsProgressAndTheDayIsToldOfTheSilence) {
    std::vector<bool> sizzling;
    const auto listener = context().notifications.registerListener(kUpdateGrillSoundNotification,
                                                                   [&] { sizzling.push_back(counter->isGrilling()); });
    // With a bread on the tray, being raw is the only reason left for refusing the patty.
    carry(tray(kBreadType1), pile());
    drag(tray(kMeatType1).restPoint(), slot().restPoint());
    // Leaves one second of cooking. The ten seconds in the hand must not count towards it.
    advance(kCookTime - 1s);
    touchDown(slot().restPoint());
    advance(10s);
    touchUp(pile().restPoint());
    ASSERT_TRUE(advanceUntil([&] { return slot().meat() != nullptr; }, 1s)) << "raw, it is refused";

    // Of the second still needed, 950 ms leave the patty raw and 1050 ms see it done.
    advance(950ms);
    EXPECT_EQ(slot().meat()->state(), kMeatStateRaw);
    advance(100ms);
    EXPECT_EQ(slot().meat()->state(), kMeatStateDone);

    // Lifted with a second of its grace left, it darkens from there once it is back, and not while it is away.
    advance(2s);
    touchDown(slot().restPoint());
    advance(5s);
    touchUp(kNowhere);
    ASSERT_TRUE(advanceUntil([&] { return slot().meat() != nullptr; }, 1s));
    EXPECT_EQ(slot().indicator().imageState(), kMeatStateDone);
    const engine::Millis burnTime = GameConstants::of(context()).kMeatBurnTime;
    // Burning is due 1000 ms after burnTime, the grace that was left. The checks fall at 850 and
    // 1050 ms.
    advance(burnTime + 850ms);
    EXPECT_EQ(slot().meat()->state(), kMeatStateDone);
    advance(200ms);
    EXPECT_EQ(slot().meat()->state(), kMeatStateBurnt);
    // Laid, lifted, back, lifted, back: one entry for each change between sound and silence.
    EXPECT_THAT(sizzling, ElementsAre(true, false, true, false, true));
}

TEST_F(Grilling, APattyOnItsWayBackKeepsItsSlot) {
    carry(tray(kMeatType1), slot());
    touchDown(slot().restPoint());
    // Let go 12 off the middle, so the patty is still on its way back when the second one is
    // dropped 15 to the side. The slot counts as taken although nothing lies on it yet.
    touchUp(slot().restPoint() + Vec2{0, 12});
    touchDown(counter->trayOf(kMeatType2)->restPoint());
    touchUp(slot().restPoint() - Vec2{15, 0});
    letHandsReturn();
    EXPECT_EQ(slot().meat()->type(), kMeatType1);
    // The refused patty has gone back, so its tray is full again.
    EXPECT_EQ(counter->trayOf(kMeatType2)->currentAmount(), counter->trayOf(kMeatType2)->totalAmount());
}

TEST_F(Grilling, NothingCooksOrDropsDuringAPause) {
    carry(tray(kBreadType1), pile());
    cookUntil(kMeatStateDone, 3);
    // The reference follows the patty from the grill to the tray, where it must stay done while
    // the others burn.
    const Meat& served = *slot(3).meat();
    carry(slot(3), pile());
    carry(tray(kMeatType1), slot(1));
    carry(tray(kMeatType1), slot(2));
    const Meat& held = *slot(2).meat();

    touchDown(slot(2).restPoint());
    touchMove(trashCan());
    pauseDay();
    // Letting go over the can during a pause must not throw the patty away; it goes back to slot
    // 2.
    touchUp(trashCan());
    advance(30s);
    EXPECT_EQ(slot(1).meat()->state(), kMeatStateRaw);
    EXPECT_EQ(held.state(), kMeatStateRaw);

    resumeDay();
    // Long enough for both patties on the grill to pass through done and burn, the returned one
    // included.
    advance(30s);
    EXPECT_EQ(slot(1).meat()->state(), kMeatStateBurnt);
    EXPECT_EQ(slot(2).meat(), &held);
    EXPECT_EQ(held.state(), kMeatStateBurnt);
    EXPECT_EQ(served.state(), kMeatStateDone);
    EXPECT_FALSE(counter->trashCan().isOpen());
}

TEST_F(Grilling, AStoppedDayLeavesNothingRunning) {
    carry(tray(kMeatType1), slot(1));
    // Leaves an item still on its way back when the day stops, so there is a movement for the stop
    // to end.
    drag(counter->trayOf(kMeatType2)->restPoint(), kNowhere);
    context().notifications.notify(kStopObjects);
    EXPECT_EQ(runtime().tweens().activeCount(), 0u);
    EXPECT_EQ(context().notifications.listenerCount(kPauseObjects.name), 0u);
    advance(30s);
    // Half a minute would have burnt a patty whose cooking still ran.
    EXPECT_EQ(slot(1).meat()->state(), kMeatStateRaw);

    counter->removeSelf();
    // The bodies are counted after a step, once the removal of the counter has taken effect.
    step();
    EXPECT_EQ(runtime().physics().bodyCount(), 0u);
}

}  // namespace
}  // namespace game
