/*
 * Exercises how objects hear notifications and change state: the notification centre, the state
 * machine, the tree of game objects with its start, pause, resume and stop hooks, and the entity
 * that restarts and finishes. Most tests append a label to a list of calls in each hook and
 * compare the whole list, so the order and the number of calls are both fixed. Much of the file is
 * about calls that come back in from a hook or listener: adding or removing others, asking for
 * another change of state, or destroying the object that is running. The tests with timers and
 * tweens move the fake clock themselves.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFEntity.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;
using enum GameObjectState;

constexpr Notification<int> kScored{"kScored"};
constexpr Notification<> kPause{"kPause"}, kResume{"kResume"}, kStop{"kStop"}, kRestart{"kRestart"}, kExit{"kExit"};

// A listener hears a notification if its own phases begin the posted path, and shorter paths are
// served first. "plain" is registered last yet hears first, because its path is empty.
TEST(Notifications, PathReachesTheNameFirstAndThenThePhasesThatBeginIt) {
    WFNotification centre;
    Calls calls;
    const auto listen = [&](Phases phases, std::string label) {
        return centre.registerListener(kScored, std::move(phases), [&calls, label](int points) {
            calls.push_back(label + std::to_string(points));
        });
    };
    // The returned subscriptions are kept in variables because letting one go ends the listening.
    const auto grill = listen({"grill"}, "grill"), deep = listen({"grill", "done"}, "done");
    const auto other = listen({"tray"}, "tray"), plain = listen({}, "plain");

    centre.notify(kScored, 1);
    centre.notify(kScored, Phases{"grill"}, 2);
    // "beyond" has no listener of its own, but the path still reaches those at "grill" and at
    // "grill", "done". "tray" is not a beginning of it and hears nothing.
    centre.notify(kScored, Phases{"grill", "done", "beyond"}, 3);
    EXPECT_THAT(calls, ElementsAre("plain1", "plain2", "grill2", "plain3", "grill3", "done3"));
}

TEST(Notifications, ResultsLeaveNoGapAndGoneObserversAreSkipped) {
    constexpr Question<int> kAsk{"kAsk"};
    WFNotification centre;
    EXPECT_THAT(centre.notify(kAsk), IsEmpty());

    auto observer = std::make_unique<engine::Trackable>();
    // This registration is bound to the life of the observer and not to a returned subscription,
    // so destroying the observer ends it.
    centre.registerListener(kAsk, *observer, [] { return 1; });
    // An empty optional adds no entry to the results, so the answers are 1 and 3 without a hole
    // between them.
    const auto silent = centre.registerListener(kAsk, [] { return std::optional<int>(); });
    const auto last = centre.registerListener(kAsk, [] { return 3; });
    EXPECT_THAT(centre.notify(kAsk), ElementsAre(1, 3));
    observer.reset();
    // signal() gives a callable that posts the question when it is called; by then the observer is
    // gone and just the 3 is left.
    EXPECT_THAT(centre.signal(kAsk)(), ElementsAre(3));
}

TEST(Notifications, RunningNotificationSkipsTheRemovedIgnoresTheAddedAndOutlastsDeregisteringTheName) {
    WFNotification centre;
    Calls calls;
    engine::Subscription removed, added;
    // The first listener changes the list while it is being walked. "removed" must be skipped and
    // "added" must not join this round, but "last" still runs although the whole name has just
    // been deregistered. The second notify then reaches nobody, so "last" appears once.
    const auto first = centre.registerListener(kPause, [&] {
        removed.reset();
        added = centre.registerListener(kPause, [&] { calls.push_back("added"); });
        centre.deregister(kPause.name);
    });
    removed = centre.registerListener(kPause, [&] { calls.push_back("removed"); });
    const auto last = centre.registerListener(kPause, [&] { calls.push_back("last"); });

    centre.notify(kPause);
    centre.notify(kPause);
    EXPECT_THAT(calls, ElementsAre("last"));
}

TEST(Notifications, ErrorOfAListenerReachesThePosterAndStopsTheRest) {
    WFNotification centre;
    const auto failing = centre.registerListener(kPause, [] { throw engine::Error("broken"); });
    const auto later = centre.registerListener(kPause, [] { FAIL(); });
    EXPECT_THROW(centre.notify(kPause), engine::Error);
    // The payload type belongs to the name: posting a known name with another payload is an error.
    EXPECT_THROW(centre.notify(Notification<int>{kPause.name}, 1), engine::Error) << "one name, two payloads";
}

TEST(StateMachine, HooksRunInOrderAndInputsFromHooksWaitTheirTurn) {
    using Machine = WFStateMachine<char, char, int>;
    Calls calls;
    // The hooks need the machine before it exists, so they refer to an optional that is filled
    // afterwards.
    std::optional<Machine> machine;
    const auto note = [&](std::string hook) {
        // The trailing pack lets one hook serve for entering, leaving and transitions, whatever
        // further arguments each of them is given.
        return [&, hook](int param, auto...) {
            calls.push_back(hook + " in " + machine->state() + std::to_string(param));
        };
    };
    // Sends its inputs before it records itself. "enter in B1" still comes before any entry for C,
    // which shows that inputs sent from a hook wait until the running transition is done. The '?'
    // has no transition in B and is dropped.
    const auto enterB = [&](int param) {
        machine->transitionWithInput('?', 0);
        machine->transitionWithInput('c', 2);
        machine->transitionWithInput('c', 3);
        note("enter")(param);
    };
    machine.emplace(
        Machine::Description{.initialState = 'A',
                             .initialParameters = {9},
                             .states = {{'A', note("enter"), note("exit"), {{'b', 'B', note("go")}, {'x', 'X'}}},
                                        {'B', enterB, {}, {{'c', 'C'}}},
                                        {'C', note("enter"), note("exit"), {{'c', 'C', note("go")}}}}});
    // Building the machine runs no hook, not even the one for entering the first state.
    EXPECT_THAT(calls, IsEmpty());

    // From A the input 'b' goes to B with 1. The waiting 'c' with 2 goes on to C, and the 'c' with
    // 3 leaves and enters C again. The exit and transition hooks still see the old state, and the
    // enter hook sees the new one.
    machine->transitionWithInput('b', 1);
    // A reset leaves C and enters A with the initial parameter 9, and no transition hook runs.
    machine->resetState();
    EXPECT_THAT(calls, ElementsAre("exit in A1", "go in A1", "enter in B1", "enter in C2", "exit in C3", "go in C3",
                                   "enter in C3", "exit in C9", "enter in A9"));
    // The transition for 'x' leads to a state that was never described, which is reported when the
    // input arrives and not when the machine is built.
    EXPECT_THROW(machine->transitionWithInput('x', 0), engine::Error);
}

// Makes game objects whose four hooks record themselves as "name.hook" and then run an optional
// extra step.
class GameObjects : public support::CoreTest {
protected:
    WFGameObject& make(const std::string& name, LifecycleCallbacks extra = {}, LifecycleNotifications names = {}) {
        const auto note = [this, name](const char* hook, std::function<void()> then) {
            return [=, this] {
                calls.push_back(name + "." + hook);
                if (then) then();
            };
        };
        const LifecycleCallbacks callbacks{note("start", extra.onStart), note("stop", extra.onStop),
                                           note("pause", extra.onPause), note("resume", extra.onResume)};
        // The objects are held by pointer, so a reference handed out stays valid when the vector
        // grows.
        return *objects.emplace_back(std::make_unique<WFGameObject>(context(), names, callbacks));
    }

    Calls takeCalls() { return std::exchange(calls, {}); }

    // Declared before the objects and so destroyed after them: a hook that runs while an object is
    // torn down still finds the list.
    Calls calls;
    std::vector<std::unique_ptr<WFGameObject>> objects;
};

TEST_F(GameObjects, ParentLeadsOnStartAndResumeAndFollowsOnPauseAndStop) {
    auto &parent = make("parent"), &child = make("child");
    parent.gameObject_insert(child);
    // Pausing a dead object does nothing, and neither does the second start below.
    parent.gameObject_pause();
    parent.gameObject_start();
    parent.gameObject_start();
    parent.gameObject_pause();
    EXPECT_THAT(takeCalls(), ElementsAre("parent.start", "child.start", "child.pause", "parent.pause"));

    // A paused object is resumed before it is stopped, so the hooks come in pairs. The parent goes
    // first on the way up and the children go first on the way down.
    parent.gameObject_stop();
    EXPECT_THAT(takeCalls(), ElementsAre("parent.resume", "child.resume", "child.stop", "parent.stop"));
    EXPECT_TRUE(child.gameObject_isDead());
}

TEST_F(GameObjects, InsertionBringsTheChildToItsParentsState) {
    const auto makeIn = [&](GameObjectState state) -> WFGameObject& {
        WFGameObject& object = make("any");
        if (state != kStateDead) object.gameObject_start();
        if (state == kStatePaused) object.gameObject_pause();
        return object;
    };
    // Tries all nine pairs of parent and child state.
    for (const GameObjectState parentState : {kStateDead, kStateAlive, kStatePaused}) {
        for (const GameObjectState childState : {kStateDead, kStateAlive, kStatePaused}) {
            auto &parent = makeIn(parentState), &child = makeIn(childState);
            // With noAutoSync the child keeps its own state. Inserting the same child again
            // without it brings the child to the parent's state, even if that means stopping it.
            parent.gameObject_insert(child, {.noAutoSync = true});
            EXPECT_EQ(child.gameObject_state(), childState);
            parent.gameObject_insert(child);
            EXPECT_EQ(child.gameObject_state(), parentState);
        }
    }
}

TEST_F(GameObjects, HookSeesTheStateBeingLeft) {
    auto &early = make("early"), &duringPause = make("duringPause"), &late = make("late");
    WFGameObject* parent = nullptr;
    // During onStart the parent still counts as dead, so "early" is not started by the insertion
    // but by the walk that follows. The pause asked for in the same hook waits until that start is
    // complete.
    parent = &make("parent", {.onStart = [&] { parent->gameObject_insert(early), parent->gameObject_pause(); },
                              .onStop = [&] { parent->gameObject_insert(late); },
                              .onPause = [&] { parent->gameObject_insert(duringPause); }});
    parent->gameObject_start();
    EXPECT_THAT(takeCalls(),
                ElementsAre("parent.start", "early.start", "early.pause", "parent.pause", "duringPause.start"));
    // Children pause before their parent's hook runs. "duringPause" joins in that hook, while the
    // parent still counts as alive, so it is started and then missed by the pause. "late" stays
    // alive after the stop for the same reason.
    EXPECT_EQ(duringPause.gameObject_state(), kStateAlive);

    parent->gameObject_resume();
    parent->gameObject_stop();
    EXPECT_EQ(late.gameObject_state(), kStateAlive);
}

TEST_F(GameObjects, AHookMayDestroyItsObjectOrAChildsHookItsParent) {
    struct Case {
        const char* hook;
        std::function<void(WFGameObject&)> reach;
    };
    // Each sequence ends with the call that fires its hook, because the object is gone afterwards
    // and must not be touched again.
    const std::vector<Case> cases{
        {"start", [](WFGameObject& object) { object.gameObject_start(); }},
        {"pause", [](WFGameObject& object) { object.gameObject_start(), object.gameObject_pause(); }},
        {"resume",
         [](WFGameObject& object) {
             object.gameObject_start(), object.gameObject_pause(), object.gameObject_resume();
         }},
        {"stop", [](WFGameObject& object) { object.gameObject_start(), object.gameObject_stop(); }},
    };
    for (const Case& each : cases) {
        for (const bool byChild : {false, true}) {
            SCOPED_TRACE(std::string(each.hook) + (byChild ? " of the child" : " of the parent"));
            std::unique_ptr<WFGameObject> parent;
            const auto destroy = [&, hook = std::string(each.hook)](const char* name, const char* called) {
                calls.push_back(std::string(name) + "." + called);
                // Destroys the parent from inside the chosen hook, either its own or the child's,
                // while the call that fired the hook is still on the stack.
                if (called == hook && (std::string(name) == "child") == byChild) parent.reset();
            };
            const auto callbacksOf = [&](const char* name) {
                return LifecycleCallbacks{.onStart = [=] { destroy(name, "start"); },
                                          .onStop = [=] { destroy(name, "stop"); },
                                          .onPause = [=] { destroy(name, "pause"); },
                                          .onResume = [=] { destroy(name, "resume"); }};
            };
            parent = std::make_unique<WFGameObject>(context(), LifecycleNotifications{}, callbacksOf("parent"));
            WFGameObject child(context(), LifecycleNotifications{}, callbacksOf("child"));
            parent->gameObject_insert(child);
            std::exchange(calls, {});

            each.reach(*parent);
            EXPECT_EQ(parent, nullptr);
            // A parent that is destroyed lets go of its children, so the surviving child must not
            // keep a pointer to it.
            EXPECT_EQ(child.gameObject_parent(), nullptr);
        }
    }
}

TEST_F(GameObjects, ChildBelongsToOneParentAndMayJoinOrGoDuringAWalk) {
    auto &former = make("former"), &parent = make("parent"), &newcomer = make("newcomer");
    auto doomed = std::make_unique<WFGameObject>(context());
    // While the parent walks its children, this hook adds one and destroys another. "newcomer"
    // must start exactly once, and the walk must not touch "doomed".
    auto& child = make("child", {.onStart = [&] { parent.gameObject_insert(newcomer), doomed.reset(); }});
    former.gameObject_insert(child);
    // Inserting into a second parent takes the child away from the first, so starting "former"
    // does not start the child.
    parent.gameObject_insert(child);
    parent.gameObject_insert(*doomed);
    former.gameObject_start();
    parent.gameObject_start();
    EXPECT_THAT(takeCalls(), ElementsAre("former.start", "parent.start", "child.start", "newcomer.start"));

    // Removing a child that belongs elsewhere prints a warning and leaves its real parent
    // unchanged.
    former.gameObject_remove(child);
    former.gameObject_removeSelf();
    EXPECT_EQ(child.gameObject_parent(), &parent);
    EXPECT_THAT(device.printed, ElementsAre("WARNING : WFGameObject : remove - no such child",
                                            "WARNING : WFGameObject : removeSelf - no parent"));
}

TEST_F(GameObjects, ListensOnlyToTheNotificationsThatFitItsState) {
    WFNotification own;
    auto& object = make("it", {}, {.notificationsObserver = &own, .pause = kPause, .resume = kResume, .stop = kStop});
    object.gameObject_start();
    // The object was given its own centre, so a stop posted on the shared one does not reach it.
    context().notifications.notify(kStop);
    // The first resume and the second pause do not fit the state and are ignored. The stop arrives
    // while the object is paused, so it resumes first; the last pause finds no listener.
    for (const auto name : {kResume, kPause, kPause, kResume, kPause, kStop, kPause}) own.notify(name);
    EXPECT_THAT(calls, ElementsAre("it.start", "it.pause", "it.resume", "it.pause", "it.resume", "it.stop"));
    EXPECT_EQ(own.listenerCount(), 0u);
}

TEST_F(GameObjects, TimersAndTweensFollowTheObjectButATimerStartedWhenStoppedRuns) {
    auto& object = make("it");
    auto& box = stage().add<engine::Rect>(engine::Size{1, 1});
    object.gameObject_start();
    object.startTimer(500ms, [&] { calls.push_back("early timer"); });
    object.transitionTo(box, {.x = 100, .time = 1000ms, .onCancel = [&] { calls.push_back("onCancel"); }});
    advance(250ms);
    object.gameObject_pause();
    advance(2s);
    // A quarter of the 1000 ms has passed, so the box stands at 25 of 100. The two seconds spent
    // paused move neither the tween nor the timer.
    EXPECT_NEAR(box.x, 25, 0.01);

    // The stop cancels the tween after the stop hook and drops the early timer without calling it.
    // A timer started once the object is stopped is not tied to that stop and still runs.
    object.gameObject_stop();
    object.startTimer(0ms, [&] { calls.push_back("late timer"); });
    advance(2s);
    EXPECT_THAT(calls, ElementsAre("it.start", "it.pause", "it.resume", "it.stop", "onCancel", "late timer"));
}

TEST_F(GameObjects, RemovedDisplayObjectHearsNothingMore) {
    struct Widget : engine::Group, WFGameObject {
        Widget(const CoreContext& context, Calls& heard)
            : Group(context.runtime),
              WFGameObject(context, {.pause = kPause}, {.onPause = [&heard] { heard.push_back("pause"); }}) {
            gameObject_start();
            observe(kRestart, [&heard] { heard.push_back("restart"); });
            startTimer(0ms, [&heard] { heard.push_back("timer"); });
        }
    };
    // The widget is destroyed right after it was built, before its 0 ms timer could fire. Its
    // lifecycle listener, its own observer and its timer must all go with it.
    stage().add<Widget>(context(), calls).removeSelf();
    context().notifications.notify(kPause);
    context().notifications.notify(kRestart);
    step(2);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(GameObjects, EntityPausesRestartsAndFinishesOnce) {
    // The callbacks refer to the entity before it is built, hence the optional.
    std::optional<WFEntity> entity;
    entity.emplace(context(), EntityNotifications{kPause, kResume, kRestart, kStop, kExit},
                   EntityCallbacks{.onInit = [&] { calls.push_back("init"); },
                                   .onPause = [&] { calls.push_back("pause"); },
                                   .onResume = [&] { calls.push_back("resume"); },
                                   .onFinish = [&] { calls.push_back("finish"), entity->finish(); }});
    WFNotification& centre = context().notifications;
    auto& box = stage().add<engine::Rect>(engine::Size{1, 1});
    entity->init();
    entity->init();
    entity->startTimer(100ms, [&] { calls.push_back("timer"); });
    entity->startTransition(
        context().improvedTransitions.to(box, {.x = 9, .onCancel = [&] { calls.push_back("cut"); }}));
    centre.notify(kPause);
    advance(1s);
    EXPECT_EQ(box.x, 0);
    centre.notify(kResume);
    advance(100ms);
    // The restart cancels the tween, finishes and begins again. Of the four that follow, the first
    // pause is heard and the finish comes once; after that the entity is over, and even init()
    // does nothing.
    for (const auto name : {kRestart, kPause, kStop, kPause, kExit}) centre.notify(name);
    entity->init();
    EXPECT_THAT(calls, ElementsAre("init", "pause", "resume", "timer", "cut", "finish", "init", "pause", "finish"));
}

// The tween's cancel callback destroys the entity that is cancelling it. This is tried once by
// replacing the tween under the same name and once by a stop. The finish hook must not run
// afterwards, since the entity is already gone.
TEST_F(GameObjects, EntityMayBeDestroyedByATweenThatItCancels) {
    for (const bool replacing : {false, true}) {
        auto entity =
            std::make_unique<WFEntity>(context(), EntityNotifications{kPause, kResume, kRestart, kStop, kExit},
                                       EntityCallbacks{.onFinish = [&] { calls.push_back("finish"); }});
        auto& box = stage().add<engine::Rect>(engine::Size{1, 1});
        entity->init();
        entity->startTransition("fade",
                                context().improvedTransitions.to(
                                    box, {.alpha = 0, .onCancel = [&] { calls.push_back("cut"), entity.reset(); }}));
        if (replacing) {
            // The new tween already exists when the old one is cancelled, and then it has no owner
            // to join. It has to end without moving the box.
            entity->startTransition("fade", context().improvedTransitions.to(box, {.x = 10}));
        } else {
            context().notifications.notify(kStop);
        }
        context().notifications.notify(kPause);
        advance(1s);
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("cut"));
        EXPECT_EQ(box.x, 0) << "a tween that joins an object that is gone ends at once";
    }
}

}  // namespace
}  // namespace wfkit
