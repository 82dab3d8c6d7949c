/*
 * Checks the debugging helpers by what they leave visible: texts and colors of the overlay, pixels
 * of a drawn frame, and printed lines. Frame times are made by hand, by moving the device clock
 * between steps. Stepping through the fixture advances time, while stepping the runtime directly
 * gives frames that take none.
 */
#include <gmock/gmock.h>

#include "engine/core/Diagnostics.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFDebug.h"
#include "wfkit/Core/WFLeakDetector.h"
#include "wfkit/Core/WFObjectListeners.h"

namespace wfkit {
namespace {

using engine::DrawMode;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

using DebugAids = support::CoreTest;

// One frame lasts 1/12 + 1/60 = 0.1 s, hence the minimum of 10. The ten saved times add up to 9/60
// + 0.1 = 0.25 s, hence the average of 40. Texture memory is rounded up, from 1.230001 to 1.24.
// The second call returns the existing overlay and its options have no effect, as the memory line
// shows.
TEST_F(DebugAids, OverlayShowsRatesAndSurvivesFramesOfNoTime) {
    WFDebug debug(context());
    engine::Group& overlay = debug.showFPS({.maxSavedTimes = 10});
    EXPECT_EQ(&debug.showFPS({.showMemoryUsage = false}), &overlay);
    runtime().diagnostics().textureBytes = 1'230'001;
    step(5);
    device.epochSeconds += 1.0 / 12;
    step(6);
    // The heap is never empty by now, whichever allocator serves it.
    EXPECT_THAT(shownTexts(),
                ElementsAre("Tex: 1.24 MB", "fps (cur/min/avg)", "60/10/40", MatchesRegex("Mem: [1-9][0-9.e+]*")));
    snapshot("fps-overlay");

    // Ten frames without time replace the whole history, and the rate stops at 1000 instead of
    // dividing by zero.
    for (int frame = 0; frame < 10; ++frame) runtime().step();
    EXPECT_THAT(shownTexts(), Contains("1000/1000/1000"));
}

// The first step takes in the five-second gap and the second is an ordinary frame, so the worst
// time is red while the current one is back to green.
TEST_F(DebugAids, OverlaySquaresTurnFromGreenToRed) {
    WFDebug debug(context());
    debug.showFPS({.showFrameTimeAsFPS = false, .updateInterval = 1, .coloredDisplay = true, .textualDisplay = false});
    device.epochSeconds += 5;
    step(2);
    const auto rects = findAll<engine::Rect>();
    ASSERT_EQ(rects.size(), 4u);
    const engine::Color current = rects[3]->fillColor, worst = rects[2]->fillColor;
    EXPECT_NEAR(current.g - current.r, 0.81, 1e-6);
    EXPECT_NEAR(worst.r - worst.g, 0.81, 1e-6);
    snapshot("fps-squares");
}

// The toggles are added twice on purpose: if both took effect, one key press would switch the mode
// and straight back.
TEST_F(DebugAids, KeysSwitchTheDrawModeInADebugBuildOnly) {
    WFDebug release(context());
    release.addDebugToggles();
    pressKey("v");
    EXPECT_EQ(runtime().diagnostics().drawMode, DrawMode::kNormal);

    config.configWF.debug = true;
    // The debug flag is changed in the configuration, so a restart is needed before the new helper
    // sees it.
    restart();
    WFDebug debug(context());
    debug.addDebugToggles();
    debug.addDebugToggles();
    auto& box = stage().add<engine::Rect>(engine::Size{100, 100});
    box.setPosition({200, 150});
    box.fillColor = {1, 0, 0};
    runtime().physics().start();
    runtime().physics().addBody(box, engine::BodyType::kStatic, {{.radius = 20}, {}});

    // The box spans x from 150 to 250 and the body's circle ends at 220, so x = 150 and 219.8
    // sample their outlines, and {190, 160} the inside of both. The first key leaves outlines on
    // black; the other draws the body's outline over the normal picture, and pressed again,
    // restores it.
    pressKey("v");
    EXPECT_EQ(draw().at({190, 160}), engine::kBlack);
    EXPECT_GT(draw().at({150, 160}).b, 0.3);
    pressKey("n");
    EXPECT_EQ(draw().at({190, 160}), box.fillColor);
    EXPECT_GT(draw().at({219.8, 150}).g, 0.5);
    snapshot("hybrid");
    pressKey("n");
    EXPECT_EQ(draw().at({219.8, 150}), box.fillColor);
}

// An object tracked twice is listed twice. Objects that were untracked or have been destroyed are
// left out.
TEST_F(DebugAids, LeakDetectorListsWhatStillExists) {
    WFLeakDetector detector(context());
    auto &leaked = stage().add<engine::Group>(), &removed = stage().add<engine::Group>();
    const engine::Trackable forgiven;
    for (const engine::Trackable* object :
         std::array<const engine::Trackable*, 4>{&leaked, &leaked, &removed, &forgiven}) {
        detector.track(*object);
    }
    detector.untrack(forgiven);
    removed.removeSelf();

    std::vector<const engine::Trackable*> listed;
    detector.start({.print = [&](const engine::Trackable& object) { listed.push_back(&object); }});
    // A start while the detector is running is ignored: the list still goes to the first printer.
    detector.start({.delay = 1ms});
    advance(1s);
    EXPECT_THAT(listed, ElementsAre(&leaked, &leaked));

    detector.stop();
    detector.untrackAll();
    device.printed.clear();
    detector.start({.delay = 800ms});
    advance(1s);
    EXPECT_THAT(device.printed, ElementsAre(StartsWith("= WFLeakDetector START = : \t"), "Objects alive:\t0",
                                            StartsWith("= WFLeakDetector  END  = : \t")));
}

// Listeners can be found by the object that owns them or by the handle returned for a plain
// function. The list puts the function first although the owner's listener was added before it.
// Resetting a handle removes its listener.
TEST(ListenerQueries, TellFunctionsFromObjectsAndOneEventFromAnother) {
    engine::EventDispatcher object;
    const engine::Trackable owner;
    EXPECT_FALSE(hasListenerForEvent(object, "tap"));
    object.on(engine::kTap, owner, [] {});
    const auto function = object.on(engine::kTap, [] {});
    auto other = object.on(engine::kTouch, [] {});

    EXPECT_TRUE(isListenerOnObject(object, "tap", owner));
    EXPECT_TRUE(isListenerOnObject(object, "tap", function));
    EXPECT_FALSE(isListenerOnObject(object, "touch", owner));
    EXPECT_FALSE(isListenerOnObject(object, "tap", other));
    EXPECT_THAT(getListenersForEvent(object, "tap"), ElementsAre(function.connection(), testing::NotNull()));
    other.reset();
    EXPECT_FALSE(hasListenerForEvent(object, "touch"));
}

}  // namespace
}  // namespace wfkit
