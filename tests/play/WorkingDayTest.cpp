/*
 * Plays working days on a simulated device and checks serving, restocking, the line, the clock,
 * boosts, pauses and what is recorded of a day. The suites are all the same `DayTest` fixture
 * under different names. Settings, levels, boosts and leftover stock are arranged before the shop
 * opens, because the day takes them up as it starts. After that the tests act through `player` or
 * raw touches, let time pass with `advance` and `waitUntil`, and read the live objects, the sounds
 * played and, after the evening, `results`.
 */
#include "engine/audio/Audio.h"
#include "engine/motion/Timers.h"
#include "game/Screens/Popups/PopupPause.h"
#include "play/DayTest.h"
#include "support/engine/FakeTagContainer.h"
#include "support/engine/RecordingTracker.h"
#include "wfkit/Storage/WFSettings.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Serving = DayTest;

TEST_F(Serving, RightOrderIsPaidAndTheCustomerLeaves) {
    // The handle turns false once the customer is gone, which the end of this test waits for. A
    // plain reference could not tell.
    const engine::Handle<const Customer> customer = firstCustomer();
    const int before = coins();
    const int trays = pile().currentAmount();
    // The price is noted now, since the customer and the order do not outlast the test.
    const int price = customer->order()->orderPrice();

    prepare(customer->order()->items());
    player.serve(pile(), *customer);
    EXPECT_EQ(customer->avatar().mood(), Mood::kMoodHappy);
    EXPECT_EQ(pile().currentAmount(), trays - 1);
    waitUntil([&] { return coins() != before; });
    step();
    EXPECT_EQ(coins(), before + price);
    EXPECT_THAT(shownTexts(), Contains("+" + std::to_string(price)));
    // Nothing was restocked, so income and profit are both the price, and one right order out of
    // one makes 100 percent.
    EXPECT_EQ(day().takings().statistics(), (DayStatistics{price, price, 100}));
    EXPECT_EQ(timesPlayed(kSFXCorrect), 1);
    EXPECT_EQ(timesPlayed(kSFXCash), 1);

    waitUntil([&] { return !customer; });
    EXPECT_THAT(shownTexts(), Contains(std::to_string(before + price)));
    EXPECT_THAT(line(), testing::Not(IsEmpty())) << "the shop is never left empty";
}

TEST_F(Serving, WrongOrdersPayNothingAndLowerTheSatisfaction) {
    const int before = coins();
    const Customer& first = firstCustomer();
    // Bread alone is wrong for this customer, whose order has more to it.
    prepare({{OrderItem::kOrderItemBreads, kBreadType1}});
    player.serve(pile(), first);
    EXPECT_EQ(first.state(), kCustomerStateGetWrongOrder);
    EXPECT_EQ(first.avatar().mood(), Mood::kMoodAngry);

    const Customer& second = nextCustomer();
    // All the items are right this time, and only the burnt meat spoils the order.
    prepare(second.order()->items(), kMeatStateBurnt);
    player.serve(pile(), second);
    EXPECT_EQ(second.state(), kCustomerStateGetWrongOrder);
    EXPECT_EQ(timesPlayed(kSFXAlarmWrongOrder), 2);
    advance(1s);
    EXPECT_EQ(coins(), before);

    player.playUntil([&] { return coins() > before; });
    // Two wrong orders and one paid make one in three, 33 percent after rounding down.
    EXPECT_EQ(day().takings().statistics().satisfactionRate, 33);
}

TEST_F(Serving, TrashCanTakesABurntPattyAndAWholeTray) {
    const Customer& customer = firstCustomer();
    const ProductType meat = customer.order()->items().at(OrderItem::kOrderItemMeats);
    const int patties = trayOf(meat).currentAmount();
    const int trays = pile().currentAmount();
    player.take(meat, slot());
    waitUntil([&] { return slot().meat()->state() == kMeatStateBurnt; });
    snapshot("day-burnt");
    // The player picks this move unaided: with a burnt patty on the grill, it goes to the trash
    // can.
    player.act();
    EXPECT_EQ(slot().meat(), nullptr);

    prepare(customer.order()->items());
    player.throwAway(pile());
    EXPECT_EQ(timesPlayed(kSFXThrowTrashCan), 2);
    EXPECT_THAT(pile().getTopTray()->items(), IsEmpty());
    // Only the filled tray uses up a tray; the burnt patty came straight from the grill.
    EXPECT_EQ(pile().currentAmount(), trays - 1);
    // Two patties are gone, the burnt one and the one on the tray thrown away.
    EXPECT_EQ(trayOf(meat).currentAmount(), patties - 2);
    EXPECT_TRUE(customer.waitingOrder());
}

TEST_F(Serving, FlickWithinOneStepLandsWhereItIsLetGo) {
    const Customer& customer = firstCustomer();
    prepare(customer.order()->items());
    // The touches are posted straight to the input with no step in between, so the tray is not
    // seen on its way and must land by the place of release alone.
    runtime().input().postTouch(engine::TouchPhase::kBegan, 1, pile().restPoint());
    runtime().input().postTouch(engine::TouchPhase::kMoved, 1, customer.localToContent());
    touchUp(customer.localToContent());
    EXPECT_EQ(customer.state(), kCustomerStateGetRightOrder);
}

TEST_F(Serving, RestockOnDebtIsChargedWhenItEndsAndAlertsUntilThen) {
    leaveStock({.trays = {{kBreadType1, 0}, {kMeatType1, 0}}});
    firstCustomer();
    const Stock& breads = trayOf(kBreadType1);
    // The balance from which paying the price ends exactly at the debt limit. With a price of 20
    // and a limit of 100 it is -80, and paying leads to -100.
    const int lowestBalance = breads.restockPrice() - GameConstants::of(context()).kMaxDebt;
    EXPECT_TRUE(hud().tab(Category::kBreads).alert.isVisible);
    EXPECT_FALSE(hud().tab(Category::kExtras).alert.isVisible);

    // One coin less would overstep the limit, so the restock must not even begin.
    context().credits.setCredits(kCreditCoins, lowestBalance - 1);
    player.restock(breads);
    EXPECT_EQ(breads.state(), StockState::kEmpty);
    snapshot("day-empty");

    context().credits.setCredits(kCreditCoins, lowestBalance);
    player.restock(breads);
    EXPECT_EQ(breads.state(), StockState::kRestock);
    // Starting the restock costs nothing yet; the price is taken when the goods arrive.
    EXPECT_EQ(coins(), lowestBalance);

    waitUntil([&] { return breads.state() == StockState::kStocked; });
    advance(200ms);
    snapshot("day-restocked");
    EXPECT_EQ(coins(), lowestBalance - breads.restockPrice());
    EXPECT_EQ(day().takings().statistics().profit, -breads.restockPrice());
    EXPECT_THAT(shownTexts(), Contains(std::to_string(-breads.restockPrice())));
    EXPECT_FALSE(hud().tab(Category::kBreads).alert.isVisible);
    // The meat was not restocked, so its alert has to outlast that of the breads.
    EXPECT_TRUE(hud().tab(Category::kMeats).alert.isVisible);
}

TEST_F(Serving, AnAlertStaysInSightWhenTheTabAboveItIsSelected) {
    leaveStock({.trays = {{kExtraType1, 0}}});
    firstCustomer();
    const engine::DisplayObject& alert = hud().tab(Category::kExtras).alert;
    ASSERT_TRUE(alert.isVisible);
    // Its upper left, beside the white mark in its middle.
    const engine::Vec2 red = alert.localToContent({-alert.width() / 4, -alert.height() / 4});

    // The selected tab grows over the top of the one below it, where that one's alert sits.
    player.selectTab(Category::kBreads);
    advance(100ms);
    snapshot("day-alert-over-tab");
    // Only the drawn picture tells which of the two lies on top, since the alert counts as visible
    // even when covered.
    const engine::Color shown = draw().at(red);
    // Red and yellow are both strong in red, so it is the low green that tells them apart.
    EXPECT_GT(shown.r, 0.6);
    EXPECT_LT(shown.g, 0.5) << "the alert's red, not the selected tab's yellow";
}

TEST_F(Serving, AbsurdRemoteNumbersNeitherForbidRestockingNorMakeCustomersCharge) {
    settingsJson = R"({"tags": {"googleId": "container"}})";
    auto& numbers = device.plugins().install(std::make_shared<support::FakeTagContainer>()).numbers;
    // Far more than an `int` can hold, so the number has to be limited and must not turn into a
    // small or negative debt.
    numbers["kMaxDebt"] = 1e30;
    numbers["kCustomerTypeSpecialBonusCoins"] = -50;
    const GameConstants& tuned = GameConstants::of(context());
    EXPECT_GE(tuned.kMaxDebt, 1'000'000);
    // A negative bonus would take coins from the player, so it is raised to zero.
    EXPECT_EQ(tuned.kCustomerTypeSpecialBonusCoins, 0);
}

TEST_F(Serving, GrillSizzlesWhileAnyPattyLiesOnIt) {
    const auto soundsPlaying = [this] {
        advance(4s);  // Until all that is no loop has died away, and before the next customer's footsteps.
        int count = 0;
        for (int channel = 1; channel <= engine::Audio::kChannels; ++channel) {
            // Channels are numbered from 1, and each one playing adds one to the count.
            count += runtime().audio().isPlaying(channel);
        }
        return count;
    };
    // A second slot is needed, so that one patty can go while another still lies on the grill.
    raise(kUpgradableGrillSize);
    equip(Boost::kSocialMedia);
    openShop();
    advance(10s);
    // Sounds that play in any case are counted first, and the sizzling is measured against them.
    const int quiet = soundsPlaying();
    for (const GrillSlot* each : player.counter().grillSlots()) player.take(kMeatType1, *each);
    player.throwAway(slot());
    advance(10s);
    // One patty is left of two, and the grill adds a single sound to the quiet shop.
    EXPECT_EQ(soundsPlaying(), quiet + 1);
    // Two patties were laid on, yet the sound was started once: the grill shares one sizzle among
    // its slots.
    EXPECT_EQ(timesPlayed(kSFXBurgerOnGrill), 1);
    player.throwAway(*player.counter().grillSlots().back());
    EXPECT_EQ(soundsPlaying(), quiet);
}

using Line = DayTest;

TEST_F(Line, OnlyAsManyOrderAsTheGrillHasSlots) {
    for (const std::size_t slots : {1U, 2U, 3U}) {
        // The boost is used up as a day starts, so each pass needs a new one to fill the line.
        equip(Boost::kSocialMedia);
        openShop();
        advance(12s);
        ASSERT_EQ(line().size(), 3U);
        EXPECT_EQ(player.waitingCustomers().size(), slots);
        EXPECT_EQ(line()[0]->position(), (engine::Vec2{115, 125}));
        EXPECT_EQ(line()[2]->position(), (engine::Vec2{415, 125}));
        // The next pass opens a shop with one more slot.
        raise(kUpgradableGrillSize);
    }
}

TEST_F(Line, NeglectedCustomerGivesUpAndTheNextMovesUpToOrder) {
    const engine::Handle<const Customer> first = firstCustomer();
    const engine::Millis patience = first->timing().orderWaitingTime;
    // The mood turns after three quarters of the patience. With 20 seconds, the checks fall at
    // 14.9 and 15.1 seconds, and the customer has given up at 20.1.
    advance(0.75 * patience - 100ms);
    EXPECT_EQ(first->avatar().mood(), Mood::kMoodNormal);
    advance(200ms);
    EXPECT_EQ(first->avatar().mood(), Mood::kMoodImpatient);
    advance(0.25 * patience);
    EXPECT_EQ(first->state(), kCustomerStateGiveUp);
    snapshot("day-gives-up");

    ASSERT_EQ(line().size(), 3U);
    // Noted before the line moves, to show that the same customer, not a new arrival, is the next
    // to order.
    const Customer* second = line()[1];
    EXPECT_EQ(&nextCustomer(), second);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->x, 115);
}

TEST_F(Line, CustomersWhoHaveLeftLeaveNothingBehind) {
    // Counts timers, tweens, bodies and listeners, always in the same situation: a single customer
    // whose order is made, and time for movements to end. Otherwise the two counts could not be
    // compared.
    const auto census = [this] {
        waitUntil([this] { return line().size() == 1 && line()[0]->order(); });
        advance(1500ms);
        return std::array{runtime().timers().activeCount(), runtime().tweens().activeCount(),
                          runtime().physics().bodyCount(), context().notifications.listenerCount()};
    };
    firstCustomer();
    const auto before = census();
    const engine::Handle<const Customer> first = line()[0];
    // The tray is served as it lies, without being prepared; all that matters is that this
    // customer leaves.
    player.serve(pile(), *first);
    waitUntil([&] { return !first; });
    EXPECT_EQ(census(), before);
}

using Clock = DayTest;

TEST_F(Clock, RunsInHalfHoursToClosingTimeAndTheDayEndsWithItsLastCustomer) {
    // Levels start at 1, so one less than the maximum is what remains to be raised, which gives
    // the longest day.
    raise(kUpgradableDayTime, context().upgradables[kUpgradableDayTime].getMaxLevel() - 1);
    openShop();
    const DayClockParams clock = day().configuration().chronometerParams;
    std::vector<std::string> readings{hud().clock().reading()};
    for (double time = clock.initialTime; time < clock.maxTime; time += kSecsForHalfHour) {
        // Checked before each half hour passes, so the closing sound may not come ahead of the
        // last one.
        EXPECT_EQ(timesPlayed(kSFXTimeUp), 0);
        advance(5s);
        readings.push_back(hud().clock().reading());
    }
    // The first reading is the opening hour and each hour has two. Opening at 10, noon is at index
    // 2 * (12 - 10) = 4.
    const auto noon = readings.begin() + 2 * (12 - clock.initialHour);
    EXPECT_THAT(std::vector(noon - 1, noon + 3), ElementsAre("11:30 AM", "12:00 PM", "12:30 PM", "1:00 PM"));
    snapshot("day-closing");

    ASSERT_THAT(line(), testing::Not(IsEmpty()));
    for (std::size_t length = line().size(); length > 0; length = line().size()) {
        step();
        // After closing nobody joins, so the line may only get shorter, and the day goes on while
        // anyone was still in it before the step.
        ASSERT_LE(line().size(), length);
        ASSERT_TRUE(player.isAtWork());
    }
    // The day does not end with the last customer but on a clock tick after that, so up to a
    // second is allowed, and a step.
    advance(1s + engine::kStep);
    EXPECT_FALSE(player.isAtWork());
    EXPECT_EQ(timesPlayed(kSFXTimeUp), 1);
    waitForTheEvening();
    // Nobody was served all day.
    EXPECT_EQ(results->totalSatisfaction, 0);
}

TEST_F(Clock, PauseAfterClosingHoldsTheEveningBackUntilTheDayResumes) {
    int ticks = 0;
    // The returned registration is kept in a variable for the whole test, so that the ticks go on
    // being counted.
    const auto tick = context().notifications.registerListener(kUpdateTimeNotification, [&](double) { ++ticks; });
    openShop();
    waitUntil([this] { return !day().line().isOpen() && line().empty(); });
    const int before = ticks;
    // The first tick that finds the shop empty closes the day; the evening follows shortly after.
    waitUntil([&] { return ticks > before; });
    // The pause falls between the closing of the day and the change to the evening, which has to
    // wait for the player's return.
    player.pause();
    advance(5s);
    EXPECT_EQ(runtime().scenes().currentPath(), gameScreenFile);
    EXPECT_EQ(findAll<PopupPause>().size(), 1U);
    EXPECT_FALSE(results);

    player.resumeDay();
    // One second is enough after the pause: the evening was only held back, and the day is not run
    // again.
    EXPECT_TRUE(advanceUntil([this] { return runtime().scenes().currentPath() == tabScreenFile; }, 1s));
    ASSERT_TRUE(results);
    EXPECT_EQ(results->day, 1);
}

using Boosts = DayTest;

TEST_F(Boosts, AreReportedAndUsedUpAsTheDayStarts) {
    auto& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    equip(Boost::kHappyTime);
    equip(Boost::kDoubleProfits);
    openShop();
    // All the boosts are checked, so the two in use must be spent already, before any customer is
    // served.
    for (const BoostInfo& boost : kBoosts) EXPECT_EQ(balance(boost.credit), 0) << boost.key;
    // Other reports may come as well, so only these three are required.
    EXPECT_THAT(tracker.take(), IsSupersetOf({"screen|GameDay1", "event|Game Start|Boosters|kHappyTimeBoost|-",
                                              "event|Game Start|Boosters|DoubleProfitsBoost|-"}));
}

TEST_F(Boosts, MegaRestockFillsWhatRanOutYesterday) {
    leaveStock({.trays = {{kBreadType1, 0}}, .trayStacks = {{1, 0}}});
    equip(Boost::kMegaRestock);
    firstCustomer();
    EXPECT_FALSE(hud().tab(Category::kBreads).alert.isVisible);
    player.playUntil([this] { return day().takings().satisfiedCustomer() == 1; });
    // The player got as far as a paid order without a single restock, so the boost had filled the
    // empty bread and trays.
    EXPECT_EQ(timesPlayed(kSFXRestockStart), 0);
}

TEST_F(Boosts, HappyTimeMakesCustomersWaitHalfAsLongAgain) {
    equip(Boost::kHappyTime);
    const Customer& customer = firstCustomer();
    // The measure is the waiting time set for the type of customer, before the boost. With 20
    // seconds, the customer still waits at 29.9 and has given up at 30.1.
    advance(1.5 * context().customerManager.getCustomerDataForType(customer.id()).orderWaitingTime - 100ms);
    EXPECT_TRUE(customer.waitingOrder());
    advance(200ms);
    EXPECT_EQ(customer.state(), kCustomerStateGiveUp);
}

TEST_F(Boosts, ComboMealAddsADrinkToEveryOrderOfItsDayOnly) {
    // The shop has to sell drinks before one can be added to an order.
    raise(kUpgradableSidesType, 2);
    int withoutDrink = 0;
    const auto orders = runtime().events().on(kCustomerEvent, [&](const CustomerEvent& event) {
        // Orders are looked at when they are made, so those never served are counted too.
        if (event.phase != CustomerEvent::Phase::kOnMakingOrder) return;
        withoutDrink += !event.target->order()->items().contains(OrderItem::kOrderItemBeverage);
    });
    equip(Boost::kComboMeal);
    openShop();
    playWholeDay();
    // Enough customers must have been served, or no order without a drink would prove little.
    EXPECT_GE(results->totalSatisfiedCustomer, 5);
    EXPECT_EQ(withoutDrink, 0);
    // The boost is not equipped again, so on this day some orders must come without a drink.
    openShop();
    playWholeDay();
    EXPECT_GT(withoutDrink, 0);
}

TEST_F(Boosts, SocialMediaKeepsTheLineFull) {
    equip(Boost::kSocialMedia);
    openShop();
    advance(8s);
    // Play stops when the line gets short or when three are served; the check after it tells which
    // came first.
    player.playUntil([this] { return line().size() < 3 || day().takings().satisfiedCustomer() == 3; });
    EXPECT_EQ(line().size(), 3U);
}

TEST_F(Boosts, TargetedCampaignBringsOneSpecialAmongTheFirstThree) {
    std::set<int> places;
    for (int attempt = 0; attempt < 12; ++attempt) {
        equip(Boost::kTargetedCampaign);
        openShop();
        waitUntil([this] { return line().size() == 3; });
        const auto special = [](const Customer* customer) { return isSpecial(customer->id()); };
        ASSERT_EQ(std::ranges::count_if(line(), special), 1);
        // Places count from 1, the head of the line.
        places.insert(static_cast<int>(std::ranges::find_if(line(), special) - line().begin()) + 1);
    }
    // Over the twelve days the special customer must have come in each of the three places, so the
    // place is not fixed.
    EXPECT_THAT(places, ElementsAre(1, 2, 3));
}

TEST_F(Boosts, DoubleProfitsIsLeftToTheResults) {
    const int before = coins();
    equip(Boost::kDoubleProfits);
    openShop();
    playWholeDay();
    EXPECT_TRUE(results->doubledProfit);
    // The day itself pays the profit once. The flag in `results` is what passes the doubling on.
    EXPECT_EQ(coins(), before + results->totalProfit);
}

using Pause = DayTest;

TEST_F(Pause, InMidCookHoldsThePattyTheClockAndEveryonesPatience) {
    const Customer& customer = firstCustomer();
    player.take(kMeatType1, slot());
    player.pause();
    const double time = day().chronometer().time();
    advance(2min);
    snapshot("day-paused");
    player.resumeDay();
    EXPECT_EQ(slot().meat()->state(), kMeatStateRaw);
    EXPECT_EQ(customer.state(), kCustomerStateWaitOrder);
    EXPECT_EQ(line().size(), 1U);

    // The cooking time counted from the resumption is enough, as the two minutes of pause added
    // nothing to the patty before it.
    advance(slot().cookTime());
    EXPECT_EQ(slot().meat()->state(), kMeatStateDone);
    EXPECT_NEAR(day().chronometer().time(), time + engine::Seconds(slot().cookTime()).count(), 0.5);
}

TEST_F(Pause, InMidDragPutsTheItemBack) {
    firstCustomer();
    const Stock& patties = trayOf(kMeatType1);
    const int before = patties.currentAmount();
    touchDown(patties.restPoint());
    // There is no release yet, so the patty is in hand when the application is left.
    touchMove(slot().restPoint());
    ASSERT_NE(patties.carriedItem(), nullptr);
    // The pause button is out of reach of a finger that is dragging; leaving the application is not.
    suspend();
    resume();
    // The finger lifts over the slot only after the interruption, and this late release must not
    // put the patty there.
    touchUp(slot().restPoint());
    player.resumeDay();
    advance(500ms);
    EXPECT_EQ(slot().meat(), nullptr);
    EXPECT_EQ(patties.currentAmount(), before);

    // Taking another patty shows that the tray still works after the broken drag.
    player.take(kMeatType1, slot());
    EXPECT_NE(slot().meat(), nullptr);
}

TEST_F(Pause, WhileABalloonClosesLosesNeitherThePaymentNorTheCustomer) {
    const engine::Handle<const Customer> customer = firstCustomer();
    const int before = coins();
    prepare(customer->order()->items());
    // A bare drag and no more, so that the pause comes right after the tray is let go and before
    // the payment.
    drag(pile().restPoint(), customer->localToContent());
    player.pause();
    advance(5s);
    EXPECT_EQ(coins(), before);
    player.resumeDay();
    advance(3s);
    EXPECT_GT(coins(), before);
    // The handle is empty: the customer was paid for and has left, and did not get stuck in the
    // pause.
    EXPECT_FALSE(customer);
}

TEST_F(Pause, BetweenTwoTicksLetsNobodyInWhoIsDue) {
    settingsJson = R"({"tags": {"googleId": "container"}})";
    // The second customer is due after 4.1 seconds but is let in on a tick, so at 4.3 there is
    // still only one in line.
    device.plugins().install(std::make_shared<support::FakeTagContainer>()).numbers["kNewCustomerTime"] = 4.1;
    openShop();
    advance(4300ms);
    ASSERT_EQ(line().size(), 1U);
    suspend();
    advance(5s);
    EXPECT_EQ(line().size(), 1U);
    player.resumeDay();
    advance(500ms);
    // The one who was due comes in soon after the pause; the wait does not start over.
    EXPECT_EQ(line().size(), 2U);
}

TEST_F(Pause, SuspendStoresTheDayOnceAndItCanStillBePlayedToItsEnd) {
    openShop();
    advance(1s);
    player.playUntil([this] { return day().takings().satisfiedCustomer() == 1; });
    const int income = day().takings().statistics().income;
    suspend();
    resume();
    // Suspending a second time must neither store another day nor open a second pause popup.
    suspend();
    resume();
    EXPECT_EQ(findAll<PopupPause>().size(), 1U);
    EXPECT_EQ(context().gameManager.getCurrentDay(), 2);
    EXPECT_THAT(context().gameManager.getStatistics(), ElementsAre(DayStatistics{income, income, 100}));

    player.resumeDay();
    playWholeDay();
    // Playing on to the end replaces the record stored at the suspension: still one day, now with
    // a higher income.
    EXPECT_EQ(context().gameManager.getCurrentDay(), 2);
    ASSERT_EQ(context().gameManager.getStatistics().size(), 1U);
    EXPECT_GT(context().gameManager.getStatistics()[0].income, income);
}

TEST_F(Pause, UnderTheOpeningFadeLeavesAShopThatCanBeSeenAndWorked) {
    // The pause comes before the first step of the day and again ten steps in, with the fade under
    // way.
    for (const int steps : {0, 10}) {
        openShop();
        step(steps);
        suspend();
        resume();
        player.resumeDay();
        EXPECT_TRUE(player.scene().content().isVisible);
        EXPECT_TRUE(player.scene().contentStack().isEmpty());
        EXPECT_TRUE(player.playUntil([this] { return day().takings().satisfiedCustomer() == 1; }));
    }
}

TEST_F(Pause, QuittingCountsTheDayAndLeavesNothingOfItBehind) {
    const auto quitInMidDay = [this] {
        firstCustomer();
        // A patty is left on the grill, so that quitting has cooking to clear away.
        player.take(kMeatType1, slot());
        player.pause();
        EXPECT_EQ(findAll<PopupPause>().size(), 1U);
        player.quitDay();
        waitForTheEvening();
        advance(2s);
    };
    const auto census = [this] {
        int sounds = 0;
        for (int channel = 1; channel <= engine::Audio::kChannels; ++channel) {
            // Paused sounds count too, because a sound left paused still belongs to the day that
            // was quit.
            sounds += runtime().audio().isPlaying(channel) || runtime().audio().isPaused(channel);
        }
        // The scenes are taken off the number of display objects, so the comparison is about what
        // is in them and not how many are kept.
        return std::tuple{runtime().timers().activeCount(),
                          runtime().tweens().activeCount(),
                          runtime().physics().bodyCount(),
                          runtime().events().listenerCount(),
                          context().notifications.listenerCount(),
                          runtime().displayObjectCount() - findAll<engine::Scene>().size(),
                          sounds};
    };
    boot();
    advance(2s);
    const auto before = census();
    // Two days are quit in turn, so leftovers that pile up day by day would show as well.
    for (const int nextDay : {2, 3}) {
        quitInMidDay();
        // A day that is quit still counts, but it hands no results to the evening.
        EXPECT_FALSE(results);
        EXPECT_EQ(context().gameManager.getCurrentDay(), nextDay);
        EXPECT_EQ(census(), before);
    }
}

using WholeDays = DayTest;

TEST_F(WholeDays, FirstDayIsRecordedAndItsStockIsThereAfterARestart) {
    const int before = coins();
    openShop();
    EXPECT_FALSE(context().settings.read("firstPlay", true));
    player.playDay();
    // Read before the evening, while the counter of that day is still there.
    const StockRecord left = player.counter().stockLeft();
    waitForTheEvening();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->day, 1);
    EXPECT_EQ(results->initialTab, 4);
    EXPECT_FALSE(results->doubledProfit);
    EXPECT_EQ(results->totalSatisfaction, 100);
    EXPECT_EQ(results->totalSatisfiedCustomer, timesPlayed(kSFXCorrect));
    // Restocking cost something during the day, so the profit is below the sales.
    EXPECT_LT(results->totalProfit, results->totalSales);

    // After a kill only what was already saved can be found again.
    kill();
    EXPECT_EQ(coins(), before + results->totalProfit);
    EXPECT_THAT(context().gameManager.getStatistics(),
                ElementsAre(DayStatistics{results->totalSales, results->totalProfit, 100}));
    openShop();
    EXPECT_EQ(day().configuration().day, 2);
    EXPECT_EQ(player.counter().stockLeft(), left);
}

TEST_F(WholeDays, ClosingTheApplicationInMidDayCountsItPausedOrNot) {
    firstCustomer();
    for (const bool isPaused : {false, true}) {
        // Each pass works in the shop that the one before it reopened, so the day is read anew.
        const int today = day().configuration().day;
        const int patties = trayOf(kMeatType1).currentAmount();
        player.take(kMeatType1, slot());
        if (isPaused) player.pause();
        restart();
        openShop();
        EXPECT_EQ(day().configuration().day, today + 1) << "paused: " << isPaused;
        // The patty on the grill when the application closed is used up; it does not return to its
        // tray.
        EXPECT_EQ(trayOf(kMeatType1).currentAmount(), patties - 1) << "paused: " << isPaused;
        advance(1s);
    }
}

TEST_F(WholeDays, EveryTypeOfCustomerComesToAFullShopAndPaysInTheirOwnWay) {
    using enum CustomerType;
    raiseEverything();
    reachLevel(30);
    const GameConstants& tuned = GameConstants::of(context());
    std::map<CustomerType, int> served;
    int prices = 0;
    const auto payments = runtime().events().on(kCustomerEvent, [&](const CustomerEvent& event) {
        if (event.phase != CustomerEvent::Phase::kOnRightOrder) return;
        const CustomerType type = event.target->id();
        ++served[type];
        // These two types pay in diamonds, so the price of their order is left out of the expected
        // sales.
        if (type != kCustomerTypeSpecial2 && type != kCustomerTypeSpecial5) prices += event.orderPrice;
    });

    const int diamonds = balance(kCreditDiamonds);
    int sales = 0;
    int bonusXP = 0;
    // Plays until each type has been served, but at most 20 days, so a type that never comes ends
    // in a failure and not in an endless loop.
    for (int days = 0; days < 20 && served.size() < std::size(kCustomerTypeNames); ++days) {
        equip(Boost::kTargetedCampaign);
        openShop();
        playWholeDay();
        EXPECT_EQ(results->totalSatisfaction, 100);
        sales += results->totalSales;
        bonusXP += results->bonusXP;
    }
    ASSERT_EQ(served.size(), std::size(kCustomerTypeNames));
    const int tippers = served[kCustomerTypeSpecial1] + served[kCustomerTypeSpecial3];
    const int celebrities = served[kCustomerTypeSpecial2] + served[kCustomerTypeSpecial5];
    // Two types add a fixed bonus to the price. Orders worth 500 with 3 such customers and a bonus
    // of 10 make 530.
    EXPECT_EQ(sales, prices + tippers * tuned.kCustomerTypeSpecialBonusCoins);
    EXPECT_EQ(bonusXP, served[kCustomerTypeSpecial4] * tuned.kCustomerTypeSpecialBonusXP);
    EXPECT_EQ(balance(kCreditDiamonds), diamonds + celebrities * tuned.kCustomerTypeSpecialHCReward);
}

TEST_F(WholeDays, SlowerAndClumsierPlayersEarnLessButAlwaysReachTheEvening) {
    raiseEverything();
    reachLevel(20);
    std::vector<int> sales;
    for (const support::PlayerSkill skill : {support::PlayerSkill{.pace = 300ms},
                                             {.pace = 900ms, .mistakeRate = 0.15},
                                             {.pace = 1500ms, .mistakeRate = 0.25}}) {
        // A full line gives each player enough customers, so the sales depend on pace and
        // mistakes.
        equip(Boost::kSocialMedia);
        openShop();
        support::Player(*this, skill).playDay();
        waitForTheEvening();
        sales.push_back(results->totalSales);
    }
    EXPECT_GT(sales[0], sales[1]);
    EXPECT_GT(sales[1], sales[2]);
    // `results` is that of the last day, played by the slowest and clumsiest of the three.
    EXPECT_LT(results->totalSatisfaction, 100);
}

TEST_F(WholeDays, WildTouchesAndPausesLoseNoCoinAndLeaveEveryPieceWorking) {
    raiseEverything();
    equip(Boost::kSocialMedia);
    const int before = coins();
    firstCustomer();
    // A fixed seed for the touches, so the same places are drawn on each run.
    engine::Random random(7);
    const auto anywhere = [&] { return engine::Vec2{random.real(0, 480), random.real(60, 320)}; };
    while (day().line().isOpen()) {
        for (int touch = 0; touch < 10; ++touch) drag(anywhere(), anywhere(), random.integer(0, 3));
        // Two fingers stay down here, so a suspension below can catch drags that are not finished,
        // and their releases come after it.
        touchDown(anywhere());
        touchDown(anywhere(), 2);
        touchMove(anywhere());
        if (random.real() < 0.3) {
            suspend();
            resume();
            player.resumeDay();
        }
        touchUp(anywhere());
        touchUp(anywhere(), 2);
        // The touches take time, and the line may have closed since the loop's test.
        if (day().line().isOpen()) player.act();
    }
    advance(500ms);
    for (const DragSource* source : findAll<DragSource>()) {
        EXPECT_EQ(source->carriedItem(), nullptr);
        // Each item must be back in its place, to within one unit, with none left in the air.
        EXPECT_LT((source->itemLatchable().localToContent() - source->restPoint()).length(), 1);
    }
    playWholeDay();
    // Whatever the touches did, the coins must agree with the profit reported for the day.
    EXPECT_EQ(coins(), before + results->totalProfit);
}

}  // namespace
}  // namespace game
