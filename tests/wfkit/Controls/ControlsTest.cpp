/*
 * Feeds simulated fingers and sensor readings to the touch, tilt, gesture, swipe and pad controls
 * and compares what they report. Most fixtures turn events into short strings in `calls`, and
 * `takeCalls()` hands these over and empties the list. Several tests also check the input focus,
 * since a control that ends or is destroyed during a touch must let go of the finger. Others
 * destroy or remove the control from inside its own callback.
 */
#include <fmt/core.h>

#include "support/engine/FakeMotionSensors.h"
#include "support/wfkit/WidgetTest.h"
#include "wfkit/Controls/WFAccelerometerControl.h"
#include "wfkit/Controls/WFDPad.h"
#include "wfkit/Controls/WFGestureRecognizer.h"
#include "wfkit/Controls/WFSwipe.h"
#include "wfkit/Controls/WFTouchControl.h"

namespace wfkit {
namespace {

using engine::DeviceOrientation;
using engine::Vec2;

class Controls : public support::WidgetTest {
protected:
    engine::EventDispatcher& events() { return runtime().events(); }
    // Looks at finger 1 alone, the one the single-finger helpers are expected to use.
    bool isFocusFree() { return runtime().input().focus(1) == nullptr; }

    engine::DisplayObject& surface = show(block(300, 200).builder());
};

// Records phase and x position. An event may lack a position, which is written as "nowhere". The
// listener is registered before activation, so nothing the control posts from then on is missed.
class TouchControl : public Controls {
protected:
    void SetUp() override {
        runtime().input().setMultitouch(true);
        events().on(kTouchControl, surface, [this](const TouchControlEvent& event) {
            constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            calls.push_back(fmt::format("{} {}", kPhases[static_cast<int>(event.phase)],
                                        event.position ? fmt::format("{}", event.position->x) : "nowhere"));
        });
        control->activate();
    }

    std::unique_ptr<WFTouchControl> control = std::make_unique<WFTouchControl>(surface);
};

// Finger 1 keeps steering at x = 10 and, once finger 2 is down, its move to 20 is ignored. Lifting
// finger 2 posts no end, because finger 1 is still there: the position returns to 200, where that
// finger came down, and its next move is posted again.
TEST_F(TouchControl, TheLatestFingerSteers) {
    touchDown({200, 160}, 1);
    touchMove({10, 160}, 1);
    touchDown({300, 160}, 2);
    touchMove({20, 160}, 1);
    touchMove({310, 160}, 2);
    touchUp({310, 160}, 2);
    EXPECT_EQ(control->position(), (Vec2{200, 160}));
    touchMove({30, 160}, 1);
    touchCancel({30, 160}, 1);
    EXPECT_EQ(takeCalls(), (Calls{"began 200", "moved 10", "moved 310", "moved 30", "cancelled 30"}));
    EXPECT_TRUE(isFocusFree());
}

// Deactivating posts an end even with no finger down, then without a position. With a finger down
// it gives the last position, and the later lift adds nothing. Destroying the control inside its
// own "began" event posts no end but must still free the focus.
TEST_F(TouchControl, DeactivatingPostsAnEndAndDestroyingDoesNot) {
    control->deactivate();
    tap(kMiddle);
    control->activate();
    touchDown(kMiddle);
    control->deactivate();
    touchUp(kMiddle);
    EXPECT_EQ(takeCalls(), (Calls{"ended nowhere", "began 240", "ended 240"}));

    control->activate();
    events().on(kTouchControl, surface, [this] { control.reset(); });
    touchDown(kMiddle);
    EXPECT_TRUE(isFocusFree());
    touchUp(kMiddle);
    EXPECT_EQ(takeCalls(), Calls{"began 240"});
}

class TiltControl : public Controls {
protected:
    // Both axes run from 0 to 160, so the control rests at 80. `emplace` destroys the previous
    // control first, which gives each case a new start.
    void create(AccelerometerControlParams params = {}) {
        params.xMin = params.yMin = 0;
        params.xMax = params.yMax = 160;
        control.emplace(context(), params).activate();
    }
    // {-1, -1} lies outside the control's range, so getting it back means that no event was
    // posted.
    Vec2 positionAfter(const engine::AccelerometerEvent& reading) {
        Vec2 posted{-1, -1};
        const auto listener = events().on(kAccelerometerControl, [&](const auto& event) { posted = event.position; });
        sensors.play({reading});
        return posted;
    }

    support::FakeMotionSensors& sensors = device.plugins().install(std::make_shared<support::FakeMotionSensors>(*this));
    std::optional<WFAccelerometerControl> control;
};

// A gravity of 0.25 moves the position by 40 and 0.125 by 20, from the middle at 80. Portrait
// gives {80 + 40, 80 - 20}, upside down flips both signs, and landscape left swaps the axes to {80
// + 20, 80 - 40}. With no supported orientations listed, the one at the start stays in force after
// a turn.
TEST_F(TiltControl, TheOrientationChoosesTheAxes) {
    using enum DeviceOrientation;
    const struct {
        std::vector<DeviceOrientation> supported;
        DeviceOrientation atStart, later;
        Vec2 position;
    } cases[] = {{{}, kPortrait, kLandscapeLeft, {120, 60}},
                 {{}, kPortraitUpsideDown, kFaceUp, {40, 100}},
                 {{kLandscapeLeft}, kPortrait, kPortrait, {100, 40}},
                 {{kLandscapeLeft}, kLandscapeLeft, kPortraitUpsideDown, {40, 100}},
                 {{kLandscapeLeft, kLandscapeRight}, kLandscapeLeft, kLandscapeRight, {60, 120}},
                 {{kLandscapeRight, kFaceUp}, kFaceUp, kFaceUp, {120, 60}}};
    for (const auto& [supported, atStart, later, position] : cases) {
        // The device is turned before the control is created, since the orientation at that moment
        // matters as well as the later one.
        sensors.turnTo(atStart);
        create({.suportedOrientations = supported});
        sensors.turnTo(later);
        EXPECT_EQ(positionAfter({.xGravity = 0.25, .yGravity = 0.125}), position);
    }
}

// `xGravityMax` holds the steep x reading to 80 + 40 = 120, while y runs past its upper bound and
// stops at 160. At a frequency of 4 one reading takes 1000 / 4 = 250 ms.
TEST_F(TiltControl, LimitsSumsAndCalibration) {
    create({.yAcceleration = 2, .xGravityMax = 0.25, .yGravityScale = 8, .frequency = 4});
    EXPECT_EQ(control->state().position, (Vec2{80, 80}));
    const engine::AccelerometerEvent steep{.xGravity = 0.75, .yGravity = -0.5, .xInstant = 3, .yInstant = 1};
    EXPECT_EQ(positionAfter(steep), (Vec2{120, 160}));
    EXPECT_NEAR(runtime().now().count(), 250, 1);

    control->deactivate();
    EXPECT_EQ(positionAfter(steep), (Vec2{-1, -1}));
    control->activate();
    sensors.play({steep});
    // Calibrating makes the current tilt the new zero, so the same reading now gives the middle.
    // `gravityTotal` still shows the full tilt, without the calibration taken off.
    control->calibrate();
    EXPECT_EQ(positionAfter(steep), (Vec2{80, 80}));
    EXPECT_EQ(control->state().gravityTotal, (Vec2{6, -4}));
}

// This fixture installs no sensor plugin, so construction must work without one.
TEST_F(Controls, TiltWithoutSensorsRestsInTheMiddleOfTheScreen) {
    EXPECT_EQ(WFAccelerometerControl(context()).state().position, kMiddle);
}

// Collects each gesture with its finger count. With `endsAtFirstReport` set, the callback destroys
// the recognizer while it is still reporting; the list belongs to the fixture and outlives it.
class Gestures : public Controls {
protected:
    using Reports = std::vector<std::pair<Gesture, int>>;

    void SetUp() override {
        const auto report = [this](Gesture gesture, int fingers, const GestureTouches&) {
            reports.emplace_back(gesture, fingers);
            if (endsAtFirstReport) recognizer.reset();
        };
        recognizer = std::make_unique<WFGestureRecognizer>(GestureParams{area, surface, report});
        recognizer->start();
    }
    Reports takeReports() { return std::exchange(reports, {}); }

    engine::DisplayObject& area = show(block(100, 60).builder());
    std::unique_ptr<WFGestureRecognizer> recognizer;
    Reports reports;
    bool endsAtFirstReport = false;
};

// The table brackets the limits. Travel of 10 on both axes is still a tap, and 12 is neither tap
// nor swipe. A swipe of 30 stays straight with 20 on the other axis, becomes diagonal with 30, and
// counts as nothing with 25. Negative y is up.
TEST_F(Gestures, OneFinger) {
    using enum Gesture;
    const std::pair<Vec2, std::optional<Gesture>> cases[] = {{{30, 20}, kGestureSwipeRight},
                                                             {{35, 25}, std::nullopt},
                                                             {{35, 30}, kGestureSwipeBottomRight},
                                                             {{30, -30}, kGestureSwipeUpperRight},
                                                             {{-30, 30}, kGestureSwipeBottomLeft},
                                                             {{-30, -30}, kGestureSwipeUpperLeft},
                                                             {{-200, 0}, kGestureSwipeLeft},
                                                             {{20, 30}, kGestureSwipeDown},
                                                             {{0, -30}, kGestureSwipeUp},
                                                             {{10, -10}, kGestureTap},
                                                             {{0, 12}, std::nullopt}};
    for (const auto& [travel, gesture] : cases) {
        touchDown(kMiddle);
        touchMove(kMiddle + travel);
        // The repeated move checks that a gesture is reported once per touch, however many moves
        // it has.
        touchMove(kMiddle + travel);
        touchUp(kMiddle + travel);
        EXPECT_EQ(takeReports(), (gesture ? Reports{{*gesture, 1}} : Reports{})) << travel.x << ", " << travel.y;
    }

    tap(kMiddle + Vec2{99, 0});
    tap(kMiddle + Vec2{100, 0});
    EXPECT_EQ(reports.size(), 1) << "the area reaches a whole width from its origin";
}

// Two fingers give one report with a count of 2, not one each. If they disagree, nothing is
// reported, not even for the finger that made a proper swipe.
TEST_F(Gestures, TwoFingersMustAgree) {
    const auto both = [this](Vec2 first, Vec2 second) {
        touchDown(kMiddle, 1);
        touchDown(kMiddle, 2);
        touchMove(kMiddle + first, 1);
        touchMove(kMiddle + second, 2);
        touchUp(kMiddle + first, 1);
        touchUp(kMiddle + second, 2);
        return takeReports();
    };
    EXPECT_EQ(both({-40, 0}, {-40, 0}), (Reports{{Gesture::kGestureSwipeLeft, 2}}));
    EXPECT_EQ(both({-40, 0}, {220, 0}), Reports{}) << "the second lifts off the surface";
    EXPECT_EQ(both({}, {}), (Reports{{Gesture::kGestureTap, 2}}));
    recognizer->stop();
    EXPECT_EQ(both({}, {}), Reports{});
}

TEST_F(Gestures, TheCallbackMayDestroyTheRecognizer) {
    endsAtFirstReport = true;
    drag(kMiddle, {400, 160});
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(isFocusFree());
}

// Records the directions posted on the surface.
class Swipe : public Controls {
protected:
    void SetUp() override {
        surface.on(kSwipe, surface, [this](const SwipeEvent& event) {
            constexpr const char* kDirections[] = {"left", "right", "up", "down"};
            calls.push_back(kDirections[static_cast<int>(event.direction)]);
        });
    }
    // One frame is taken off the wait because the simulated touch uses one itself, so the lift
    // comes `after` the press by the given time.
    Calls release(Vec2 travel, engine::Millis after) {
        touchDown(kMiddle);
        advance(after - engine::kStep);
        touchUp(kMiddle + travel);
        return takeCalls();
    }
};

// Speed is judged per axis: 50 in 400 ms (0.125 per ms) and 60 in 500 ms (0.12) are enough, 50 in
// 600 ms (about 0.083) is not. Adding the listener a second time neither doubles the events nor
// changes the sensitivity.
TEST_F(Swipe, AReleaseSwipesOnEachAxisThatWasFastEnough) {
    addSwipeEventListener(surface);
    addSwipeEventListener(surface, {.speedSensitivity = 1});
    EXPECT_EQ(release({-50, 0}, 400ms), Calls{"left"});
    EXPECT_EQ(release({-50, 0}, 600ms), Calls{});
    EXPECT_EQ(release({10, -60}, 500ms), Calls{"up"});
    EXPECT_EQ(release({150, 150}, 500ms), (Calls{"right", "down"}));

    // The finger came down elsewhere, so lifting it over the surface must not swipe. A stray call
    // would show up in the last expectation.
    touchDown(kFarAway);
    touchUp(kMiddle);
    removeSwipeEventListener(surface);
    EXPECT_EQ(release({150, 150}, 500ms), Calls{});
}

// The move from 240 to 280 reaches the limit of 40 exactly and swipes at once, without waiting for
// the lift. Neither the next move nor the lift at 350 swipes again. The four touch notes show that
// the down, both moves and the lift still reach other listeners.
TEST_F(Swipe, PassingALimitSwipesOnceAndConsumesNothing) {
    addSwipeEventListener(surface, {.xLimit = 40});
    events().on(engine::kTouch, surface, note("touch"));
    touchDown(kMiddle);
    touchMove({280, 160});
    touchMove({281, 160});
    EXPECT_TRUE(isFocusFree());
    touchUp({350, 160});
    EXPECT_EQ(takeCalls(), (Calls{"touch", "touch", "right", "touch", "touch"}));
}

// The diagonal release would post "right" and then "down"; removal inside the first event
// suppresses the second. Adding it again afterwards works as new.
TEST_F(Swipe, AListenerMayRemoveIt) {
    addSwipeEventListener(surface);
    surface.on(kSwipe, surface, [this] { removeSwipeEventListener(surface); });
    EXPECT_EQ(release({150, 150}, 500ms), Calls{"right"});
    addSwipeEventListener(surface);
    EXPECT_EQ(release({0, 150}, 500ms), Calls{"down"});
}

// Builds a pad with real buttons and records its events as phase and button. `kCenter` is where
// the pad sits on the stage, so touches are given relative to it.
class DPad : public support::WidgetTest {
protected:
    void create(DPadParams params = {}) {
        const auto at = [this](double x, double y) {
            return DPadButtonParams{general, "bt_check_notpressed", "bt_check_pressed", x, y};
        };
        // The order matters: left, up, right, down, matching the names in `kButtons`, with a plain
        // square last.
        params.buttons = {at(-45, 0), at(0, -45), at(45, 0), at(0, 45), block(40, 40, engine::Color::gray(0.4))};
        pad = stage().add<WFDPad>(context(), params);
        runtime().events().on(kDPadEvent, *pad, [this](const DPadEvent& event) {
            constexpr const char* kPhases[] = {"pressed", "moved", "released"};
            constexpr const char* kButtons[] = {"left", "up", "right", "down"};
            // Events from a finger have the pad itself as target. Those repeated by holding have
            // another, which is how they are told apart here.
            calls.push_back(fmt::format("{} {}",
                                        pad.get() == event.target ? kPhases[static_cast<int>(event.phase)] : "repeat",
                                        event.button ? kButtons[static_cast<int>(*event.button)] : "none"));
        });
    }

    static constexpr Vec2 kCenter{80, 235};
    engine::Handle<WFDPad> pad;
};

// The diagonals divide the pad, and the points on them show who wins a tie: up takes the center
// and both upper corners, right the lower right corner, down the lower left. Points on the padded
// edge still count, but one unit further gives no button. A pad without buttons throws.
TEST_F(DPad, ZonesAreTrianglesThatReachIntoThePadding) {
    using enum DPadDirection;
    create();
    // The first pad has no padding and serves only to measure: half its size plus 10 is the corner
    // of the padded one.
    const Vec2 corner = Vec2{pad->width(), pad->height()} / 2 + Vec2{10, 10};
    create({.padding = 10});
    const std::pair<Vec2, DPadDirection> zones[] = {
        {{0, 0}, kDPadUp},    {{1, -1}, kDPadUp},     {{-1, -1}, kDPadUp},      {{1, 1}, kDPadRight},
        {{-1, 1}, kDPadDown}, {{-1, 0.9}, kDPadLeft}, {{0.5, -0.4}, kDPadRight}};
    for (const auto& [share, direction] : zones) {
        EXPECT_EQ(pad->buttonAt(kCenter + Vec2{corner.x * share.x, corner.y * share.y}), &pad->button(direction));
    }
    EXPECT_EQ(pad->buttonAt(kCenter + Vec2{corner.x + 1, 0}), nullptr);
    EXPECT_THROW(WFDPad(context(), {}), engine::Error);
}

// Leaving the pad releases the button; further moves outside are "moved none", and coming back
// presses again without a new touch. A second finger gets its own press and release, and does not
// release the button held by the first.
TEST_F(DPad, AFingerSlidesFromZoneToZoneAndOffThePad) {
    create();
    touchDown(kCenter + Vec2{0, -40});
    EXPECT_TRUE(pad->button(DPadDirection::kDPadUp).pressed());
    snapshot("dpad");
    advance(1s);
    for (const Vec2 place : {Vec2{5, -30}, {40, 0}, {200, 0}, {210, 0}, {0, 40}}) touchMove(kCenter + place);
    EXPECT_FALSE(pad->button(DPadDirection::kDPadUp).pressed());
    runtime().input().setMultitouch(true);
    touchDown(kCenter + Vec2{-40, 0}, 2);
    touchCancel(kCenter, 2);
    EXPECT_EQ(takeCalls(), (Calls{"pressed up", "moved up", "released up", "pressed right", "released right",
                                  "moved none", "pressed down", "pressed left", "released left"}));
}

// Refreshing with no button pressed posts nothing, and pressing from code posts no event either.
// The reset after 200 ms starts the 300 ms delay anew, so stopping it 200 ms later comes in time.
// Started by hand, the refresh skips the delay and repeats once within 100 ms.
TEST_F(DPad, TheRepeatsCanBeStoppedAndStartedByHand) {
    create({.holdDelayTime = 300ms});
    pad->startHoldRefresh();
    advance(100ms);
    pad->pressButton(&pad->button(DPadDirection::kDPadUp));
    advance(200ms);
    pad->resetHoldDelay();
    advance(200ms);
    pad->stopHoldDelay();
    advance(1s);
    EXPECT_EQ(takeCalls(), Calls{});
    pad->startHoldRefresh();
    advance(100ms);
    pad->stopHoldRefresh();
    advance(1s);
    EXPECT_EQ(takeCalls(), Calls{"repeat up"});
}

// Sliding to another button starts the delay again, so "right" gets no repeat in 360 ms although
// "up" had begun repeating. The lift ends the repeats.
TEST_F(DPad, AHeldButtonRepeatsUntilTheFingerOrThePadGoes) {
    create({.holdDelayTime = 300ms});
    touchDown(kCenter);
    advance(360ms);
    EXPECT_EQ(takeCalls(), Calls{"pressed up"});
    advance(100ms);
    touchMove(kCenter + Vec2{40, 0});
    advance(360ms);
    touchUp(kCenter);
    advance(1s);
    EXPECT_EQ(takeCalls(), (Calls{"repeat up", "repeat up", "released up", "pressed right", "released right"}));

    touchDown(kCenter);
    // Registered after the press, so it first acts on "released up". With the pad gone, "pressed
    // right" and the repeats never come.
    const auto remover = runtime().events().on(kDPadEvent, [this] { pad->removeSelf(); });
    touchMove(kCenter + Vec2{40, 0});
    advance(1s);
    EXPECT_EQ(takeCalls(), (Calls{"pressed up", "released up"}));
}

}  // namespace
}  // namespace wfkit
