/*
 * Checks the button core, which turns touches into callbacks for graphics and actions, and the
 * looks built on it: swapped pictures, a shrinking picture, an animated skeleton and a button that
 * switches between states. Callbacks made with note() append their name to one shared list, so the
 * order of graphics and actions can be compared; takeCalls() hands the list over and empties it.
 * The core also locks the back key for as long as a touch lasts.
 */
#include "support/wfkit/WidgetTest.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/WFWidget/ButtonBasic.h"
#include "wfkit/WFWidget/ButtonMultiState.h"
#include "wfkit/WFWidget/ButtonOld.h"
#include "wfkit/WFWidget/ButtonSkeleton.h"

namespace wfkit {
namespace {

using engine::Vec2;

class ButtonFramework : public support::WidgetTest {
protected:
    WFButton& recordingCore() {
        return WFButton::addFeaturesTo(show(std::make_shared<engine::Group>(runtime())), context().backKey,
                                       {.width = 40,
                                        .height = 20,
                                        .graphics = {.pressed = note("pressed"), .released = note("released")},
                                        .action = {note("press"), note("drag"), note("in"), note("out"), note("up in"),
                                                   note("up out"), note("cancel")}});
    }
    ButtonSkeleton::Params skeleton() {
        const auto skin = [this](engine::Group& bone, const std::string&) {
            bone.insert(style().newImage({general, "bt_play_notpressed"}));
        };
        return {.skeleton = {.data = {.width = 200, .height = 200, .skin = skin}},
                .action = {.onReleaseInBounds = note("skeleton")}};
    }
};

TEST_F(ButtonFramework, TheCoreReportsEachCrossing) {
    recordingCore();
    touchDown(kMiddle);
    // This is exactly the corner of the 40 by 20 core and still counts as inside: it gives a drag
    // and no "out".
    touchMove(kMiddle + Vec2{20, 10});
    touchMove(kFarAway);
    touchMove(kMiddle);
    touchUp(kMiddle);
    EXPECT_EQ(takeCalls(),
              (Calls{"pressed", "press", "drag", "released", "out", "pressed", "in", "up in", "released"}));
    drag(kMiddle, kFarAway, 1);
    EXPECT_EQ(takeCalls(), (Calls{"pressed", "press", "released", "out", "up out"}));
    // A finger that comes down outside and slides in presses the button too; cancelling then
    // reports "cancel" and no "up in".
    touchDown(kFarAway);
    touchMove(kMiddle);
    touchCancel(kMiddle);
    EXPECT_EQ(takeCalls(), (Calls{"pressed", "press", "drag", "cancel", "released"}));
}

TEST_F(ButtonFramework, ASecondFingerPassesThrough) {
    runtime().input().setMultitouch(true);
    // Shown first, so it lies beneath the core and gets the finger that the core, busy with
    // another, lets go by.
    show(style().newButton({.style = buttonStyle(), .onRelease = note("beneath")}));
    recordingCore();
    touchDown(kMiddle, 1);
    touchDown(kMiddle, 2);
    touchUp(kMiddle, 2);
    touchUp(kMiddle, 1);
    EXPECT_EQ(calls, (Calls{"pressed", "press", "beneath", "up in", "released"}));
}

TEST_F(ButtonFramework, TheBackKeyIsFreeAgainHoweverTheTouchEnds) {
    // Besides the plain release, a touch can end because it is cancelled, because the core is set
    // up anew or because its owner is removed, and each way has to give up the lock.
    const std::function<void(WFButton&)> endings[] = {
        [&](WFButton&) { touchUp(kMiddle); },
        [](WFButton& core) { core.cancelTouch({.id = 1}); },
        [](WFButton& core) { core.setupInteraction(); },
        [](WFButton& core) { core.parent()->removeSelf(); },
    };
    for (const auto& end : endings) {
        WFButton& core = recordingCore();
        touchDown(kMiddle);
        EXPECT_TRUE(context().backKey.isLocked());
        end(core);
        EXPECT_FALSE(context().backKey.isLocked());
        // Lifts the finger for the endings that didn't, so the next pass starts with none down.
        touchUp(kMiddle);
    }
}

TEST_F(ButtonFramework, TheOldLookSwapsPicturesAndLabels) {
    ButtonStyle look = buttonStyle();
    look.labelColor.over = kRed;
    auto& button = showNew<ButtonOld>(ButtonOld::Params{.style = look, .label = "a", .onRelease = note("release")});
    // A button that already has a core gets that one back, not a second.
    EXPECT_EQ(&WFButton::addFeaturesTo(button, context().backKey, {}), &button.wfbutton);
    button.setLabel("Later");
    button.setScale(2);
    touchDown(kMiddle + Vec2{90, 0});
    EXPECT_TRUE(button.pressed().isVisible && !button.released().isVisible);
    EXPECT_EQ(shownTexts(), Calls{"Later"});

    const ButtonStyle close{.defaultImage = closeFile, .overImage = closeFile, .width = 30, .height = 30};
    auto& cross = showNew<ButtonOld>(ButtonOld::Params{close});
    cross.y = 60;
    EXPECT_EQ(cross.wfbutton.size(), (engine::Size{30, 30}));
    snapshot("old-buttons");
    touchUp(kMiddle);
    EXPECT_EQ(calls, Calls{"release"});
}

TEST_F(ButtonFramework, TheBasicLookShrinksWhilePressed) {
    auto& button = showNew<ButtonBasic>(ButtonBasic::Params{block(50, 50).builder});
    touchDown(kMiddle);
    EXPECT_EQ(button.contents().xScale, 0.9);
    EXPECT_NEAR(draw().at(kMiddle).r, 0.75, 0.01);
    touchUp(kMiddle);
    EXPECT_EQ(button.contents().xScale, 1);
}

TEST_F(ButtonFramework, TheSkeletonSettlesAfterEachChange) {
    auto& button = showNew<ButtonSkeleton>(skeleton());
    const auto noteAnimation = [&] { calls.push_back(button.skeleton().currentAnimation("general")); };
    button.gameObject_start();
    noteAnimation();
    touchDown(kMiddle + Vec2{25, 25});
    noteAnimation();
    // 200 ms are enough for the passing animations, pressing and releasing, to give way to the
    // lasting ones.
    advance(200ms);
    noteAnimation();
    touchUp(kMiddle);
    noteAnimation();
    advance(200ms);
    noteAnimation();
    EXPECT_EQ(calls, (Calls{"released", "pressing", "pressed", "skeleton", "releasing", "released"}));
}

TEST_F(ButtonFramework, AHeldTouchGoesOnInTheNextState) {
    // Declared first because the release callback below captures it by reference; it is set before
    // a touch can run that callback.
    ButtonMultiState* button = nullptr;
    const ButtonOld::Params old{.style = buttonStyle(), .onRelease = [&] { button->setState("moving"); }};
    button = &showNew<ButtonMultiState>(ButtonMultiState::Params{
        .stateBuilders = {{"moving", [&] { return std::make_shared<ButtonBaseSkeleton>(context(), skeleton()); }},
                          {"still", [&] { return std::make_shared<ButtonBaseOld>(context(), old); }},
                          {"whole", [&] { return std::make_shared<ButtonOld>(context(), old); }}},
        .initialState = "moving",
        .width = 60,
        .height = 30});
    button->gameObject_start();
    touchDown(kMiddle);
    button->setState("still");
    EXPECT_TRUE(dynamic_cast<ButtonBaseOld&>(button->current()).pressed().isVisible);
    // The release changes the state from inside a callback of the state being replaced, which has
    // to survive until the callback returns.
    touchUp(kMiddle);
    EXPECT_EQ(button->currentState(), "moving");
    EXPECT_FALSE(dynamic_cast<WFGameObject&>(button->current()).gameObject_isDead());
    // The skeleton saw the press but not the release, as the touch had moved on to "still".
    EXPECT_EQ(calls, Calls{});
    // The multi-state button brings the core itself, so a state must come without one; ButtonOld
    // carries its own wfbutton and is refused.
    EXPECT_TRUE(errorOf([&] {
                    button->setState("whole");
                }).starts_with(R"(ERROR : WFWidget.ButtonMultiState : button state "whole" has a wfbutton field.)"));
}

}  // namespace
}  // namespace wfkit
