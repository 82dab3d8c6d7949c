/*
 * Drives the gauges and buttons on a test device and checks what they show as simulated time
 * passes. The fixture's builders supply parameters that several tests share; a test puts a widget
 * on the stage, requests a change and moves the clock with advance() or step(). Callbacks made by
 * note() append their word to the shared list `calls`, so the order and the absence of callbacks
 * can be compared in one go, and takeCalls() also empties that list. Many waits land just before
 * or just after an expected moment, so a changed duration in a widget means working them out
 * again.
 */
#include <fmt/core.h>

#include "support/wfkit/WidgetTest.h"
#include "wfkit/Presentation/LevelBar.h"
#include "wfkit/Presentation/WFAnimatedLabel.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFLevelIndicator.h"
#include "wfkit/Presentation/WFLifeBar.h"
#include "wfkit/Presentation/WFPowerBar.h"
#include "wfkit/Presentation/WFRadioButtons.h"
#include "wfkit/Presentation/WFTimedButton.h"

namespace wfkit {
namespace {

using engine::Vec2;
using enum LifeBarAnimation;

class Gauges : public support::WidgetTest {
protected:
    // The fill slides behind its mask from minX when empty to 0 when full, so x = -146 * (1 -
    // percent / 100). The initial 40 percent puts it at -87.6.
    LevelBar& levelBar() {
        const LevelBarStyle look{plainText, {tab, "xpbar_barbg"}, {tab, "xpbar_fill"}, barMask};
        return stage().insert(
            style().newLevelBar(context().audio, {.style = look, .initialPercent = 40, .minX = -146}));
    }
    // A segment is 100 points wide and stands for 10, so a value of 25 fills two of them and half
    // of the third. A fill's x is minus the missing share of its width.
    LifeBarParams threeSegments() {
        return {.fillImages = {block(100, 14, kRed), block(100, 14, {1, 1, 0}), block(100, 14, {0, 1, 0})},
                .mask = barMask,
                .initialValue = 25,
                .barValue = 10};
    }
    static std::vector<double> fillPositions(const WFLifeBar& bar) {
        std::vector<double> positions;
        for (const auto* fill : bar.fillImages()) positions.push_back(fill->x);
        return positions;
    }
    // No delay length is given, so the default applies. The restore test relies on it being longer
    // than 600 ms and no longer than 1050 ms.
    TimedButtonParams timedButton() {
        return {.enabledButtonParams = {.style = buttonStyle(), .label = "ready", .onRelease = note("pressed")},
                .disabledButtonParams = {buttonStyle(), "wait"},
                .fillImage = block(96, 14, {0, 0, 1, 0.4}),
                .fillMask = barMask,
                .fillInitialOffset = {},
                .fillFinalOffset = {}};
    }
};

// The three requests are made back to back and must queue: a request's onStart runs when its turn
// comes, not when it is made. The last one starts from the emptied bar that the level-up leaves.
TEST_F(Gauges, ALevelBarPlaysItsRequestsInTurnAndStaysInPlace) {
    LevelBar& bar = levelBar();
    // Kept to compare at the end, since the level-up must not leave the bar's group displaced.
    const Vec2 place = bar.fill().parent()->localToContent();
    EXPECT_DOUBLE_EQ(bar.fill().x, -146 * 0.6);
    bar.setPercentComplete({.percent = 90, .onStart = note("90")});
    bar.levelUp({.level = 5, .callback = note("level"), .onStart = note("up")});
    bar.setPercentComplete({.percent = 50, .callback = note("half")});
    advance(580ms);
    EXPECT_EQ(takeCalls(), Calls{"90"});
    // The pause has to hold the running step as well as the queue behind it. Without that, the
    // second of waiting would be enough to play the remaining requests, and "half" would turn up
    // in the next takeCalls().
    bar.pause();
    advance(1s);
    bar.resume();
    advance(200ms);
    EXPECT_EQ(takeCalls(), (Calls{"up", "level"}));
    EXPECT_EQ(shownTexts(), Calls{"LEVEL 05"});
    // An x of -130 is about 11 percent, so the fill is climbing from empty towards 50 percent and
    // not sinking from 90.
    EXPECT_LT(bar.fill().x, -130);
    advance(700ms);
    EXPECT_EQ(takeCalls(), Calls{"half"});
    EXPECT_EQ(bar.fill().x, -73);
    EXPECT_EQ(bar.fill().parent()->localToContent(), place);
}

// Both sounds loop endlessly, so neither can fall silent by itself. The bar sound starts with the
// filling and must be stopped by the level-up, while the other one starts later and is left to its
// owner.
TEST_F(Gauges, ALevelUpStopsItsBarSoundAndLetsItsOwnPlayOn) {
    const SoundInfo filling{.file = "assets/Sounds/sfx_shop_buy_item_spend_money.mp3", .loops = SoundInfo::kEndless};
    const SoundInfo fanfare{.file = "assets/Sounds/snd_use_coins_buy_upgrade.mp3", .loops = SoundInfo::kEndless};
    levelBar().levelUp({.level = 2, .sound = fanfare, .barSound = filling});
    EXPECT_EQ(device.timesPlayed(filling.file), 1);
    EXPECT_EQ(device.timesPlayed(fanfare.file), 0);
    advance(1s);
    // stopSound() returns how many playing sounds it stopped: 0 means the bar sound had ended
    // already, 1 that the fanfare was still running.
    EXPECT_EQ(context().audio.stopSound(filling), 0);
    EXPECT_EQ(context().audio.stopSound(fanfare), 1);
}

// Without animation the callback runs inside setPercentComplete(), and here it makes a nested
// request. If the outer call stored its 70 after the callback, it would overwrite the 80 of the
// nested one.
TEST_F(Gauges, AStepWithoutAnimationStoresItsPercentBeforeItsFollowUp) {
    LevelBar& bar = levelBar();
    const auto followUp = [&] { bar.setPercentComplete({.percent = 80, .callback = note("done")}); };
    bar.setPercentComplete({.percent = 70, .callback = followUp, .notAnimated = true});
    // The percent is the requested target, so it reads 80 before any time has passed for the
    // animated step.
    EXPECT_EQ(bar.currentPercent(), 80);
    advance(150ms);
    EXPECT_EQ(takeCalls(), Calls{"done"});

    // A stopped step never reports, so the list stays empty however long the clock runs on.
    bar.setPercentComplete({.percent = 100, .callback = note("stopped")});
    bar.stop();
    advance(1s);
    EXPECT_EQ(calls, Calls{});
}

// A falling value empties segments from the last to the first, and a rising one fills them from
// the first on. From 25 to 5 the third segment drains, then the second, then half of the first.
TEST_F(Gauges, ALifeBarChangesOneSegmentAtATime) {
    auto& bar = showNew<WFLifeBar>(threeSegments());
    EXPECT_EQ(fillPositions(bar), (std::vector<double>{0, 0, -50}));
    bar.setValue(5, true, note("drained"));
    advance(100ms);
    EXPECT_EQ(fillPositions(bar)[0], 0);
    EXPECT_LT(fillPositions(bar)[1], 0);
    EXPECT_EQ(fillPositions(bar)[2], -100);
    advance(200ms);
    EXPECT_EQ(fillPositions(bar), (std::vector<double>{-50, -100, -100}));

    // This change is replaced while it runs, which discards its callback: "dropped" must not
    // appear in the final list.
    bar.setValue(25, true, note("dropped"));
    advance(100ms);
    EXPECT_EQ(fillPositions(bar)[0], 0);
    EXPECT_EQ(fillPositions(bar)[2], -100);
    // 35 is more than the three segments hold (3 * 10), so they are simply all full. The leftover
    // animation must not move them during the following second.
    bar.setValue(35, false, note("full"));
    advance(1s);
    EXPECT_EQ(fillPositions(bar), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(calls, (Calls{"drained", "full"}));
}

// With speed 0 the duration does not depend on the distance. Going from 10 to 5 must bring the
// property that the animation drives to its halfway value: -50 of 100 points, a scale of 0.5, or
// 45 of 90 degrees.
TEST_F(Gauges, EachLifeBarAnimationTakesAFixedTimeWithoutSpeed) {
    const struct {
        LifeBarAnimation kind;
        double (*read)(const WFLifeBar&);
        double half;
    } cases[] = {
        {kLifeBarAnimationMove, [](const WFLifeBar& bar) { return bar.fillImages()[0]->x; }, -50},
        {kLifeBarAnimationMoveMask, [](const WFLifeBar& bar) { return bar.fillGroup().mask()->x; }, -50},
        {kLifeBarAnimationScaleFill, [](const WFLifeBar& bar) { return bar.fillImages()[0]->xScale; }, 0.5},
        {kLifeBarAnimationScaleMask, [](const WFLifeBar& bar) { return bar.fillGroup().mask()->xScale; }, 0.5},
        {kLifeBarAnimationRotate, [](const WFLifeBar& bar) { return bar.fillImages()[0]->rotation; }, 45},
    };
    for (const auto& [kind, read, half] : cases) {
        auto& bar = showNew<WFLifeBar>(LifeBarParams{.fillImages = {block(100, 14)},
                                                     .mask = barMask,
                                                     .barValue = 10,
                                                     .speed = 0,
                                                     .animation = kind,
                                                     .finalAngle = 90});
        bar.setValue(5, true);
        // The fixed time lies between the two checks, after 150 ms and by 250 ms.
        advance(150ms);
        EXPECT_NE(read(bar), half);
        advance(100ms);
        EXPECT_EQ(read(bar), half);
    }
}

// No mask is named here, neither for the plain bar nor for the labelled one, so a texture can only
// come from a default that matches the bar.
TEST_F(Gauges, LifeBarsFindTheirDefaultMasks) {
    const LifeBarParams params{.fillImages = {block(100, 14)}};
    EXPECT_TRUE(showNew<WFLifeBar>(params).fillGroup().mask()->texture);
    EXPECT_TRUE(
        stage().add<LabeledLifeBar>(context(), params, LifeBarLabelParams{plainText}).fillGroup().mask()->texture);
}

// A custom animation function takes the place of the built-in ones and completes its step at once.
// The label still counts by its own clock, so it shows more than 5 right after the change and
// reaches 5 later.
TEST_F(Gauges, ALabeledLifeBarCountsAlong) {
    LifeBarParams params = threeSegments();
    params.totalValue = 30;
    params.animation = [&](WFLifeBar&, int segment, double fraction, bool, const std::function<void()>& onComplete) {
        calls.push_back(fmt::format("{}:{}", segment, fraction));
        onComplete();
    };
    auto& bar = stage().add<LabeledLifeBar>(context(), params,
                                            LifeBarLabelParams{.labelStyle = plainText, .totalLabelFormat = "%d%%"});
    // The constructor already sends the initial value through the custom function, as segment
    // number from 1 and filled fraction: 25 gives 1, 1 and 0.5.
    EXPECT_EQ(calls, (Calls{"1:1", "2:1", "3:0.5"}));
    bar.setValue(5, true);
    EXPECT_GT(bar.label().value(), 5);
    advance(200ms);
    // The total goes through its printf-like format, where "%%" yields one percent sign: 30
    // becomes "30%".
    EXPECT_EQ(bar.label().text(), "5/30%");
}

// Holds back the completion callbacks of animated steps and calls them late, to show that one
// belonging to a replaced or stopped change does not move the sequence on.
TEST_F(Gauges, ALifeBarIgnoresTheEndOfACustomStepThatWasCalledOff) {
    LifeBarParams params = threeSegments();
    std::vector<std::function<void()>> pending;
    params.animation = [&](WFLifeBar&, int segment, double fraction, bool animated,
                           const std::function<void()>& onComplete) {
        calls.push_back(fmt::format("{}:{}", segment, fraction));
        // Steps without animation must complete immediately, or the constructor's own sequence
        // would halt at the first segment.
        animated ? pending.push_back(onComplete) : onComplete();
    };
    auto& bar = showNew<WFLifeBar>(params);
    calls.clear();

    bar.setValue(5, true, note("first"));
    // The second 3:0 settles the interrupted step without animation and so is not held back. That
    // leaves pending[0] for the old step, pending[1] for 1:1 and pending[2] for 2:0.5, which is 15
    // spread over segments of 10.
    bar.setValue(15, true, note("second"));
    pending.at(0)();
    EXPECT_EQ(calls, (Calls{"3:0", "3:0", "1:1"}));
    pending.at(1)();
    pending.at(2)();
    EXPECT_EQ(calls, (Calls{"3:0", "3:0", "1:1", "2:0.5", "second"}));

    calls.clear();
    pending.clear();
    bar.setValue(30, true, note("stopped"));
    bar.stop();
    // Indexing is deliberate: a callback that wrongly went on would push to `pending` during the
    // loop and invalidate the iterators of a range-based one.
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i]();
    EXPECT_EQ(calls, (Calls{"1:1"}));
}

// The five-second pause must not count: the resume reports the same 50 as the pause. The marker is
// still above 80 shortly before the end and then stops on exactly 80.
TEST_F(Gauges, APowerBarRunsItsLegsAndEndsOnTheValue) {
    auto& bar = showNew<WFPowerBar>(PowerBarParams{block(10, 200), block(20, 4)});
    const auto events = runtime().events().on(kPowerBar, [&](const PowerBarEvent& event) {
        // Indexed by the phase's enum value, so the order has to match that of the enumerators.
        constexpr const char* kPhases[] = {"start", "pause", "resume", "stop"};
        calls.push_back(fmt::format("{} {:.0f}", kPhases[static_cast<int>(event.phase)], event.value));
    });
    bar.startWithValue(80, 3);
    step(24);
    bar.pause();
    advance(5s);
    bar.resume();
    advance(2100ms);
    EXPECT_GT(bar.getValue(), 80);
    advance(200ms);
    EXPECT_EQ(calls, (Calls{"start 0", "pause 50", "resume 50", "stop 80"}));

    // Values are limited to 0 to 100. The bar is 200 points high and centred, so one unit is 2
    // points and 25 puts the marker at 25 * 2 - 100 = -50.
    for (const auto& [given, shown] : {std::pair{25, 25}, {-30, 0}, {130, 100}}) {
        bar.setValue(given);
        EXPECT_EQ(bar.getValue(), shown);
        EXPECT_EQ(bar.marker().y, shown * 2 - 100);
    }
}

// Five markers have four gaps, so a width of 200 sets them 50 apart and the one at index 3 stands
// at 150. Levels outside 0 to 5 are limited to that range.
TEST_F(Gauges, ALevelIndicatorSpreadsItsMarkersAndFillsTheFirst) {
    auto& stars = showNew<WFLevelIndicator>(LevelIndicatorParams{{5, {block(4, 4), block(4, 4)}}, {.width = 200}});
    EXPECT_EQ(stars.markers()[3]->x, 150);
    for (const auto& [level, full] : {std::pair{-3, 0}, {2, 2}, {9, 5}}) {
        stars.setLevel(level);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(stars.markers()[i]->isFull(), i < full);
    }
}

// The first button starts out selected, so tapping it only runs the release of its selected state.
// Tapping the second reports the deselection first, then the selection, then the button's own
// release.
TEST_F(Gauges, RadioButtonsKeepOneSelected) {
    const auto report = [&](const char* what) {
        return [this, what](WFStateButton&, int position) { calls.push_back(fmt::format("{} {}", what, position)); };
    };
    // The first entry describes the selected state, the second the deselected one.
    const RadioButtonsParams::States states{{.style = buttonStyle(), .onRelease = note("again")},
                                            {.style = buttonStyle(), .onRelease = note("own")}};
    auto& group = showNew<WFRadioButtons>(RadioButtonsParams{
        .buttonsParams = {states, states}, .onSelectButton = report("on"), .onDeselectButton = report("off")});
    tap(*group.buttons()[0]);
    tap(*group.buttons()[1]);
    // Positions count from 1, unlike the index into buttons(). Without the force flag the only
    // selected button stays selected, so nothing is reported.
    group.deselectButton(2);
    EXPECT_EQ(calls, (Calls{"again", "off 1", "on 2", "own"}));
    group.deselectButton(*group.buttons()[1], true);
    EXPECT_EQ(group.selectedButtonsCount(), 0);
    EXPECT_THROW(group.selectButton(3), engine::Error);
}

// restore() must cancel the running timer. If the first delay survived, it would enable the button
// during the second one and the early tap would count as a press.
TEST_F(Gauges, ATimedButtonWaitsItsWholeDelayAfterARestore) {
    auto& button = showNew<WFTimedButton>(timedButton());
    button.delay();
    // With empty offsets the fill starts displaced by its own height of 14.
    EXPECT_EQ(button.fillImage().y, 14);
    advance(600ms);
    button.restore();
    button.delay();
    advance(600ms);
    // A delay() during a delay must not start it over, or the button would still be waiting 450 ms
    // later.
    button.delay();
    tap(kMiddle);
    EXPECT_EQ(shownTexts(), Calls{"wait"});
    advance(450ms);
    tap(kMiddle);
    EXPECT_EQ(calls, Calls{"pressed"});
}

// The label has risen 20 points and faded out by the end. Unlike the bars above, stop() does run
// the callback, and the animation it cut short must not run it a second time.
TEST_F(Gauges, AnAnimatedLabelReportsItsEndOnce) {
    auto& label = showNew<WFAnimatedLabel>(AnimatedLabelParams{"+5", plainText, plainText});
    label.play(note("ended"));
    advance(550ms);
    EXPECT_EQ(label.y, kMiddle.y - 20);
    EXPECT_EQ(label.alpha, 0);
    label.play(note("stopped"));
    label.stop();
    advance(1s);
    EXPECT_EQ(calls, (Calls{"ended", "stopped"}));
}

// Puts the gauges together in one picture for the snapshot, then probes two points of the life
// bar.
TEST_F(Gauges, MasksHideThePartOfAFillThatIsNotReached) {
    show(std::make_shared<engine::Rect>(runtime(), engine::Size{480, 320})).fillColor = {0.2, 0.2, 0.5};
    levelBar().y = 40;
    LifeBarParams life{.backgroundImage = {tab, "xpbar_barbg"},
                       .foregroundImage = {tab, "xpbar_barfg"},
                       .fillImages = {block(146, 14, kRed)},
                       .mask = barMask,
                       .initialValue = 40,
                       .barValue = 100,
                       .totalValue = 100,
                       .x = 240,
                       .y = 90};
    stage().add<LabeledLifeBar>(context(), life, LifeBarLabelParams{plainText});
    showNew<WFTimedButton>(timedButton()).delay();
    auto& power = showNew<WFPowerBar>(PowerBarParams{block(10, 200), block(20, 4, kRed)});
    power.x = 40;
    power.start();
    showNew<WFLevelIndicator>(LevelIndicatorParams{{3, {{tab, "medal_silver01"}, {tab, "medal_gold01"}}}, {60}, 2}).y =
        220;
    const RadioButtonsParams::States states{{buttonStyle("bt_smallgreen"), "on"}, {buttonStyle("bt_smallred"), "off"}};
    showNew<WFRadioButtons>(RadioButtonsParams{{3, states}, {60, 0}}).y = 290;
    advance(500ms);
    snapshot("gauges");

    const auto picture = draw();
    // The bar spans x 167 to 313. At 40 percent its fill is shifted by -87.6 and covers 79.4 to
    // 225.4, so 185 shows red. 140 also lies under the shifted fill but outside the mask, so the
    // backdrop's 0.2 must remain.
    EXPECT_NEAR(picture.at({185, 90}).r, 1, 0.05);
    EXPECT_NEAR(picture.at({140, 90}).r, 0.2, 0.05);
}

}  // namespace
}  // namespace wfkit
