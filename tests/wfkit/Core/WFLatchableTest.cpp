/*
 * Plays touches, physics steps and latch calls against a draggable hand and checks where it ends
 * up and in which order its hooks ran. Tests adjust handConfig before addHand, because the hand is
 * built from it there and settled at kHome. Hooks made by tell append words to the shared story,
 * which takeStory empties and arrives polls for a closing "arrived". Slot stands in for the other
 * latches the hand can meet.
 */
#include <gmock/gmock.h>

#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFLatchable.h"

namespace wfkit {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kHome{60.3, 250.7};
constexpr Vec2 kFarAway{460, 20};

class Slot final : public engine::Rect, public Latch {
public:
    Slot(engine::Runtime& runtime, Vec2 place, std::string type) : Rect(runtime, {40, 40}) {
        setPosition(place);
        latchType = std::move(type);
        // As a sensor the body takes part in overlaps without pushing the hand away from the
        // latch.
        runtime.physics().addBody(*this, engine::BodyType::kStatic, {{.isSensor = true}});
    }
};

/// A hook of any signature that adds a word to the story.
struct Teller {
    std::vector<std::string>& story;
    std::string what;

    void operator()(auto&&...) const { story.push_back(what); }
};

class Latchable : public support::CoreTest {
protected:
    /// A hand like the counter's, at rest at home.
    WFLatchable& addHand() {
        runtime().physics().start();
        WFLatchable& hand = stage().add<WFLatchable>(context(), handConfig);
        hand.gameObject_start(true);
        hand.setPosition(kHome);
        hand.latchTo(kHome);
        // The hand already stands on its target, so one step completes the travel. Taking the
        // story here leaves it empty for the test's own words.
        step();
        EXPECT_THAT(takeStory(), ElementsAre("latch", "arrived"));
        return hand;
    }

    Teller tell(std::string what) { return {story, std::move(what)}; }
    std::vector<std::string> takeStory() { return std::exchange(story, {}); }
    bool arrives() {
        // The emptiness check comes first because back() on an empty vector is undefined. The wait
        // ends after 400ms even if nothing arrives.
        return advanceUntil([&] { return !story.empty() && story.back() == "arrived"; }, 400ms);
    }

    std::vector<std::string> story;
    // tell binds a reference to story, so story is declared above and already exists when this
    // initialiser runs.
    LatchableConfig handConfig{.width = 60,
                               .height = 55,
                               .latchesTo = {"plate"},
                               .density = 1e-9,
                               .onLatch = tell("latch"),
                               .onDidLatch = tell("arrived")};
};

TEST_F(Latchable, FollowsAFastDragWithoutLagAndTravelsHomeVisiblyAndExactly) {
    WFLatchable& hand = addHand();
    const Vec2 grip{20, -10};
    touchDown(kHome + grip);
    for (const Vec2 place : {kFarAway, Vec2{0, 0}, kFarAway}) {
        touchMove(place + grip);
        // The offset between finger and hand is kept: a touch at (480, 10) with grip (20, -10)
        // puts the hand at (460, 20).
        EXPECT_NEAR((hand.position() - place).length(), 0, 1e-6);
    }
    // A latch call during a drag must not pull the hand from the finger. It adds no "latch" to the
    // story checked at the end either.
    hand.latchTo(Vec2{1, 1});
    advance(1s);
    EXPECT_NEAR((hand.position() - kFarAway).length(), 0, 1e-6);

    const auto wayLeft = [&] { return (hand.position() - kHome).length(); };
    touchUp(kFarAway + grip);
    for (int frame = 0; frame < 6; ++frame) {
        const double before = wayLeft();
        step();
        EXPECT_LT(wayLeft(), before);
        // Each frame must shorten the way home yet leave more than half of it, which rules out
        // both a stall and a jump.
        EXPECT_GT(wayLeft(), before / 2);
    }
    // A touch on the travelling hand does not grab it; the same touch after arrival does.
    touchDown(hand.position());
    EXPECT_FALSE(hand.isFocused());
    touchUp(hand.position());

    ASSERT_TRUE(arrives());
    advance(1s);
    EXPECT_EQ(hand.position(), kHome);
    EXPECT_THAT(story, ElementsAre("latch", "arrived"));
    touchDown(kHome);
    EXPECT_EQ(hand.isFocused(), 1);
}

TEST_F(Latchable, FlickKnowsItsOverlapsBeforeTheReleaseIsHandled) {
    handConfig.onCollision = tell("collision");
    handConfig.onTouch = [&](WFLatchable&, const TouchEvent& touch) {
        if (touch.isOver()) story.emplace_back("release");
    };
    addHand();
    stage().add<Slot>(kFarAway, "bin").toBack();
    // The last move before the release is at (200, 200), far from the bin, so the release itself
    // carries the hand onto it. The collision must still be told ahead of the release.
    runtime().input().postTouch(TouchPhase::kBegan, 1, kHome);
    runtime().input().postTouch(TouchPhase::kMoved, 1, {200, 200});
    touchUp(kFarAway);
    EXPECT_THAT(story, ElementsAre("collision", "release", "latch", "collision"));
}

TEST_F(Latchable, GoesToTheNearestFreeAcceptedLatchByTheSumOfBothAxes) {
    handConfig.onHoverLatch = tell("hover");
    handConfig.onUnhoverLatch = tell("unhover");
    WFLatchable& hand = addHand();
    // This slot is 6 + 6 = 12 away by the sum of axes but about 8.5 in a straight line. The next
    // one is 10 by either measure, so it wins by the sum alone. The three slots at distance 0 are
    // full or of a type that is not accepted.
    stage().add<Slot>(kFarAway + Vec2{6, 6}, "plate");
    auto& nearest = stage().add<Slot>(kFarAway + Vec2{10, 0}, "plate");
    stage().add<Slot>(kFarAway, "plate").latchFull = true;
    stage().add<Slot>(kFarAway, "bin");
    stage().add<Slot>(kFarAway, "");

    touchDown(kHome);
    touchMove(kFarAway);
    touchMove(kHome);
    EXPECT_THAT(takeStory(),
                ElementsAre("hover", "hover", "hover", "hover", "unhover", "unhover", "unhover", "unhover"));
    EXPECT_EQ(hand.getPreferredLatch(), hand.currentLatch());
    touchUp(kFarAway);
    ASSERT_TRUE(arrives());
    EXPECT_EQ(hand.currentLatch(), &nearest);
    EXPECT_EQ(hand.position(), nearest.position());
}

TEST_F(Latchable, OldHomeAttractsItUntilTheLatchesAreCleaned) {
    WFLatchable& hand = addHand();
    Latch* const oldHome = hand.currentLatch();
    LatchPoint newHome({200, 100});
    hand.latchTo(&newHome);
    // The hand has not moved yet, so its old home is the nearer of the two and stays a candidate
    // until cleanLatches drops it.
    EXPECT_EQ(hand.getPreferredLatch(), oldHome);
    hand.cleanLatches();
    EXPECT_EQ(hand.getPreferredLatch(), &newHome);
}

TEST_F(Latchable, CentresItsHitRectangleOnTheLatchInsideAMovedLayerAndANewTravelReplacesTheOld) {
    WFLatchable& hand = addHand();
    auto& layer = stage().add<engine::Group>();
    layer.setPosition({30, 40});
    layer.insert(hand);
    // The hit rectangle sits at (5, -5) inside the hand, so centring it on (100, 100) puts the
    // hand at (95, 105). The layer's own shift of (30, 40) does not enter the result.
    hand.baseRect().setPosition({5, -5});
    hand.latchTo(kFarAway);
    // Three steps leave the first travel under way. Replacing it gives a second "latch" but a
    // single "arrived".
    step(3);
    hand.latchTo(Vec2{100, 100});
    advance(1s);
    EXPECT_THAT(story, ElementsAre("latch", "latch", "arrived"));
    EXPECT_EQ(hand.position(), (Vec2{95, 105}));
}

TEST_F(Latchable, InterruptedTravelStillEndsAtHome) {
    WFLatchable& hand = addHand();
    const std::function<void()> interruptions[] = {[&] { hand.setLatchControlsActive(false); },
                                                   [&] { runtime().physics().pause(); }};
    for (const auto& interrupt : interruptions) {
        // The first interruption leaves the controls off, so each round turns them on again.
        // Pausing physics comes last because the loop does not start it again.
        hand.setLatchControlsActive(true);
        drag(kHome, kFarAway);
        interrupt();
        advance(1s);
        EXPECT_THAT(takeStory(), ElementsAre("latch", "arrived"));
        EXPECT_EQ(hand.position(), kHome);
    }
}

TEST_F(Latchable, TravelOnASpringThatNeverSettlesEndsAfterElevenChecks) {
    // With no force the joint cannot pull, and with no damping the hand drifts on at its given
    // speed, so it cannot settle on the target. After eleven steps the travel is still open; the
    // twelfth ends it by count.
    handConfig.jointConfigurer = [](engine::TouchJoint& joint) { joint.setSpring({.maxForce = 0}); };
    WFLatchable& hand = addHand();
    hand.body()->setLinearDamping(0);
    hand.body()->setLinearVelocity({0, 50});
    hand.latchTo(kFarAway);
    step(2 + 9);
    EXPECT_THAT(story, ElementsAre("latch"));
    step();
    EXPECT_THAT(story, ElementsAre("latch", "arrived"));
}

TEST_F(Latchable, HookThatDeactivatesItLeavesItWhereItIsAndLetsTouchesThrough) {
    handConfig.onTouch = [](WFLatchable& hand, const TouchEvent& touch) {
        // The release turns the controls off from inside the hook, before a travel home can begin,
        // so neither "latch" nor "arrived" follows.
        hand.setLatchControlsActive(!touch.isOver());
    };
    WFLatchable& hand = addHand();
    const auto beneath = runtime().events().on(engine::kTouch, tell("beneath"));
    drag(kHome, kFarAway, 1);
    hand.latchTo(Vec2{1, 1});
    touchDown(kFarAway);
    advance(1s);
    EXPECT_THAT(story, ElementsAre("beneath", "beneath"));
    EXPECT_NEAR((hand.position() - kFarAway).length(), 0, 1e-6);
}

TEST_F(Latchable, PauseHoldsTheArrivalAndStopDropsADrag) {
    WFLatchable& hand = addHand();
    touchDown(kHome);
    touchCancel(kFarAway);
    hand.gameObject_pause();
    // The cancelled touch sends the hand home, but the pause outlasts the whole wait of arrives.
    // Resuming lets the same travel finish.
    EXPECT_FALSE(arrives());
    hand.gameObject_resume();
    EXPECT_TRUE(arrives());

    story.clear();
    touchDown(kHome);
    hand.gameObject_stop();
    EXPECT_EQ(runtime().input().focus(1), nullptr);
    touchUp(kFarAway);
    // Started without the true that addHand passes, the hand has its latch controls off. The
    // release after the stop left no trace.
    hand.gameObject_start();
    EXPECT_FALSE(hand.latchControlsActive());
    EXPECT_EQ(hand.position(), kHome);
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(Latchable, MayBeRemovedByAnyOfItsHooks) {
    runtime().physics().start();
    stage().add<Slot>(kFarAway, "plate");
    // Taking the hand first and ignoring the rest lets one lambda fit all five hook signatures.
    const auto removeHand = [](WFLatchable& hand, auto&&...) { hand.removeSelf(); };
    for (const LatchableConfig& hooks : {LatchableConfig{.onTouch = removeHand},
                                         {.onCollision = removeHand},
                                         {.onHoverLatch = removeHand},
                                         {.onLatch = removeHand},
                                         {.onDidLatch = removeHand}}) {
        LatchableConfig sized = hooks;
        sized.width = sized.height = 50;
        sized.latchesTo = {"plate"};
        // The handle turns false once the hand is gone, where a plain reference would dangle. The
        // one body left afterwards is the slot's.
        const engine::Handle<WFLatchable> hand = stage().add<WFLatchable>(context(), sized);
        hand->gameObject_start(true);
        drag({}, kFarAway);
        advance(1s);
        EXPECT_FALSE(hand);
        EXPECT_EQ(runtime().physics().bodyCount(), 1);
    }
}

TEST_F(Latchable, DebugBuildWarnsOfTheOutdatedStart) {
    config.configWF.debug = true;
    // Without a body the hand must still latch and arrive, since addHand expects both words.
    handConfig.customBuilder = LatchableConfig::noBody;
    EXPECT_EQ(addHand().body(), nullptr);
    EXPECT_EQ(device.timesPrinted("WFLatchable : WARNING : DEPRECATED"), 1);
}

}  // namespace
}  // namespace wfkit
