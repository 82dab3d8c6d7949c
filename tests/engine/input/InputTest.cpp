/*
 * Drives simulated touches, wheel turns and keys through a running engine and compares, in order,
 * what the listeners heard. Listeners append to one shared list, which takeHeard() empties, so
 * that an expectation covers what came since. The order of adding builds the scene: what is added
 * later lies on top and hears first. Alerts puts a large game box under the dialogs and keeps
 * their answers in a second list, which tells what a dialog took from what reached the game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/ui/Dialogs.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{100, 100};
constexpr Vec2 kFarAway{400, 300};

class Touches : public support::EngineTest {
protected:
    static Rect& addBox(Group& parent) {
        auto& box = parent.add<Rect>(Size{100, 100});
        box.setPosition(kMiddle);
        return box;
    }

    // The phase's enum value indexes kPhases, so the strings must keep the order of the enum.
    // Returning false lets the touch go on to the next listener, true ends it there.
    void listen(EventDispatcher& dispatcher, const std::string& name, bool handles = false) {
        dispatcher.on(kTouch, Lifetime::forever(), [=, this](const TouchEvent& touch) {
            constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
            heard.push_back(name + kPhases[static_cast<int>(touch.phase)]);
            return handles;
        });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Input& input = runtime().input();
    std::vector<std::string> heard;
};

TEST_F(Touches, GoTopmostFirstBubblingOnceUntilHandled) {
    Rect& bottom = addBox(stage());
    auto& group = stage().add<Group>();
    listen(addBox(group), "lower");
    listen(addBox(group), "upper");
    // The group holds both boxes but hears a touch once, right after upper, and not again after
    // lower.
    listen(group, "group");
    listen(runtime().events(), "global");
    touchDown(kMiddle);
    EXPECT_THAT(takeHeard(), ElementsAre("upper began", "group began", "lower began", "global began"));
    listen(bottom, "bottom", true);
    touchUp(kMiddle);
    EXPECT_THAT(takeHeard(), ElementsAre("upper ended", "group ended", "lower ended", "bottom ended"));
}

TEST_F(Touches, ReachOnlyWhatIsVisibleOrHitTestableAndNotClipped) {
    // Centred on the origin, the container clips at 110. The box spans 50 to 150, so x = 120 is on
    // the box but cut away.
    auto& container = stage().add<Container>(Size{220, 220});
    Rect& box = addBox(container);
    const auto reaches = [&](Vec2 point) { return !input.objectsAt(point).empty(); };
    EXPECT_TRUE(reaches(kMiddle));
    EXPECT_FALSE(reaches({120, 100}));
    box.alpha = 0;
    EXPECT_FALSE(reaches(kMiddle));
    // This makes up for alpha 0, but not for a hidden parent.
    box.isHitTestable = true;
    EXPECT_TRUE(reaches(kMiddle));
    container.isVisible = false;
    EXPECT_FALSE(reaches(kMiddle));
    container.isVisible = true;
    // A quarter turn takes (x, y) to (-y, x), so the box's centre moves from (100, 100) to (-100,
    // 100).
    container.rotation = 90;
    EXPECT_FALSE(reaches(kMiddle));
    EXPECT_TRUE(reaches({-100, 100}));
    // Scale 0 has no inverse to map a point back with, so even the origin must find nothing.
    container.setScale(0);
    EXPECT_FALSE(reaches({0, 0}));
}

TEST_F(Touches, FocusGoesToTheLastSetterStillBubblesAndEndsWithItsTouch) {
    auto& group = stage().add<Group>();
    Rect& box = addBox(group);
    // Neither listener handles the touch, so both run: the box added here is on top and takes the
    // focus first, then the lower box takes it over.
    for (DisplayObject* object : {static_cast<DisplayObject*>(&box), static_cast<DisplayObject*>(&addBox(stage()))}) {
        object->on(kTouch, *object, [this](const TouchEvent& touch) { input.setFocus(*touch.target, touch.id); });
    }
    listen(box, "box");
    listen(group, "group");
    touchDown(kMiddle);
    heard.clear();
    // The focus brings the release to box from far away and ends with it, so the tap that follows
    // hears nothing.
    touchUp(kFarAway);
    EXPECT_THAT(takeHeard(), ElementsAre("box ended", "group ended"));
    tap(kFarAway);
    EXPECT_THAT(heard, IsEmpty());

    // Set without a touch id, the focus serves whichever finger comes and outlasts the tap, until
    // it is released.
    input.setFocus(group);
    tap(kFarAway);
    EXPECT_THAT(takeHeard(), ElementsAre("group began", "group ended"));
    EXPECT_EQ(input.focus(7), &group);
    input.releaseFocus(group);
    EXPECT_EQ(input.focus(7), nullptr);
}

TEST_F(Touches, SecondFingerCountsOnlyWithMultitouchAndASuspendCancelsThemAll) {
    listen(addBox(stage()), "box");
    touchDown(kMiddle, 1);
    touchDown(kMiddle, 2);
    touchUp(kMiddle, 2);
    EXPECT_THAT(takeHeard(), ElementsAre("box began"));
    input.setMultitouch(true);
    touchDown(kMiddle, 2);
    // Both fingers are down by now, hence two cancels, and the later release of finger 1 has no
    // touch left to end.
    suspend();
    touchUp(kMiddle, 1);
    EXPECT_THAT(takeHeard(), ElementsAre("box began", "box cancelled", "box cancelled"));
}

TEST_F(Touches, TapsAreCountedAndNeitherFollowADragNorLandOnWhatTheReleaseOpened) {
    Rect& box = addBox(stage());
    std::vector<int> counts;
    box.on(kTap, box, [&](const TapEvent& event) { counts.push_back(event.numTaps); });
    tap(kMiddle);
    tap(kMiddle);
    touchDown(kMiddle);
    touchMove(kFarAway);
    // The finger is back where it went down, so only the move in between keeps this from being a
    // tap.
    touchUp(kMiddle);
    advance(1s);
    box.on(kTouch, box, [&](const TouchEvent& touch) {
        // The first release opens a box on top, yet that tap still belongs to the box it went down
        // on and counts 1. The second tap lands on the new box and is swallowed.
        if (touch.isOver()) swallowTouches(addBox(stage()));
    });
    tap(kMiddle);
    tap(kMiddle);
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(Touches, TheWheelGoesToWhatIsUnderThePointerAndBubblesLikeATouch) {
    const auto hear = [this](DisplayObject& object, const std::string& name, bool handles) {
        object.on(kWheel, object, [=, this](const WheelEvent& wheel) {
            heard.push_back(fmt::format("{} {},{}", name, wheel.delta.x, wheel.delta.y));
            return handles;
        });
    };
    const auto turn = [this](Vec2 position) {
        input.postWheel(position, {0, -30});
        step();
    };
    Rect& bottom = addBox(stage());
    hear(bottom, "bottom", true);
    auto& list = stage().add<Group>();
    hear(list, "list", false);
    hear(addBox(list), "item", false);
    // Would add a line if the wheel also arrived as a touch.
    listen(bottom, "touch");
    turn(kMiddle);
    turn(kFarAway);
    EXPECT_THAT(takeHeard(), ElementsAre("item 0,-30", "list 0,-30", "bottom 0,-30"));

    swallowTouches(addBox(stage()));
    turn(kMiddle);
    EXPECT_THAT(takeHeard(), IsEmpty());
    // A modal list gets the wheel past the swallowing box above it, and keeps it from bottom.
    input.setModal(&list);
    turn(kMiddle);
    EXPECT_THAT(takeHeard(), ElementsAre("item 0,-30", "list 0,-30"));
}

class Alerts : public Touches {
protected:
    Alerts() {
        auto& game = stage().add<Rect>(Size{2000, 2000});
        listen(game, "game");
        game.on(kTap, game, [this] { heard.emplace_back("tap"); });
        // One pressKey() makes two key events, so a key that gets through leaves its name twice.
        runtime().events().on(kKey, game, [this](const KeyEvent& key) { heard.push_back(key.keyName); });
    }

    Dialogs::AlertId ask(const std::string& title, Lifetime owner = Lifetime::forever()) {
        return dialogs.showAlert({title, "Are you sure?", {"No", "Yes"}}, std::move(owner),
                                 [this, title](std::optional<int> button) {
                                     // Buttons count from 1, so No is 1 and Yes is 2. An alert
                                     // closed without a button, as by the back key, gives 0.
                                     answers.push_back(title + " " + std::to_string(button.value_or(0)));
                                 });
    }

    Dialogs& dialogs = runtime().dialogs();
    std::vector<std::string> answers;
};

TEST_F(Alerts, AreAnsweredInTurnAndNothingOfThatReachesTheGame) {
    auto owner = std::make_unique<Trackable>();
    const auto open = ask("withdrawn while open");
    ask("first");
    dialogs.cancelAlert(ask("withdrawn while waiting"));
    ask("orphaned", *owner);
    ask("last");
    dialogs.cancelAlert(open);
    // Losing the owner drops the callback, not the alert: "orphaned" still takes its turn after
    // "first" and uses up the No below without an answer. The back key then closes "last".
    owner.reset();

    tap({5, 5});
    pressKey("menu");
    // Pressing one button and letting go on another chooses neither.
    drag(dialogs.buttonBounds(1).center(), dialogs.buttonBounds(2).center());
    EXPECT_THAT(answers, IsEmpty());
    answerAlert("Yes");
    answerAlert("No");
    pressKey("back");
    EXPECT_THAT(answers, ElementsAre("first 2", "last 0"));

    dialogs.showAlert({.title = "Saved"});
    answerAlert("OK");
    EXPECT_EQ(dialogs.currentAlert(), nullptr);
    EXPECT_THAT(heard, IsEmpty());
    tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("game began", "game ended", "tap"));
}

TEST_F(Alerts, CancelATouchThatIsDownAndOverrideTheGamesFocus) {
    input.setFocus(stage().child(0));
    touchDown(kMiddle);
    // The alert cancels the touch in progress at once, so the game hears no release, and its focus
    // does not bring it the answering tap.
    ask("sudden");
    touchUp(kMiddle);
    answerAlert("Yes");
    EXPECT_THAT(heard, ElementsAre("game began", "game cancelled"));
    EXPECT_THAT(answers, ElementsAre("sudden 2"));
}

TEST_F(Alerts, CanBeAnsweredOverTheActivityIndicatorWhichKeepsBlocking) {
    ask("over");
    dialogs.setActivityIndicator(true);
    snapshot("alert-over-activity-indicator");
    answerAlert("No");
    snapshot("activity-indicator");
    tap(kMiddle);
    pressKey("back");
    EXPECT_THAT(answers, ElementsAre("over 1"));
    // A touch that begins while the indicator blocks stays unheard to its end, even though the
    // indicator is gone before the release.
    touchDown(kMiddle);
    dialogs.setActivityIndicator(false);
    touchUp(kMiddle);
    EXPECT_THAT(heard, IsEmpty());
    pressKey("back");
    EXPECT_THAT(heard, ElementsAre("back", "back"));
}

}  // namespace
}  // namespace engine
