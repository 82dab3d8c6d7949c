/*
 * Checks customers from their looks and voices to their patience, their walk, the order in their
 * balloon and their verdict on a tray. Most tests put a Customer, Avatar or Order straight on the
 * stage, push it through its states with transitionWithInput or direct calls, and let the clock
 * run by shares of the customer's own timing. The tray test alone opens the whole shop, because it
 * needs trays built at the counter by the player.
 */
#include "engine/physics/Physics.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "play/DayTest.h"
#include "wfkit/Presentation/WFParticleLoader.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

using enum CustomerType;
using enum CustomerInput;
using enum OrderItem;
using testing::ElementsAre;

class Customers : public DayTest {
protected:
    // Physics and the product images have to be ready before a test builds its first customer or
    // order, since most tests open no game scene.
    void SetUp() override {
        context().runtime.physics().start();
        context().imageCache.initCache();
    }

    Customer& enter(CustomerType type = kCustomerType1) {
        auto& customer = stage().add<Customer>(context(), type);
        customer.gameObject_start();
        return customer;
    }

    // Builds an image of the named frame just to learn its frame index, then looks for that index
    // among the avatar's direct children. Children that are not images are skipped by the cast.
    bool wears(const Avatar& avatar, const std::string& frame) {
        const int index = context().style.newImage({ScreenGameStyles::kCharacterSheet, frame})->frameIndex();
        return std::ranges::any_of(avatar.children(), [index](const auto& child) {
            const auto* part = dynamic_cast<const engine::Image*>(child.get());
            return part && part->frameIndex() == index;
        });
    }
};

TEST_F(Customers, EveryLookOfEveryTypeCanShowEveryMood) {
    for (const auto& [type, name] : kCustomerTypeNames) {
        for (int look = 0; look < 150; ++look) {
            auto& avatar = stage().add<Avatar>(context(), type);
            // Counted before the first mood is set. Each mood must leave exactly three parts more
            // than this, so a change of mood replaces the face: after six moods there are still
            // three parts, not eighteen.
            const std::size_t faceless = avatar.numChildren();
            for (const Mood mood : {Mood::kMoodNormal, Mood::kMoodAngry, Mood::kMoodHappy, Mood::kMoodImpatient,
                                    Mood::kMoodTalk, Mood::kMoodTalkAngry}) {
                avatar.setMood(mood);
                ASSERT_EQ(avatar.numChildren(), faceless + 3) << name;
            }
            ASSERT_EQ(findAll<wfkit::TimedEmitter>().size(), isSpecial(type) ? 1U : 0U) << name;
            avatar.removeSelf();
            // The avatar has to be gone before the next one is built, as findAll counts the
            // emitters of everything on the stage.
            step();
        }
    }
}

TEST_F(Customers, SpecialOnesAreKnownByTheirClothesAndVoices) {
    for (int look = 0; look < 20; ++look) {
        const Avatar& officer = enter(kCustomerTypeSpecial1).avatar();
        const bool isMale = officer.gender() == Gender::kGenderMale;
        // The clothes decide which greeting is expected: this type comes as a doctor or as police,
        // in either gender, which makes four possible voices.
        const bool isDoctor = wears(officer, isMale ? "man_doctor" : "woman_doctor");
        const auto hello = isDoctor ? (isMale ? kSFXMaleDoctorHello : kSFXFemaleDoctorHello)
                                    : (isMale ? kSFXMalePoliceHello : kSFXFemalePoliceHello);
        EXPECT_EQ(
            CustomerSounds::voiceOf(VoiceKind::kOrderSounds, officer.gender(), officer.type(), officer.charType()),
            hello);

        const Avatar& gangster = enter(kCustomerTypeSpecial3).avatar();
        for (const std::string number : {"1", "2", "3"}) {
            // Hat and suit of one number must be both present or both absent. A hat 1 with a suit
            // 2 would fail for 1 and for 2.
            EXPECT_EQ(wears(gangster, "mafia_hat" + number),
                      wears(gangster, "mafiaman_" + number) || wears(gangster, "mafiawoman_" + number));
        }
        EXPECT_EQ(enter(kCustomerTypeSpecial2).avatar().gender(), Gender::kGenderFemale);
        EXPECT_TRUE(wears(enter(kCustomerTypeSpecial4).avatar(), "glasses4"));
    }
}

TEST_F(Customers, OneWhoNeverGetsToOrderGivesUpWhenTheirPatienceInLineEnds) {
    std::vector<CustomerEvent::Phase> phases;
    const auto events =
        runtime().events().on(kCustomerEvent, [&](const CustomerEvent& event) { phases.push_back(event.phase); });
    Customer& customer = enter();
    customer.transitionWithInput(kCustomerInputWaitLine);
    advance(0.9 * customer.timing().lineWaitingTime);
    EXPECT_EQ(customer.state(), kCustomerStateWaitLineImpatient);
    // Moving up a place does not renew it.
    customer.transitionWithInput(kCustomerInputWaitLine);
    // Together with the first advance this makes one full lineWaitingTime and 50 ms to spare. Had
    // the second input started the wait afresh, only a tenth of it would have passed and phases
    // would be empty.
    advance(0.1 * customer.timing().lineWaitingTime + 50ms);
    EXPECT_THAT(phases, ElementsAre(CustomerEvent::Phase::kOnGiveUp));
}

TEST_F(Customers, OneWhoHasWaitedLongOrdersCrosslyAndThenHasAllTheirPatienceAgain) {
    Customer& customer = enter();
    customer.transitionWithInput(kCustomerInputWaitLine);
    advance(0.95 * customer.timing().lineWaitingTime);
    customer.transitionWithInput(kCustomerInputMakeOrder);
    advance(450ms);
    EXPECT_EQ(customer.avatar().mood(), Mood::kMoodTalkAngry);
    // With the 95% spent in line carried over, another 70% would exceed any patience left. The
    // normal mood shows that waiting for the order is counted from zero.
    advance(0.7 * customer.timing().orderWaitingTime);
    EXPECT_EQ(customer.avatar().mood(), Mood::kMoodNormal);
    EXPECT_EQ(customer.state(), kCustomerStateWaitOrder);
}

TEST_F(Customers, OnlyTheLatestWalkArrivesAndItEndsOnTheFloor) {
    Customer& customer = enter();
    std::vector<double> arrivals;
    const auto walkTo = [&](double goal) {
        // Records where the customer stands when the walk completes, so one list shows both how
        // many walks arrived and that the last one stopped exactly at its goal.
        customer.move({.finalX = goal, .velocity = 0.2, .delay = 500ms, .amplitude = 8, .onComplete = [&] {
                           arrivals.push_back(customer.x);
                       }});
    };
    walkTo(100);
    advance(100ms);
    // Comes 100 ms into the first walk, within its delay of 500 ms. That walk is dropped and its
    // onComplete never runs.
    walkTo(-250);
    advance(250ms);
    EXPECT_NEAR(customer.y, 8, 0.5);
    advance(3s);
    EXPECT_THAT(arrivals, ElementsAre(-250));
    EXPECT_EQ(customer.y, 0);
    EXPECT_FALSE(customer.isMoving());
}

TEST_F(Customers, BalloonGivesUpItsFoodOnlyWhenItHasShrunk) {
    auto& order = stage().add<Order>(context(), OrderItems{{kOrderItemBreads, kBreadType1}, {kOrderFries, kFries}});
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    order.hideBalloon(count, false);
    EXPECT_FALSE(order.isVisible);
    order.showBalloon(count, false);
    EXPECT_TRUE(order.isVisible);
    // Animated this time, unlike the two calls above, which called back at once. The count stays
    // at 2 and the food stays on the stage until the animation is over: three images, as a bread
    // has a top and a bottom and the fries are one.
    order.hideBalloon(count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(findAll<ProductImage>().size(), 3U);

    advance(Order::kAnimationTime + 50ms);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(findAll<ProductImage>(), testing::IsEmpty());
}

TEST_F(Customers, TrayIsRightWithEverythingOrderedAndNothingElseInTheBurger) {
    const OrderItems ordered{{kOrderItemBreads, kBreadType1},
                             {kOrderItemMeats, kMeatType1},
                             {kOrderItemExtraCheese, kExtraCheese},
                             {kOrderItemBeverage, kBeverageType1}};
    struct Case {
        const char* name;
        OrderItem kind;
        std::optional<ProductType> served;
        bool isRight;
    };
    // Each case swaps, adds or removes one kind in the order. A surplus beside the burger, such as
    // fries, is forgiven; a surplus inside it, such as lettuce, is not, and neither is anything
    // missing or of another type.
    const Case cases[] = {
        {"as ordered", kOrderItemBreads, kBreadType1, true},
        {"fries too many", kOrderFries, kFries, true},
        {"another drink", kOrderItemBeverage, kBeverageType2, false},
        {"no drink", kOrderItemBeverage, std::nullopt, false},
        {"lettuce too many", kOrderItemExtraSalad, kExtraSalad, false},
        {"no cheese", kOrderItemExtraCheese, std::nullopt, false},
        {"another meat", kOrderItemMeats, kMeatType2, false},
        {"no patty", kOrderItemMeats, std::nullopt, false},
    };
    raiseEverything();
    openShop();
    advance(1s);
    const auto& order = stage().add<Order>(context(), ordered);
    EXPECT_EQ(order.orderPrice(), 1 + 2 + 2 + 2);
    for (const auto& [name, kind, served, isRight] : cases) {
        OrderItems items = ordered;
        // Erasing first lets one path serve all cases: an empty served leaves the kind out, any
        // other value puts it back, changed or not.
        items.erase(kind);
        if (served) items[kind] = *served;
        prepare(items);
        // The pile has let go of a tray that is in the hand.
        touchDown(pile().restPoint());
        // A handle and not a plain pointer, because checkTray uses up the tray whether it is right
        // or wrong, and the handle then tests as empty.
        const engine::Handle<ServingTray> tray = dynamic_cast<ServingTray*>(pile().carriedItem());
        EXPECT_EQ(order.checkTray(*tray), isRight) << name;
        EXPECT_FALSE(tray) << name;
        // The finger is still down although the tray is gone. It has to be lifted before the next
        // case builds on the same pile.
        touchUp(pile().restPoint());
        advance(500ms);
    }
}

}  // namespace
}  // namespace game
