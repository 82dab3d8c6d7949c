/*
 * Checks when the engine calls back in a step, what an error in a callback does, and what happens
 * when a callback removes its own object. One table holds ways to arm a callback, another ways to
 * remove the object, and two tests run through them. The first test takes the order of the sources
 * as the order in which errors must appear, so a new entry has to stand where its phase comes in
 * the step.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/motion/Timers.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Callback = std::function<void()>;

/// One way in which the engine calls back on behalf of an object at the origin, on the next step or soon after.
struct Source {
    const char* name;
    void (*arm)(Runtime&, DisplayObject&, Callback);
};

// In the order of a step.
const Source kSources[] = {
    {"touch",
     [](Runtime& runtime, DisplayObject& object, Callback call) {
         object.on(kTouch, object, call);
         runtime.input().setFocus(object);
         runtime.input().postTouch(TouchPhase::kBegan, 1, {});
     }},
    {"tap",
     [](Runtime& runtime, DisplayObject& object, Callback call) {
         object.on(kTap, object, call);
         runtime.input().postTouch(TouchPhase::kBegan, 1, {});
         runtime.input().postTouch(TouchPhase::kEnded, 1, {});
     }},
    {"key",
     [](Runtime& runtime, DisplayObject& object, Callback call) {
         runtime.events().on(kKey, object, call);
         runtime.input().postKey({"back"});
     }},
    {"post", [](Runtime& runtime, DisplayObject& object, Callback call) { runtime.post(object, call); }},
    {"collision",
     [](Runtime& runtime, DisplayObject& object, Callback call) {
         object.on(kCollision, object, call);
         runtime.physics().start();
         runtime.physics().addBody(object, BodyType::kDynamic);
         // Both bodies sit at the parent's origin, so they overlap from the start and collide in
         // the first step.
         runtime.physics().addBody(object.parent()->add<Rect>(Size{5, 5}), BodyType::kStatic);
     }},
    {"timer", [](Runtime& runtime, DisplayObject& object,
                 Callback call) { runtime.timers().start(object, 0ms, call, Timers::kEndless); }},
    {"tweenStart",
     [](Runtime& runtime, DisplayObject& object, Callback call) {
         // Called at both ends, so that a tween which outlived its object would be counted a
         // second time.
         runtime.tweens().to(object, {.alpha = 0.5, .onStart = call, .onComplete = call});
     }},
    {"tweenTrack",
     [](Runtime& runtime, DisplayObject& object, Callback call) {
         const TweenTrack track{[] { return 0.0; }, [call](double) { call(); }, 1};
         runtime.tweens().to(object, {.tracks = {track}});
     }},
    {"tweenEnd", [](Runtime& runtime, DisplayObject& object,
                    Callback call) { runtime.tweens().to(object, {.time = 0ms, .onComplete = call}); }},
    {"frame",
     [](Runtime& runtime, DisplayObject& object, Callback call) { runtime.events().on(kEnterFrame, object, call); }},
};

class RuntimeTest : public support::EngineTest {};

TEST_F(RuntimeTest, StepRunsItsPhasesInOrderAndAnErrorInOneStopsNoOther) {
    auto& box = stage().add<Rect>(Size{10, 10});
    std::vector<std::string> expected;
    for (const Source& source : kSources) {
        const std::string name = source.name;
        // A tap is posted as touches, which the touch listener on the same box would hear as well
        // and report again.
        if (name == "tap") continue;
        source.arm(runtime(), box, [name] { throw Error(name); });
        expected.push_back(name);
    }
    step();
    EXPECT_EQ(takeUnhandledErrors(), expected);
    EXPECT_EQ(device.timesPrinted("collision"), 1);
}

TEST_F(RuntimeTest, ExitEventReachesEveryListenerEvenWhenTheErrorListenerFailsToo) {
    bool saved = false;
    // The failing listener comes first, so the saving one is reached only if the dispatch goes on
    // past the error.
    const auto failing = runtime().events().on(kSystem, [] { throw Error("first"); });
    const auto saving = runtime().events().on(kSystem, [&] { saved = true; });
    const auto reporting = runtime().events().on(kUnhandledError, [] { throw Error("second"); });
    sendSystemEvent(SystemEvent::Type::kApplicationExit);
    EXPECT_TRUE(saved);
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre("first"));
    // The error listener's own error is only printed; reporting it would call the same listener
    // once more.
    EXPECT_EQ(device.timesPrinted("second"), 1);
}

TEST_F(RuntimeTest, CallPostedDuringAStepWaitsForTheNext) {
    bool called = false;
    // Keys come before posted calls within a step, so without the wait this one would run in the
    // step that posted it.
    const auto keys = runtime().events().on(kKey, [&] { runtime().post(stage(), [&] { called = true; }); });
    runtime().input().postKey({"a"});
    step();
    EXPECT_FALSE(called);
    step();
    EXPECT_TRUE(called);
}

/// What a callback does to the object that it was called for. The sanitizers are the sharpest judges here.
struct Removal {
    const char* name;
    void (*apply)(DisplayObject&);
};

const Removal kRemovals[] = {
    {"itself", [](DisplayObject& object) { object.removeSelf(); }},
    {"parent", [](DisplayObject& object) { object.parent()->removeSelf(); }},
    {"scene", [](DisplayObject& object) { object.runtime().scenes().purgeScene("level"); }},
    {"nextScene", [](DisplayObject& object) { object.runtime().scenes().gotoScene("level"); }},
    {"stage", [](DisplayObject& object) { object.runtime().clearStage(); }},
};

TEST_F(RuntimeTest, ObjectRemovedFromInsideItsOwnCallbackHearsNoMoreAndIsFreedWithTheStep) {
    for (const Source& source : kSources) {
        for (const Removal& removal : kRemovals) {
            SCOPED_TRACE(std::string(source.name) + " removes " + removal.name);
            // Each pair of source and removal gets a fresh runtime, so nothing armed for the last
            // pair is left.
            stopRuntime();
            Scenes& scenes = runtime().scenes();
            // The nextScene removal counts on this: leaving a scene has to destroy it, and the box
            // with it.
            scenes.setPurgeOnSceneChange(true);
            scenes.registerScene("level", [&](auto) { return std::make_shared<Scene>(runtime()); });
            scenes.gotoScene("level");
            step();
            auto& box = scenes.current()->add<Group>().add<Rect>(Size{10, 10});
            const std::weak_ptr<DisplayObject> memory = box.weak_from_this();

            int calls = 0;
            // After the removal the callback still reads its own capture and writes to the box, so
            // both must live until it returns. A string of 100 characters is kept on the heap, so
            // a capture destroyed too early shows up as a read of freed memory.
            source.arm(runtime(), box, [&, captured = std::string(100, 'x')] {
                removal.apply(box);
                box.x = static_cast<double>(captured.size());
                ++calls;
            });
            step();
            // Lifts the finger that the touch source left down; a listener that survived would
            // count this.
            touchUp({});
            EXPECT_TRUE(memory.expired());
            advance(1s);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(runtime().timers().activeCount() + runtime().tweens().activeCount(), 0);
        }
    }
}

}  // namespace
}  // namespace engine
