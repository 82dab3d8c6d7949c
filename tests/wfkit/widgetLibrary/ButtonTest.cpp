/*
 * Drives buttons, and the scroll views that contain them, with simulated touches and wheel turns,
 * then checks callbacks, looks, bounds and focus. Most buttons come from the shared style, while
 * make() builds them from raw options to reach faces, themes and errors that the style does not
 * cover. Callbacks made by note() add their word to a common list, so the order of the words is
 * the order of the events. Animation moves on only when a test calls advance().
 */
#include "support/wfkit/WidgetTest.h"

namespace wfkit {
namespace {

using engine::Size;
using engine::TextAlign;
using engine::TouchPhase;
using engine::Vec2;

class ButtonWidget : public support::WidgetTest {
protected:
    // Passes options straight to the constructor, without the style's defaults, so a test sees
    // what Button itself fills in or rejects.
    Button& make(ButtonOptions options, const ButtonTheme& theme = {}) {
        return show(std::make_shared<Button>(runtime(), std::move(options), theme));
    }
    // A style with a nine-piece frame for each look. The pieces run row by row from the top left,
    // and both looks share "table" as their centre, so only the edges change on a press.
    ButtonStyle sliced(double width, double height) const {
        ButtonStyle look{.sheet = SheetPaths::of("assets/General/Tiles-sheet"), .width = width, .height = height};
        const auto names = [](const std::string& box) {
            return std::array<std::string, 9>{box + "corner_topleft",
                                              box + "border_top",
                                              box + "corner_topright",
                                              box + "border_left",
                                              "table",
                                              box + "border_right",
                                              box + "corner_botleft",
                                              box + "border_bot",
                                              box + "corner_botright"};
        };
        look.slices = {names("box1_"), names("box2_")};
        return look;
    }
};

TEST_F(ButtonWidget, FollowsAFingerOffAndOn) {
    const auto onDrag = [&](const ButtonEvent& event) { calls.push_back(event.withinBounds ? "in" : "out"); };
    auto& button = show(style().newButton(
        {.style = buttonStyle(), .onPress = note("press"), .onRelease = note("release"), .onDrag = onDrag}));
    // The first child is the face; its frame index shows which look is drawn.
    const auto& picture = dynamic_cast<engine::Image&>(button.child(0));
    const int restingFrame = picture.frameIndex();

    touchDown(kMiddle);
    EXPECT_NE(picture.frameIndex(), restingFrame);
    EXPECT_EQ(button.labelText()->fillColor, engine::kBlack);
    // Leaving the bounds restores the resting frame but does not end the touch, so coming back
    // presses the button again.
    touchMove(kFarAway);
    EXPECT_EQ(picture.frameIndex(), restingFrame);
    touchMove(kMiddle);
    EXPECT_EQ(button.look(), Look::kOver);
    touchUp(kMiddle);
    EXPECT_EQ(picture.frameIndex(), restingFrame);
    EXPECT_EQ(takeCalls(), (Calls{"press", "out", "in", "release"}));

    // Lifting the finger outside gives no release.
    drag(kMiddle, kFarAway, 1);
    EXPECT_EQ(takeCalls(), (Calls{"press", "out"}));
    // A touch that is cancelled while inside does count as a release, unlike one that ends
    // outside.
    touchDown(kMiddle);
    touchCancel(kMiddle);
    EXPECT_EQ(takeCalls(), (Calls{"press", "release"}));
}

// onDrag beside onEvent is never called, though onEvent still gets its phases. With onRelease
// beside onEvent neither is called, so the tap adds no phase and no word.
TEST_F(ButtonWidget, OnEventGetsEveryPhaseUnlessItHasRivals) {
    std::vector<TouchPhase> phases;
    const auto onEvent = [&](const ButtonEvent& event) { phases.push_back(event.phase); };
    show(style().newButton({.style = buttonStyle(), .onDrag = note("drag"), .onEvent = onEvent}));
    drag(kMiddle, kFarAway, 1);
    show(style().newButton({.style = buttonStyle(), .onRelease = note("release"), .onEvent = onEvent}));
    tap(kMiddle);
    // All three come from the first button. The finger is lifted outside, which is reported as
    // cancelled and not as ended.
    EXPECT_EQ(phases, (std::vector{TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kCancelled}));
    EXPECT_EQ(calls, Calls{});
}

// Disabling in the middle of a touch must drop both the pressed look and the focus, or the touch
// would still end in a release. The disabled button goes on catching touches, so the one beneath
// hears nothing.
TEST_F(ButtonWidget, DisablingLetsGoAndSwallowsTouches) {
    show(style().newButton({.style = buttonStyle(), .onPress = note("beneath")}));
    auto& button = show(style().newButton({.style = buttonStyle(), .onRelease = note("release")}));
    touchDown(kMiddle);
    button.setEnabled(false);
    EXPECT_EQ(button.look(), Look::kDefault);
    EXPECT_EQ(runtime().input().focus(1), nullptr);
    touchUp(kMiddle);
    tap(kMiddle);
    EXPECT_EQ(calls, Calls{});
}

// The callback destroys the button while its own touch is being handled. With onPress the finger
// is lifted only after the button has gone, so a focus left behind would point at a dead object.
TEST_F(ButtonWidget, MayBeRemovedByItsOwnCallbacks) {
    const auto vanish = [](const ButtonEvent& event) { event.button->removeSelf(); };
    for (const ButtonParams& params : {ButtonParams{.style = buttonStyle(), .onPress = vanish},
                                       ButtonParams{.style = buttonStyle(), .onRelease = vanish}}) {
        // A handle and not a reference, because it turns false when the button dies and can still
        // be asked afterwards.
        const engine::Handle<Button> button = show(style().newButton(params));
        tap(kMiddle);
        EXPECT_FALSE(button);
        EXPECT_EQ(runtime().input().focus(1), nullptr);
    }
}

TEST_F(ButtonWidget, AlignsItsLabelAgainWhenItChanges) {
    ButtonStyle look = buttonStyle();
    look.labelXOffset = 6;
    look.labelAlign = TextAlign::kLeft;
    auto& left = show(style().newButton({look, "a"}));
    // The alignment given for one button overrides that of its style.
    auto& right = show(style().newButton({.style = look, .label = "a", .labelAlign = TextAlign::kRight}));
    left.setLabel("longer");
    right.setLabel("longer");
    // The longer text must grow away from its aligned edge. The button reaches 48 to either side,
    // and the numbers fit an inset of 10 with the offset of 6 moving both labels right: 10 + 6 =
    // 16 from the left edge and 10 - 6 = 4 from the right.
    EXPECT_NEAR(left.labelText()->contentBounds().xMin, kMiddle.x - 48 + 16, 1e-9);
    EXPECT_NEAR(right.labelText()->contentBounds().xMax, kMiddle.x + 48 - 4, 1e-9);
}

TEST_F(ButtonWidget, SwapsItsExtraContent) {
    const auto normal = block(4, 4).builder(), over = block(4, 4).builder();
    // Two contents, one for each look, the first moved 10 to the right.
    auto& button = show(style().newButton({.style = buttonStyle(), .extraContent = {{normal, 10, 0}, {over}, 1}}));
    EXPECT_EQ(normal->localToContent(), (kMiddle + Vec2{10, 0}));
    // Index 0 puts the group that holds the contents first among the button's children.
    EXPECT_EQ(button.indexOf(*normal->parent()), 0u);
    EXPECT_TRUE(normal->isVisible && !over->isVisible);
    // Exactly one of the two shows at any time, and the press swaps them.
    touchDown(kMiddle);
    EXPECT_TRUE(!normal->isVisible && over->isVisible);
}

TEST_F(ButtonWidget, EveryKindOfFaceHasItsSizeAndStaysVisibleWhilePressed) {
    const PerLook<engine::Color> fill{kRed, engine::Color{0, 0.5, 0}};
    // Sizes come from different places: the picture itself, explicit numbers that override it, a
    // default of 150 by 50 for the rounded shape, and twice the radius for the circle (20 gives
    // 40). A stroke adds nothing to the bounds. The sliced face asked for at 100 by 20 comes out
    // at 128 by 128, so the size wanted is not always the size reached.
    const std::pair<ButtonOptions, Size> cases[] = {
        {{.defaultFile = closeFile}, {44, 44}},
        {{.width = 30, .height = 20, .defaultFile = closeFile}, {30, 20}},
        {{.shape = ButtonShape::kRoundedRect,
          .fillColor = fill,
          .strokeColor = {engine::kWhite},
          .strokeWidth = 2,
          .label = "Rounded",
          .emboss = true},
         {150, 50}},
        {{.shape = ButtonShape::kCircle, .radius = 20, .fillColor = fill, .label = "o"}, {40, 40}},
        {{.shape = ButtonShape::kPolygon, .fillColor = fill}, {40, 50}},
        {style().getButtonParamsForStyle(sliced(200, 140)), {200, 140}},
        {style().getButtonParamsForStyle(sliced(100, 20)), {128, 128}},
    };
    // Far enough apart that no face covers another and the snapshot shows them all. The rounded
    // one at x 200 spans 125 to 275, between neighbours that end at 105 and start at 300.
    const Vec2 places[] = {{30, 40}, {90, 40}, {200, 40}, {320, 40}, {400, 40}, {130, 200}, {350, 200}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Button& button = make(cases[i].first);
        button.setPosition(places[i]);
        touchDown(places[i]);
        EXPECT_EQ(button.look(), Look::kOver) << i;
        // Asked while the finger is down: a pressed face that vanished could not be hit here.
        EXPECT_FALSE(runtime().input().objectsAt(places[i]).empty()) << i;
        touchUp(places[i]);
        EXPECT_EQ(button.contentBounds(), engine::Bounds::around(places[i], cases[i].second)) << i;
    }
    Button& text = make({.textOnly = true, .label = "Text", .labelColor = {engine::kWhite, kRed}});
    text.setPosition({240, 295});
    // Not lifted before the snapshot, so the picture shows the pressed colour.
    touchDown(text.position());
    EXPECT_EQ(text.labelText()->fillColor, kRed);
    snapshot("button-faces");
}

TEST_F(ButtonWidget, RejectsOptionsThatDoNotFit) {
    const NineSlices<int> slices{};
    // The first three each satisfy one more demand than the one before, which fixes the order of
    // the checks: width, then height, then the frames. An over face without its default is refused
    // for frames and files alike.
    const std::pair<ButtonOptions, std::string> cases[] = {
        {{.slices = slices}, "width"},
        {{.width = 1, .slices = slices}, "height"},
        {{.width = 1, .height = 1, .slices = slices}, "9 piece frame or default/over frame definition"},
        {{.defaultFrame = 1}, "sheet definition"},
        {{.overFrame = 1}, "defaultFrame definition"},
        {{.overFile = closeFile}, "defaultFile definition"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(errorOf([&] { make(each.first); }), "ERROR: widget.newButton: " + each.second + " expected, got nil");
    }
    // No options at all are allowed and give a button without children.
    EXPECT_EQ(make({}).numChildren(), 0u);
    // left and top win over x. With the default size of 150 by 50 the bounds run from 5 to 155 and
    // from 7 to 57; centred on x 100 they would begin at 25.
    const Button placed(runtime(), {.left = 5, .top = 7, .x = 100, .shape = ButtonShape::kRect});
    EXPECT_EQ(placed.boundsInParent(), (engine::Bounds{5, 7, 155, 57}));
}

// This theme shows a press by the label's opacity, which is animated, so the test lets 100 ms pass
// before each check.
TEST_F(ButtonWidget, TheNewerThemeFadesTheLabel) {
    const engine::Text& label = *make({.shape = ButtonShape::kRect, .label = "a"}, {.isSeven = true}).labelText();
    EXPECT_EQ(label.options().fontSize, 17);
    touchDown(kMiddle);
    advance(100ms);
    EXPECT_EQ(label.alpha, 0.5);
    touchUp(kMiddle);
    advance(100ms);
    EXPECT_EQ(label.alpha, 1);
}

TEST_F(ButtonWidget, AScrollViewTakesTheTouchOverAndGlidesToItsEnd) {
    auto& view = stage().insert(
        style().newScrollView({ScrollViewStyle{}, 140, 100, 200, 120, /*scrollWidth=*/200, /*scrollHeight=*/300}));
    // The view's corner is at 140, 100, so 100, 100 in its content is 240, 200 on the stage.
    auto& button =
        view.content().insert(style().newButton({.style = buttonStyle(),
                                                 .x = 100,
                                                 .y = 100,
                                                 .onRelease = note("release"),
                                                 .onDrag = [&](const ButtonEvent& event) { view.takeFocus(event); }}));
    EXPECT_EQ(button.contentBounds().center(), (Vec2{240, 200}));
    drag({240, 200}, {200, 120});
    // Giving the touch away resets the look and must not count as a release.
    EXPECT_EQ(button.look(), Look::kDefault);
    // The finger moves up by 80, but the takeover may swallow some of that, so only 70 are
    // demanded.
    EXPECT_LE(view.getContentPosition().y, -70);
    advance(3s);
    // The glide stops at the end of the content: 120 visible of 300 leaves -180. Sideways nothing
    // moves, as the content is just as wide as the view.
    EXPECT_EQ(view.getContentPosition(), (Vec2{0, -180}));
    // Scrolled by -180, the button's centre is at y 20, above the view's top edge at 100, so a tap
    // there must not reach it.
    tap(button);
    EXPECT_EQ(calls, Calls{});
}

TEST_F(ButtonWidget, TheWheelMovesAScrollViewWithinItsEndsWithoutGliding) {
    auto& view = stage().insert(style().newScrollView({ScrollViewStyle{}, 140, 100, 200, 120, 200, 300}));
    auto& sideways = stage().insert(style().newScrollView(
        {ScrollViewStyle{.verticalScrollDisabled = true}, 140, 260, 200, 60, /*scrollWidth=*/500, {}}));
    view.content().insert(style().newButton({.style = buttonStyle(), .x = 100, .y = 100}));
    // A posted turn takes effect with the next step.
    const auto turn = [this](Vec2 at, Vec2 delta) {
        runtime().input().postWheel(at, delta);
        step();
    };
    // Each position builds on the one before. The sideways part of the first turn is lost for want
    // of room, -400 stops at the end at -180, and a further turn there changes nothing.
    for (const auto& [delta, position] : {std::pair{Vec2{-32, -32}, Vec2{0, -32}},
                                          {Vec2{0, 32}, Vec2{0, 0}},
                                          {Vec2{0, -400}, Vec2{0, -180}},
                                          {Vec2{0, -32}, Vec2{0, -180}}}) {
        turn({240, 200}, delta);
        EXPECT_EQ(view.getContentPosition(), position) << delta.x << "," << delta.y;
    }
    // A wheel leaves no speed behind, so the position is the same a second later.
    advance(1s);
    EXPECT_EQ(view.getContentPosition(), (Vec2{0, -180}));
    // Over the view that cannot scroll vertically, a vertical turn moves the content sideways
    // instead, and the other view stays put.
    turn({240, 290}, {0, -32});
    EXPECT_EQ(sideways.getContentPosition(), (Vec2{-32, 0}));
    EXPECT_EQ(view.getContentPosition(), (Vec2{0, -180}));
}

TEST_F(ButtonWidget, AScrollViewWhoseTouchWasTakenAwayStartsAfreshWithTheNext) {
    auto& view = stage().insert(style().newScrollView({.style = ScrollViewStyle{}, .scrollHeight = 1000}));
    touchDown({240, 300});
    // Another object takes over touch 1, so the view never hears that its touch has ended.
    runtime().input().setFocus(stage().add<engine::Group>(), 1);
    touchUp({240, 300});

    touchDown({240, 100});
    touchMove({240, 80});
    // Measured from the new touch: 80 - 100 = -20. Counting from the old one at y 300 would give
    // -220.
    EXPECT_EQ(view.getContentPosition().y, -20);
}

}  // namespace
}  // namespace wfkit
