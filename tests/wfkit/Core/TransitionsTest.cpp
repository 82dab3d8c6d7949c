/*
 * Runs tweens on a rectangle in simulated time and checks both where it ends up and in which order
 * the callbacks came. Two tween systems are covered, the engine's own behind WFTransition and the
 * improved one with loops, fractions, masks and joints, along with colour tweens and functions
 * that build easings. Callbacks append their names to one shared list, so a test reads a tween's
 * whole life from it. Many cases cancel, replace or destroy a tween from inside a callback, where
 * the order of bookkeeping matters most.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/display/Texture.h"
#include "engine/physics/Physics.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFColorTransition.h"
#include "wfkit/Core/WFCompatibleTransition.h"
#include "wfkit/Core/WFEasing.h"

namespace wfkit {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
namespace easing = engine::easing;

constexpr double kClose = 1e-6;

class Transitions : public support::CoreTest {
protected:
    WFTransitionImproved& improved() { return context().improvedTransitions; }
    // Captures the name by value, because the callback outlives this call.
    std::function<void()> note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }
    // Works on its own copy and overwrites all five life-cycle callbacks, so a test that wants its
    // own must set it afterwards.
    ImprovedTweenParams noting(ImprovedTweenParams params) {
        params.onStart = note("start"), params.onLoop = note("loop"), params.onStop = note("stop");
        params.onComplete = note("complete"), params.onCancel = note("cancel");
        return params;
    }

    engine::Rect& box = stage().add<engine::Rect>(engine::Size{10, 10});
    std::vector<std::string> calls;
};

TEST_F(Transitions, NewTweenUnderAnIdStartsFromWhereTheOldOnesOnCancelLeftIt) {
    WFTransition controls(runtime().tweens());
    // Starting under a used id first cancels the old tween, whose onCancel moves the box to 50.
    // The new tween must read its end value after that: halfway from 0 to 50 is 25.
    controls.transitionTo(box, {.x = 100, .onCancel = [&] { box.x = 50; }}, "move");
    controls.transitionFrom(box, {.x = 0, .time = 1000ms}, "move");
    // Tweens started without an id get counted ones, returned so that the caller can still address
    // them.
    EXPECT_EQ(controls.transitionTo(box, {.y = 10}), "1");
    EXPECT_EQ(controls.transitionTo(box, {.alpha = 0}), "2");
    advance(500ms);
    EXPECT_NEAR(box.x, 25, kClose);
}

TEST_F(Transitions, TweenThatOnCancelStartsUnderTheSameIdDoesNotEscape) {
    WFTransition controls(runtime().tweens());
    const auto startRestarting = [&] {
        // The replacement is started while its predecessor is being cancelled, and under the same
        // id. If the entry were erased after onCancel had run, the new tween would be lost from
        // the books and could no longer be paused or cancelled.
        controls.transitionTo(box, {.x = 100, .onCancel = [&] { controls.transitionTo(box, {.y = 100}, "id"); }}, "id");
    };
    startRestarting();
    controls.cancelTransition("id");
    controls.pauseAllTransitions();
    advance(1s);
    startRestarting();
    // The cancelled tween's onCancel adds another during the sweep, and that one must be caught as
    // well, or activeCount() would not reach zero.
    controls.cancelAllTransitions();
    advance(1s);
    EXPECT_EQ(box.position(), Vec2{});
    EXPECT_EQ(runtime().tweens().activeCount(), 0u);
}

TEST_F(Transitions, PerformTransitionTakesANamedEasingToEitherRegistry) {
    WFTransition engineKind(runtime().tweens());
    ImprovedTransitionControls libraryKind;
    performTransition(engineKind, box, {.x = 100, .transition = "outBack", .onCancel = note("x")}, "id");
    // The same id in the two registries refers to separate tweens, so neither call cancels the
    // other.
    performTransition(improved(), libraryKind, box, {.y = 100, .transition = "outBack", .onCancel = note("y")}, "id");
    // An easing name that is not known falls back to linear, hence a rotation of exactly 50 at
    // half time.
    performTransition(engineKind, box, {.rotation = 100, .transition = "wobbly"});
    advance(250ms);
    EXPECT_NEAR(box.x, 100 * easing::outBack(0.5), kClose);
    EXPECT_NEAR(box.y, box.x, kClose);
    EXPECT_NEAR(box.rotation, 50, kClose);
    engineKind.cancelTransition("id");
    libraryKind.cancelTransition("id");
    EXPECT_THAT(calls, ElementsAre("x", "y"));
}

TEST_F(Transitions, ColourTweenSetsAlphaOnlyWhenItsStartHasOne) {
    colorTransition(box);
    // A group has no fill to colour, yet its tween still runs and completes.
    colorTransition(stage().add<engine::Group>(), {.onComplete = note("no fill")});
    advance(1s);
    EXPECT_EQ(box.fillColor, engine::kBlack);
    EXPECT_THAT(calls, ElementsAre("no fill"));

    box.fillColor.a = 0.25;
    // The start colour has three components, so the fourth of the end colour is ignored and the
    // alpha of 0.25 stays.
    colorTransition(box, {.colorFrom = {1, 0, 0}, .colorTo = {0, 0, 1, 1}});
    advance(500ms);
    EXPECT_NEAR(box.fillColor.b, 0.5, kClose);
    EXPECT_EQ(box.fillColor.a, 0.25);
}

TEST_F(Transitions, ColourComponentsAreWrittenAndTweenedOneByOne) {
    ColorComponents components(box);
    // Components count from one in the order red, green, blue, alpha. Writing a fifth is ignored,
    // and reading it gives nothing.
    components.setComponent(2, 0.5);
    components.setComponent(5, 0);
    runtime().tweens().to(box, {.tracks = {components.track(4, 0)}});
    advance(1s);
    EXPECT_EQ(box.fillColor, (engine::Color{1, 0.5, 1, 0}));
    EXPECT_EQ(components.component(5), std::nullopt);
}

TEST_F(Transitions, ImprovedTweenReadsItsStartAtOnceAndCountsNeitherDelayNorPause) {
    const auto tween = improved().to(box, noting({.x = 100, .width = 30, .time = 1000ms, .delay = 200ms}));
    // The start was read when the tween was made, so this move during the delay does not shift the
    // path: 300 ms after the delay the box is at 30 on its way from 0 to 100.
    box.x = -500;
    advance(200ms);
    EXPECT_THAT(calls, IsEmpty());
    advance(300ms);
    improved().pauseAll();
    advance(2s);
    EXPECT_NEAR(box.x, 30, kClose);

    tween.resume();
    // At double speed the remaining 700 ms take 350. The later cancel finds a finished tween and
    // adds no callback.
    tween.setTimeScale(2);
    advance(350ms);
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(box.width(), 30);
    tween.cancel();
    EXPECT_THAT(calls, ElementsAre("start", "stop", "complete"));
}

TEST_F(Transitions, BounceMirrorsTheEasingAndTheFractions) {
    const auto onFraction = [&](double fraction) { calls.push_back(std::to_string(int(fraction * 100))); };
    improved().to(box, noting({.x = 100,
                               .time = 1000ms,
                               .transition = "outQuad",
                               .loopCount = 2,
                               .loopDirection = ImprovedTweenParams::LoopDirection::kBounce,
                               .onFrac = {{0.25, onFraction}, {1, onFraction}}}));
    // Two loops mean three runs. outQuad gives 0.75 at half time, and the returning run plays the
    // same curve backwards, so it also passes 75; easing afresh from 100 to 0 would give 25.
    for (const double halfway : {75, 75, 75}) {
        advance(500ms);
        EXPECT_NEAR(box.x, halfway, kClose);
        advance(500ms);
    }
    EXPECT_EQ(box.x, 100);
    EXPECT_THAT(calls, ElementsAre("start", "25", "100", "loop", "0", "75", "loop", "25", "100", "stop", "complete"));
}

TEST_F(Transitions, FromJumpsAndComesBack) {
    box.x = 10;
    improved().from(box, {.alpha = 0});
    // With delta the start is relative, 10 + 50 = 60, and the tween returns to the value held
    // before the jump.
    improved().from(box, {.x = 50, .delta = true});
    EXPECT_EQ(box.alpha, 0);
    EXPECT_EQ(box.x, 60);
    advance(500ms);
    EXPECT_EQ(box.alpha, 1);
    EXPECT_EQ(box.x, 10);
}

TEST_F(Transitions, ImprovedTweenMovesMasksVelocitiesJointsAndAlongCurves) {
    runtime().physics().start();
    // Without gravity nothing but the tweens changes the velocities.
    runtime().physics().setGravity({});
    auto& ball = stage().add<engine::Circle>(5);
    engine::Body& body = runtime().physics().addBody(ball, engine::BodyType::kKinematic);
    body.setLinearVelocity({0, 3});
    auto& held = stage().add<engine::Circle>(5);
    const std::shared_ptr joint = runtime().physics().addBody(held, engine::BodyType::kDynamic).newTouchJoint({0, 0});
    joint->setTarget({0, 7});
    box.setMask(engine::Mask{runtime().textures().load("icon.png")});

    const auto diagonal = [](double t) { return Vec2{t, -t}; };
    // The box has a mask but no body, and the ball a body but no mask; properties that the target
    // lacks are skipped.
    improved().to(box, {.maskX = 8, .maskScaleY = 3, .vx = 5, .parametrizedCurve = {100, diagonal}});
    improved().to(ball, {.maskX = 8, .vx = 30});
    improved().to(joint, {.targetX = 40});
    advance(500ms);
    EXPECT_EQ(box.position(), (Vec2{600, -600}));
    EXPECT_EQ(box.mask()->x, 8);
    EXPECT_EQ(box.mask()->yScale, 3);
    // Just the horizontal speed is tweened, so the vertical 3 has to survive. The wider tolerance
    // allows for rounding in the physics engine.
    EXPECT_NEAR((body.linearVelocity() - Vec2{30, 3}).length(), 0, 1e-3);
    EXPECT_EQ(joint->target(), (Vec2{40, 7}));
    // Unlike a missing mask or body, a joint's property on a display object is refused with an
    // error.
    EXPECT_THROW(improved().to(box, {.targetX = 1}), engine::Error);
}

TEST_F(Transitions, ListenerThatCancelsItsTweenEndsItOnceAndForAll) {
    using Params = ImprovedTweenParams;
    const struct {
        // Puts the cancelling callback in one slot, replacing the recorder there; that is why the
        // name of that slot is absent from the expected calls.
        void (*arm)(Params&, std::function<void()> cancel);
        std::vector<std::string> expected;
        double x;
    } cases[] = {
        {[](Params& p, std::function<void()> cancel) { p.onStart = cancel; }, {"stop", "cancel"}, 0},
        {[](Params& p, std::function<void()> cancel) { p.onStop = cancel; }, {"start", "complete"}, 30},
        {[](Params& p, std::function<void()> cancel) {
             // In 500 ms the box makes 30 steps of one unit. The fraction callback at 0.5 comes
             // before the step's new position is written, so the box stays at 14 rather than 15.
             p.onFrac = {{0.5, [cancel](double) { cancel(); }}};
         },
         {"start", "stop", "cancel"},
         14},
        {[](Params& p, std::function<void()> cancel) {
             // At the last fraction the end value is already in place, but cancelling here still
             // turns the completion into a cancellation.
             p.onFrac = {{1, [cancel](double) { cancel(); }}};
         },
         {"start", "stop", "cancel"},
         30},
    };
    for (const auto& [arm, expected, x] : cases) {
        box.x = 0;
        ImprovedTween tween;
        Params params = noting({.x = 30});
        // Starting another tween right after cancelling changes the registry while it is being
        // worked through, which the running step has to withstand.
        arm(params, [&] { tween.cancel(), improved().to(box, {}); });
        tween = improved().to(box, params);
        advance(1s);
        // Takes the recorded calls and empties the list for the next case.
        EXPECT_EQ(std::exchange(calls, {}), expected);
        EXPECT_NEAR(box.x, x, kClose);
    }
}

TEST_F(Transitions, RemovedTargetCancelsOnceTheTweenRunsAndAGoneOwnerEndsItSilently) {
    auto controls = std::make_unique<ImprovedTransitionControls>();
    controls->startTransition("id", improved().to(box, {.onCancel = note("replaced")}));
    // Replacing under the id cancels the first tween with its callback. Destroying the controls
    // afterwards ends the second without calling any.
    controls->startTransition("id", improved().to(box, noting({})));
    controls.reset();
    const auto tween = improved().to(box, noting({.x = 1, .loopCount = ImprovedTweenParams::kEndless}));
    tween.pause();
    // A paused tween does not look at its target, so the removal is noticed after resuming. It was
    // paused before its first step, so "start" never comes.
    box.removeSelf();
    step(3);
    EXPECT_THAT(calls, ElementsAre("replaced"));

    tween.resume();
    step(3);
    EXPECT_THAT(calls, ElementsAre("replaced", "stop", "cancel"));
    EXPECT_THAT(device.printed, ElementsAre("Transition Warning: Object Missing. Cancelling transition."));
}

TEST_F(Transitions, CancelAllTakesTheLatestFirstAndATweenOfNoTimeEndsOnTheNextStep) {
    improved().to(box, {.onCancel = note("first")});
    improved().to(box, {.onCancel = note("second")});
    improved().cancelAll();
    improved().to(box, {.x = 5, .time = 0ms, .onComplete = note("instant")});
    // Even with no duration the value is not set inside the call but on the next step.
    EXPECT_EQ(box.x, 0);
    step();
    EXPECT_EQ(box.x, 5);
    EXPECT_THAT(calls, ElementsAre("second", "first", "instant"));
}

TEST(EasingCombinators, GiveTheirValuesAtEachQuarter) {
    using namespace WFEasing;
    using easing::inQuad, easing::linear;
    const struct {
        const char* name;
        engine::Easing curve;
        // Expected values at 0, 1/4, 1/2, 3/4 and 1.
        std::array<double, 5> values;
    } cases[] = {
        {"continuousLoop", continuousLoop, {0, 0.5, 1, 0.5, 0}},
        {"zigZag", zigZagEasings(linear, inQuad), {0, 0.5, 1, 0.25, 0}},
        {"loop", loopEasing(inQuad), {0, 0.25, 1, 0.25, 0}},
        {"bezier", bezier1D({0, 1, 0}), {0, 0.375, 0.5, 0.375, 0}},
        {"cubic bezier", bezier1D({0, 0, 0, 1}), {0, 1 / 64., 1 / 8., 27 / 64., 1}},
        {"phase", phaseEasing(linear, -100ms, 400ms), {0.75, 0, 0.25, 0.5, 0.75}},
        {"reverse", reverseEasing(inQuad), {1, 0.5625, 0.25, 0.0625, 0}},
        {"mirror", mirrorEasing(inQuad), {1, 0.9375, 0.75, 0.4375, 0}},
        {"chop", chopEasing(inQuad, 0.5, 1), {0, 0.1875, 5 / 12., 0.6875, 1}},
        {"flat chop", chopEasing(constant(0.3), 0.2, 0.6), {0.3, 0.3, 0.3, 0.3, 0.3}},
        {"concat", concatEasingsFrac(linear, linear, 0.25), {0, 1, 1 / 3., 2 / 3., 1}},
        {"concat at 0", concatEasingsFrac(inQuad, linear, 0), {0, 0.25, 0.5, 0.75, 1}},
        {"concat at 1", concatEasingsFrac(linear, inQuad, 1), {0, 0.25, 0.5, 0.75, 1}},
    };
    for (const auto& [name, curve, values] : cases) {
        for (int quarter = 0; quarter <= 4; ++quarter)
            EXPECT_NEAR(curve(quarter / 4.0), values[quarter], kClose) << name;
    }
    // The last two arguments are a start and a change, not an end: 10 + 40 * 25 / 100 = 20.
    EXPECT_NEAR(chopEasing1D(linear, 0.2, 0.6, 100, 10, 40)(25), 20, kClose);
    // A duration of zero yields the end value, 10 + 40, without dividing by it.
    EXPECT_EQ(valueAt(linear, 0, 0, 10, 40), 50);
}

}  // namespace
}  // namespace wfkit
