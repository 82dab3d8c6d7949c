/*
 * Builds widgets through the first version of the style factory and checks their place, their size
 * and their response to touches. Most tests start from configured(), which gives the module the
 * fixture's stylesheet before a widget is asked for; a call that names no style then gets style 1
 * of that sheet. Positions are measured on the stage or in the parent, and touch handlers leave
 * names that takeCalls() returns.
 */
#include "support/wfkit/WidgetTest.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Presentation/LevelBar.h"
#include "wfkit/old/WFStyleV1.h"

namespace wfkit {
namespace {

using engine::Bounds;
using engine::Size;
using engine::Vec2;

class FirstStyleFactory : public support::WidgetTest {
protected:
    WFStyleV1& old() { return *context().modules.load<WFStyleV1>("wfkit.WFStyle-v1"); }
    WFStyleV1& configured() {
        old().configureDefaultStyleSheet(&sheet);
        return old();
    }

    StyleSheet sheet{.text = {{{1, plainText}}},
                     .gradient = {{{1, GradientStyle{}}}},
                     .background = {{{1, BackgroundStyle{.color = kRed, .width = 40}}}},
                     .border = {{{1, BorderStyle{.topLeftCorner = {.image = block(8, 8), .insetLeft = -4}}}}},
                     .header = {{{1, HeaderStyle{.image = block(40, 20), .xOffset = 8}}}},
                     .box = {{{1, BoxStyle{.color = kRed, .inset = {.left = 10, .bottom = 20}}}}},
                     .holder = {{{1, HolderStyle{.image = block(20, 20), .xOffset = 5, .anchor = {1, 0.5}}}}},
                     .levelBar = {{{1, LevelBarStyle{plainText, {tab, "xpbar_barbg"}, {tab, "xpbar_fill"}, barMask}}}},
                     .tableView = {{{1, TableViewStyle{.yOffset = 4, .topBorder = 100, .disableFocus = true}}}},
                     .pageMarker = {{{1, PageMarkerStyle{block(4, 4), block(8, 8, kRed)}}}},
                     .buttonsV1 = {{{1, ButtonStyleV1{.sheet = general,
                                                      .defaultImage = "bt_restore_notpressed",
                                                      .overImage = "bt_restore_pressed",
                                                      .width = 10,
                                                      .overColor = kRed,
                                                      .labelReferencePoint = {0, 0.5},
                                                      .xOffset = 6}},
                                    {"plain", ButtonStyleV1{.width = 60, .height = 30, .defaultColor = kRed}}}}};
};

TEST_F(FirstStyleFactory, NeedsAStylesheetWithTheKindEvenForARecord) {
    const std::string noText =
        "ERROR : WFStyle : getStyleSheet - default style sheet nil has the value nil in the "
        "field \"text\", expected a table instead";
    // A ready style record does not spare the lookup in the default sheet, so a missing sheet is
    // still an error.
    EXPECT_EQ(errorOf([&] { old().newText({.style = plainText}); }), noText);
    // The sheet in the call does not help a holder, whose text is still looked up in the default
    // one. A box needs no text and is built.
    EXPECT_EQ(errorOf([&] { old().newHolder({.styleSheet = &sheet}); }), noText);
    EXPECT_EQ(errorOf([&] { old().newBox({.styleSheet = &sheet}); }), "");

    const StyleSheet later;
    style().configWFStyle = &sheet;
    // The module keeps the sheet it finds at this first successful lookup, while the current style
    // module follows the later change.
    EXPECT_EQ(old().defaultStyleSheet(), &sheet);
    style().configWFStyle = &later;
    EXPECT_EQ(old().defaultStyleSheet(), &sheet);
    EXPECT_EQ(style().defaultStyleSheet(), &later);
    EXPECT_NE(errorOf([&] { old().getCellStyle(1); }).find("has the value nil in the field \"cell\""), noText.npos);
}

TEST_F(FirstStyleFactory, TilesThatAreOnlyCountedAreSqueezedToNothing) {
    const auto widthOf = [&](double width, const Tiling& tiling) {
        const BackgroundStyle tiles{.image = block(30, 10), .tiled = true, .tiling = tiling};
        return configured().newBackground({.style = tiles, .width = width})->width();
    };
    // A given width of 100 is kept. Three tiles of 30 with constrainScale make 90; without it they
    // are fitted into the given width of 0 and vanish.
    EXPECT_DOUBLE_EQ(widthOf(100, {}), 100);
    EXPECT_DOUBLE_EQ(widthOf(0, {.horizontalTiles = 3, .constrainScale = true}), 90);
    EXPECT_DOUBLE_EQ(widthOf(0, {.horizontalTiles = 3}), 0);
}

TEST_F(FirstStyleFactory, PlacesRectanglesBoxesAndHoldersItsOwnWay) {
    WFStyleV1& factory = configured();
    EXPECT_EQ(factory.newGradient({.width = 50, .height = 20})->boundsInParent(), (Bounds{0, 0, 50, 20}));
    // The width of 40 comes from the style and the height from the call. With no height from
    // either, the result is null.
    EXPECT_EQ(factory.newBackground({.height = 10})->boundsInParent(), (Bounds{0, 0, 40, 10}));
    EXPECT_EQ(factory.newBackground({}), nullptr);
    EXPECT_EQ(factory.newBorder({.x = 0, .y = 0, .width = 100, .height = 40})->boundsInParent().center(), Vec2{});

    const auto box = factory.newBox({.width = 100, .height = 100});
    // Insets of 10 on the left and 20 at the bottom shrink 100 x 100 to 90 x 80 and move the
    // centre by half of each, to (5, -10).
    EXPECT_EQ(box->background->boundsInParent(), Bounds::around({5, -10}, Size{90, 80}));
    EXPECT_NE(errorOf([&] { factory.newBox({.style = BoxStyle{.border = 1}}); }), "");

    Holder& holder = show(factory.newHolder({.label = "1"}));
    // The label hangs by its right edge (anchor 1, offset 5), so longer text grows to the left and
    // neither that edge nor the background moves.
    holder.setValue("1234567890");
    EXPECT_EQ(holder.background.contentBounds().center(), kMiddle);
    EXPECT_DOUBLE_EQ(holder.label.contentBounds().xMax, kMiddle.x + 5);
}

TEST_F(FirstStyleFactory, AHeaderAndARowOfMarkersStayWhereTheyWerePut) {
    Header& header = stage().insert(configured().newHeader({.style = 1, .label = "A", .y = 50}));
    // The header is placed by its background, not by its whole bounds, so a title wider than the
    // picture must not shift it.
    header.setText("A title that sticks out");
    EXPECT_EQ(header.background.contentBounds().center(), (Vec2{kMiddle.x, 50}));

    PageMarker& pages = stage().insert(configured().newPageMarker({.pageNumber = 3}));
    const Vec2 last = pages.markers()[2]->contentBounds().center();
    EXPECT_EQ(last, (Vec2{kMiddle.x + 11, 320}));
    // Pages count from 1 and markers() from 0, so page 3 sits on markers()[2].
    pages.setIndex(3);
    EXPECT_EQ(pages.currentMarker().contentBounds().center(), last);
}

TEST_F(FirstStyleFactory, ATableViewTakesItsBordersFromTheStyleAlone) {
    const auto row = [&](int, int) { return block(100, 40).builder(); };
    auto& list = stage().insert(configured().newTableView(
        {.list = {.numItems = 12, .itemCallback = row, .disableLazy = true, .topBorder = 20}}));
    // Pulls the list down by 150 and gives it time to settle. It rests at the style's border of
    // 100, not the call's 20; the tolerance of 5 takes in the style's yOffset of 4.
    drag(kMiddle, kMiddle + Vec2{0, 150});
    advance(3s);
    EXPECT_NEAR(list.getItems().front()->contentBounds().yMin, 100, 5);
}

TEST_F(FirstStyleFactory, AButtonPlacesItsLabelByAPointAndReportsAReleaseOutside) {
    Button& button = stage().insert(configured().newButton(
        {.label = "A label that sticks out", .onRelease = note("inside"), .onReleaseOutside = note("outside")}));
    const auto& picture = dynamic_cast<engine::Image&>(button.child(0));
    // The picture measures 96 x 31 despite the style's width of 10, and it is centred on its own,
    // whatever the label sticks out.
    EXPECT_EQ(picture.contentBounds(), Bounds::around(kMiddle, Size{96, 31}));
    // The reference point (0, 0.5) is the middle of the label's left edge, which xOffset puts 6 to
    // the right of the centre.
    EXPECT_DOUBLE_EQ(button.labelText()->contentBounds().xMin, kMiddle.x + 6);

    touchDown(kMiddle);
    EXPECT_EQ(picture.fillColor, kRed);
    touchUp(kMiddle);
    EXPECT_EQ(picture.fillColor, engine::kWhite);
    // A press that starts inside and ends far away reports only the release outside.
    drag(kMiddle, kFarAway);
    EXPECT_EQ(takeCalls(), (Calls{"inside", "outside"}));
}

TEST_F(FirstStyleFactory, AButtonWithoutPicturesIsDrawnAsAnOutlinedRectangle) {
    const engine::Color blue{0, 0, 1}, green{0, 1, 0};
    stage().insert(configured().newButton(
        {.style =
             ButtonStyleV1{.width = 60, .height = 30, .defaultColor = kRed, .overColor = blue, .strokeColor = green}}));
    EXPECT_EQ(draw().at(kMiddle), kRed);
    touchDown(kMiddle);
    const auto pressed = draw();
    EXPECT_EQ(pressed.at(kMiddle), blue);
    // Samples the right edge, 60 / 2 = 30 from the middle. The pressed fill has no green, so the
    // green found here is the outline, which stays during a press.
    EXPECT_GT(pressed.at(kMiddle + Vec2{30, 0}).g, 0.5);
}

TEST_F(FirstStyleFactory, TheStatesOfAButtonHearNoReleaseOutside) {
    auto& button = show(configured().newStateButton(
        {.states = {{.state = "on"},
                    {.style = "plain", .onRelease = note("off"), .onReleaseOutside = note("outside"), .state = "off"}},
         .initialState = "off"}));
    EXPECT_EQ(button.currentStateButton()->size(), (Size{60, 30}));
    const Vec2 center = button.currentStateButton()->contentBounds().center();
    // The outside handler is not called and the state does not change, so the tap on the same spot
    // still reaches "off".
    drag(center, kFarAway);
    tap(center);
    EXPECT_EQ(takeCalls(), Calls{"off"});
}

TEST_F(FirstStyleFactory, ALevelBarTakesAFrameToShowItsFirstPercentage) {
    LevelBar& bar = stage().insert(configured().newLevelBar({.initialPercent = 40, .maxX = 200}));
    bar.levelUp({.level = 5, .callback = note("level")});
    // The first percentage is applied a frame later: 40 percent of 200 puts the fill at 80 after
    // step(), even though a level up was asked for in between.
    EXPECT_EQ(bar.fill().x, 0);
    step();
    EXPECT_EQ(bar.fill().x, 80);
    // The text changes between 680 and 780 ms after that frame; by then the callback has run and
    // the fill is back at 0.
    advance(680ms);
    EXPECT_EQ(shownTexts(), Calls{"LEVEL 01"});
    advance(100ms);
    EXPECT_EQ(shownTexts(), Calls{"LEVEL 05"});
    EXPECT_EQ(takeCalls(), Calls{"level"});
    EXPECT_EQ(bar.fill().x, 0);
}

}  // namespace
}  // namespace wfkit
