/*
 * Checks how styles are looked up and turned into texts, images, borders, buttons and other
 * widgets. Tests build a widget from a style, place it if it needs the stage, and then measure its
 * bounds, read its parts or compare its picture. Error messages are compared word for word,
 * because they tell a user which name is missing. Callbacks note their names in a shared list, and
 * taking the list empties it for the next check.
 */
#include <nlohmann/json.hpp>

#include "support/wfkit/WidgetTest.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFGraphicsUtils.h"

namespace wfkit {
namespace {

using engine::Bounds;
using engine::Size;
using engine::Vec2;

class Styles : public support::WidgetTest {
protected:
    // The edges stop 64 short of the ends, across or down, to leave room for the corners. The fill
    // is inset by 64 on all sides and leaves the rim to these pictures.
    BoxStyle popupBox() const {
        const SheetPaths tiles = SheetPaths::of("assets/General/Tiles-sheet");
        const auto edge = [&](const char* name, double across, double down) {
            return BorderPart{.image = {tiles, name},
                              .tiled = true,
                              .insetLeft = across,
                              .insetRight = across,
                              .insetTop = down,
                              .insetBottom = down};
        };
        return {.color = engine::Color::fromBytes(211, 53, 47),
                .border = BorderStyle{.topBorder = edge("box1_border_top", 64, 0),
                                      .bottomBorder = edge("box1_border_bot", 64, 0),
                                      .leftBorder = edge("box1_border_left", 0, 64),
                                      .rightBorder = edge("box1_border_right", 0, 64),
                                      .topLeftCorner = {.image = {tiles, "box1_corner_topleft"}},
                                      .topRightCorner = {.image = {tiles, "box1_corner_topright"}},
                                      .bottomRightCorner = {.image = {tiles, "box1_corner_botright"}},
                                      .bottomLeftCorner = {.image = {tiles, "box1_corner_botleft"}}},
                .inset = {64, 64, 64, 64}};
    }
    // The styles in the lookup test differ only in size, so the size tells which one was found.
    double sizeOfText(const TextParams& params) { return style().newText(params)->main().options().fontSize; }
};

TEST_F(Styles, AreFoundByRecordBuilderAndId) {
    // Ids may be numbers or names, and a text that names no style uses the number 1.
    const StyleSheet sheet{.text = {{{1, TextStyle{.size = 11}}, {"Title", TextStyle{.size = 12}}}},
                           .cell = {{{"Row", CellStyle{{"gap", 4}}}}}};
    context().modules.defineValue("MyStyles", StyleSheet{.text = {{{1, TextStyle{.size = 13}}}}});
    int builds = 0;

    // The builder adds its call count to 20, so 21 also proves that it ran exactly once.
    EXPECT_EQ(sizeOfText({.style = [&] { return TextStyle{.size = 20.0 + ++builds}; }}), 21);
    EXPECT_EQ(sizeOfText({.style = "Title", .styleSheet = &sheet}), 12);
    // A sheet can be given by module name as well as by pointer.
    EXPECT_EQ(sizeOfText({.styleSheet = "MyStyles"}), 13);
    // Only the address is kept here, so the sheet must outlive its use as the default.
    style().configWFStyle = &sheet;
    EXPECT_EQ(sizeOfText({}), 11);
    EXPECT_EQ(style().getCellStyle("Row")->at("gap"), 4);
    // Replaces the sheet set above, so the same request now gives 13 instead of 11.
    style().configureDefaultStyleSheet("MyStyles");
    EXPECT_EQ(sizeOfText({}), 13);
}

TEST_F(Styles, ErrorsSayWhatIsMissing) {
    context().modules.defineValue("Empty", StyleSheet{});
    // A sheet without texts and a module that does not exist give different messages. The holder
    // puts its own line before that of the image that failed. A tile 40 wide with an offset of -40
    // would move on by 0, and that is refused as well.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { style().newText({}); }, "ERROR : WFStyle : newText - Style ID 1 gave rise to non-table style nil"},
        {[&] { style().newBox({.style = {}}); }, "ERROR : WFStyle : newBox - Trying to apply a style with ID nil"},
        {[&] { style().newText({.style = plainText, .styleSheet = "Empty"}); },
         R"(ERROR : WFStyle : getStyleSheet - style sheet loaded from module "Empty" has no field "text")"},
        {[&] { style().configureDefaultStyleSheet("Gone"); },
         R"(ERROR : WFStyle : configureDefaultStyleSheet - module path "Gone" returned nil instead of a table)"},
        {[&] { style().newImage({.name = "gone.png", .width = 1, .height = 1}); },
         "ERROR : WFStyle : newImage - cant find image gone.png"},
        {[&] {
             style().newHolder({.style = HolderStyle{.image = {general, "gone"}}});
         },
         "ERROR : WFStyle : newHolder - Cant find holder background\nERROR : WFStyle : newImage - cant find image "
         "gone"},
        {[&] { style().newButton({.style = buttonStyle("gone")}); },
         "ERROR : WFStyle : Cant find button image frame\ngone_notpressed"},
        {[&] { style().newTiledImage({.image = block(40, 10), .width = 100, .tiling = {.tileOffsetX = -40}}); },
         "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative"},
        {[&] { style().newTiledImage({.height = 100}); },
         "ERROR : Style : addNewVerticalLine - invalid tile image\nno image was made"},
    };
    // The whole text must match, line breaks included.
    for (const auto& [action, text] : cases) EXPECT_EQ(errorOf(action), text);
}

TEST_F(Styles, ShadowsFollowTheTextAndKeepTheirColour) {
    TextStyle shadowed{"obelix", 16, kRed, TextStyle{"arial", 18, engine::kBlack}};
    // With no offset given, one shadow is made, right under the text.
    EXPECT_EQ(style().newText({shadowed})->textShadows().at(0)->position(), Vec2{});

    // Two offsets make two shadows of the same style.
    shadowed.shadowOffset = {{-2, 2}, {3, 0}};
    show(std::make_shared<engine::Rect>(runtime(), Size{480, 320})).fillColor = {0.9, 0.8, 0.5};
    auto& text =
        stage().insert(style().newText({.style = shadowed, .label = "a", .x = 150, .y = 40, .anchor = {1, 0}}));
    // With the anchor at the right, a longer label grows to the left and its right edge stays at
    // 150.
    text.setText("longer");
    // Recolouring reaches the main text but must leave the shadows black.
    setGroupFillColor(text, engine::kWhite);
    ASSERT_EQ(text.textShadows().size(), 2u);
    // Shadows are stacked in reverse, so the last offset lies furthest back, at index 0 of the
    // group.
    const engine::Text& rearmost = *text.textShadows()[1];
    EXPECT_EQ(text.indexOf(rearmost), 0u);
    EXPECT_EQ(rearmost.text(), "longer");
    EXPECT_EQ(rearmost.options().fontSize, 18);
    EXPECT_EQ(rearmost.fillColor, engine::kBlack);
    EXPECT_EQ(text.main().fillColor, engine::kWhite);
    EXPECT_NEAR(text.contentBounds().xMax, 150, 1e-9);
    snapshot("shadow-text");

    EXPECT_TRUE(style().newText({.style = plainText, .shadowStyle = "Gone"})->textShadows().empty());
    // A missing shadow style is only logged, unlike a missing text style, which throws.
    EXPECT_EQ(device.timesPrinted(R"(newText (shadow) - Style Id "Gone" gave rise)"), 1);
}

TEST_F(Styles, ACountTakesItsTimeAndEndsExactly) {
    auto& text = show(style().newUpdatableText({.style = plainText, .stringFormat = "$%d"}));
    text.setValue(100, 50ms, 20ms, note("dropped"));
    // The first tick is taken at once: 20 of 50ms is two fifths of the way, so 40.
    EXPECT_EQ(text.text(), "$40");
    // A new count starts from what is shown and drops the callback of the one it replaces.
    text.setValue(47, 1000ms, 20ms, note("done"));
    advance(500ms);
    text.pause();
    advance(2s);
    text.resume();
    advance(440ms);
    // The pause does not count, so 940 of 1000ms have passed: 40 + 7 x 0.94 = 46.58, shown as 46.
    EXPECT_EQ(text.text(), "$46");
    advance(80ms);
    // The time is up between two ticks, and the count must land on 47 itself, neither short of it
    // nor beyond.
    EXPECT_EQ(text.value(), 47);
    EXPECT_EQ(takeCalls(), Calls{"done"});

    // A duration of zero sets the value and calls back immediately.
    text.setValue(5, 0ms, 20ms, note("at once"));
    text.setValue(9, 100ms, 20ms, note("removed"));
    // Removal ends the count, and its callback never comes.
    text.removeSelf();
    advance(1s);
    EXPECT_EQ(takeCalls(), Calls{"at once"});
}

TEST_F(Styles, SpacedLinesSkipEmptyOnesAndAreReused) {
    // The input mixes both kinds of line break and has an empty line, which takes up no space.
    auto& text = show(style().newLineSpacedText({.style = plainText, .label = "one\r\n\ntwo"}));
    ASSERT_EQ(text.lines().size(), 2u);
    EXPECT_EQ(text.lines()[1]->y, 20);
    text.setText("only");
    EXPECT_EQ(shownTexts(), Calls{"only"});
    text.setText("a\nb");
    EXPECT_EQ(shownTexts(), (Calls{"a", "b"}));
    snapshot("line-spaced-text");
    // The line objects are reused, so going from two lines to one and back leaves two.
    EXPECT_EQ(text.lines().size(), 2u);
}

TEST_F(Styles, TilesCoverTheSizeAroundTheirPosition) {
    // A tile is 40 x 10. A cover of 100 needs three tiles, squeezed from 120 to 100 unless their
    // scale is kept. A given tile count wins over the size, so four tiles share 30. Two tiles with
    // 5 between them are 10 + 5 + 10 = 25 high, and 100 x 25 takes 3 x 3 tiles. With no size and
    // no count there are none.
    const struct {
        Size cover;
        Tiling tiling;
        std::size_t tiles;
        Size size;
    } cases[] = {
        {{100, 0}, {}, 3, {100, 10}},
        {{100, 0}, {.constrainScale = true}, 3, {120, 10}},
        {{30, 0}, {.horizontalTiles = 4}, 4, {30, 10}},
        {{0, 0}, {.tileOffsetY = 5, .verticalTiles = 2}, 2, {40, 25}},
        {{100, 25}, {}, 9, {100, 25}},
        {{0, 0}, {}, 0, {0, 0}},
    };
    for (const auto& [cover, tiling, tiles, size] : cases) {
        auto& tiled = show(style().newTiledImage({block(40, 10), cover.width, cover.height, tiling}));
        EXPECT_EQ(tiled.images().size(), tiles);
        // The right and upper edges together show that the size is right and that the tiles are
        // centred.
        EXPECT_NEAR(tiled.contentBounds().xMax, kMiddle.x + size.width / 2, 1e-9);
        EXPECT_NEAR(tiled.contentBounds().yMin, kMiddle.y - size.height / 2, 1e-9);
    }

    auto& mirrored =
        show(style().newTiledImage({block(10, 10), 20, 20, {.mirrorHorizontally = true, .mirrorVertically = true}}));
    // The signs of a and d show the flips: every second column is mirrored across and every second
    // row down, going row by row.
    std::vector<Vec2> directions;
    for (const auto* tile : mirrored.images())
        directions.push_back({tile->contentTransform().a, tile->contentTransform().d});
    EXPECT_EQ(directions, (std::vector<Vec2>{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}));
}

TEST_F(Styles, TiledSpritesPlayTogether) {
    // The second sequence is chosen, so a sprite that fell back to the first would be noticed.
    auto& tiled = show(style().newTiledSprite(
        {.sheet = general, .sequenceData = {{"a", {1}}, {"b", {2, 1}}}, .sequenceName = "b", .width = 50}));
    tiled.play();
    const auto sprites = findAll<engine::Sprite>();
    ASSERT_EQ(sprites.size(), 2u);
    for (const auto* sprite : sprites) EXPECT_TRUE(sprite->isPlaying() && sprite->sequence() == "b");
}

TEST_F(Styles, BackgroundsTakeTheFirstFormThatFits) {
    const auto sizeOf = [&](const BackgroundStyle& background) {
        // The width of 70 is given from outside and wins over the style's own 5 in the first case.
        const auto made = style().newBackground({.style = background, .width = 70});
        return made ? std::optional(made->boundsInParent().size()) : std::nullopt;
    };
    EXPECT_EQ(sizeOf({.image = block(35, 10), .tiled = true, .width = 5, .height = 20}), (Size{70, 20}));
    // Keeping its scale, the picture stays at its own 121 x 53 and ignores the 70.
    EXPECT_EQ(sizeOf({.image = {general, "header"}, .constrainScale = true}), (Size{121, 53}));
    EXPECT_GE(sizeOf({.image = ImageRecord{.name = "assets/General/bg_shadow.png"}})->width,
              context().screen.screenWidth);
    EXPECT_EQ(sizeOf({.color = kRed, .height = 5}), (Size{70, 5}));
    // A plain colour needs a height as well; without one there is no background and no error.
    EXPECT_EQ(sizeOf({.color = kRed}), std::nullopt);
    // A file name without a size gives no image, while a missing file with a size throws.
    EXPECT_EQ(style().newImage({.name = "sizeless.png"}), nullptr);
    EXPECT_EQ(style().getImageSize({.sheet = general, .name = "header", .width = 3}), (Size{121, 53}));
}

TEST_F(Styles, BorderPartsLieAgainstTheirSidesWithinTheirInsets) {
    // Turned by 90 degrees, the 50 x 6 strip covers 6 x 50, so the left side must be fitted by its
    // turned bounds.
    const auto turned = [&] {
        auto image = block(50, 6).builder();
        image->rotation = 90;
        return image;
    };
    // The bottom side's insetBottom of 9 has no effect, since insets shorten a side only along its
    // length; a corner is moved by them.
    const BorderStyle rim{.topBorder = {.image = block(10, 4), .scaled = true, .insetLeft = 20},
                          .bottomBorder = {.image = block(10, 4), .tiled = true, .insetRight = 30, .insetBottom = 9},
                          .leftBorder = {.image = turned, .scaled = true, .insetBottom = 10},
                          .bottomRightCorner = {.image = block(8, 8), .insetBottom = 5, .xScale = 2}};
    const auto border = style().newBorder({.style = rim, .width = 200, .height = 100});
    // First the full 200 x 100 area, then top, bottom, left and corner. The top starts at -100 +
    // 20 = -80. The corner is 8 x 2 = 16 wide, from 84 to 100, and ends 5 above the lower edge, at
    // 45.
    const Bounds expected[] = {
        {-100, -50, 100, 50}, {-80, -50, 100, -46}, {-100, 46, 70, 50}, {-100, -50, -94, 40}, {84, 37, 100, 45}};
    ASSERT_EQ(border->numChildren(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Compared by two opposite corners with a tolerance, because the rotation leaves tiny
        // errors.
        const Bounds actual = border->child(i).boundsInParent();
        EXPECT_LT((actual.pointAt({0, 0}) - expected[i].pointAt({0, 0})).length(), 1e-6) << i;
        EXPECT_LT((actual.pointAt({1, 1}) - expected[i].pointAt({1, 1})).length(), 1e-6) << i;
    }

    const auto box =
        style().newBox({.style = BoxStyle{.color = kRed, .inset = {10, 0, 0, 20}}, .width = 100, .height = 100});
    // The first inset takes 10 off the left and the last takes 20 off the bottom: 50 - 20 = 30.
    EXPECT_EQ(box->background->boundsInParent(), (Bounds{-40, -50, 50, 30}));
}

TEST_F(Styles, APopupIsDrawnWithoutSeams) {
    // The gradient's blue is at least 0.6 and the box's is 47 / 255, about 0.18, so a gap between
    // tiles would show up in the pixels read below.
    stage()
        .insert(style().newGradient({.style = GradientStyle{{0.2, 0.4, 0.8}, {0.9, 0.9, 0.6}}}))
        .setPosition(kMiddle);
    stage().insert(style().newBox({.style = popupBox(), .width = 330, .height = 215}));
    const auto picture = draw();
    // Half-pixel steps also land on the joints between tiles. The box reaches from 75 to 405, and
    // the scan stays 15 inside it.
    for (double x = 90; x < 390; x += 0.5) ASSERT_NEAR(picture.at({x, 80}).b, 47.0 / 255, 0.02) << x;
    for (double y = 68; y < 252; y += 0.5) ASSERT_NEAR(picture.at({240, y}).b, 47.0 / 255, 0.02) << y;

    const TextStyle shadow{"obelix", 14, engine::kBlack};
    stage().insert(style().newHeader({.style = HeaderStyle{.image = {general, "header"},
                                                           .text = plainText,
                                                           .shadowText = shadow,
                                                           .shadowOffset = {{0, 2}},
                                                           .yOffset = 6},
                                      .label = "PAUSE",
                                      .y = 55}));
    show(style().newButton({buttonStyle(), "RESET"}), {180, 220});
    show(style().newButton({buttonStyle("bt_smallgreen"), "YES"}), {300, 220});
    show(style().newLineSpacedText({plainText, "Two lines\nof text"}), {240, 130});
    show(style().newPageMarker({PageMarkerStyle{block(6, 6), block(6, 6, engine::kBlack)}, 4}), {240, 180}).setIndex(2);
    snapshot("styled-popup");
}

TEST_F(Styles, AHoldersLabelGrowsAwayFromItsAnchor) {
    const HolderStyle look{
        .image = block(120, 30, {0.3, 0.3, 0.3}), .text = plainText, .xOffset = 50, .anchor = {1, 0.5}};
    auto& holder = show(style().newHolder({look, "1"}));
    holder.setValue("12345");
    // The label is anchored at its right edge, 50 right of the holder's middle, and a longer value
    // grows to the left.
    EXPECT_NEAR(holder.label.contentBounds().xMax, kMiddle.x + 50, 1e-9);
    EXPECT_EQ(shownTexts(), Calls{"12345"});
    snapshot("holder");
}

TEST_F(Styles, PageMarkersAndStateImagesIgnoreWhatTheyDoNotHave) {
    const auto pages = style().newPageMarker({PageMarkerStyle{block(6, 6), block(6, 6)}, 3});
    // Pages count from 1 to 3, so 0 and 4 are ignored and the third marker stays current.
    for (const int index : {3, 0, 4}) pages->setIndex(index);
    EXPECT_EQ(pages->currentMarker().x, 20);

    const auto lamp = style().newStateImage<int>({general, {{1, "header"}, {2, "bt_back_pressed"}}, 2});
    // There is no picture for 7, so the one for 2 stays, with its width of 27.
    lamp->setImageState(7);
    EXPECT_EQ(lamp->imageState(), 2);
    EXPECT_EQ(lamp->width(), 27);
}

TEST_F(Styles, AToggleSwitchesThroughThePressedButton) {
    // The handler finds its state button through the pressed button, so both states can share it.
    const auto toggle = [](const ButtonEvent& event) { event.button->stateButton->goToNextState(); };
    auto& music = show(style().newStateButton<bool>(
        {.states = {{true, {.style = buttonStyle(), .label = "on", .onRelease = toggle}},
                    {false, {.style = buttonStyle("bt_check"), .label = "off", .onRelease = toggle}}},
         .initialState = false}));
    EXPECT_EQ(shownTexts(), Calls{"off"});
    EXPECT_EQ(music.currentStateButton()->contentBounds().yMin, music.contentBounds().yMin);
    snapshot("state-button-off");
    tap(*music.currentStateButton());
    EXPECT_TRUE(music.currentState());
    music.goToPreviousState();
    // There are two states, and an index past them changes nothing.
    music.setStateIndex(3);
    EXPECT_EQ(shownTexts(), Calls{"off"});
    music.removeTouchListeners();
    // The state button no longer reacts, so the state stays false.
    tap(*music.currentStateButton());
    EXPECT_FALSE(music.currentState());
}

TEST_F(Styles, AnUnknownInitialStateShowsOnlyTheFirst) {
    ButtonStyle boxed = buttonStyle();
    boxed.labelWidth = 80;
    auto& cell = show(style().newStateButton<std::string>(
        {.states = {{"a", {.style = boxed, .label = "A", .labelWidth = 50}}, {"b", {boxed, "B"}}},
         .initialState = "z"}));
    EXPECT_EQ(shownTexts(), Calls{"A"});
    // Inside a state button the style's label width of 80 wins over the state's 50; a button made
    // directly takes its own 50 instead.
    EXPECT_EQ(cell.getButtonForState("a")->labelText()->width(), 80);
    EXPECT_EQ(style().newButton({.style = boxed, .labelWidth = 50})->labelText()->width(), 50);
}

TEST_F(Styles, AButtonInATableViewHandsADragOverAndIsClippedWithIt) {
    const auto onEvent = [&](const ButtonEvent& event) {
        // Beyond a travel of 10 the button gives the touch to the list, and the end of the drag is
        // no press.
        if ((event.position - event.start).length() > 10) event.button->loseFocus();
        if (event.phase == engine::TouchPhase::kEnded) calls.push_back(event.button->getLabel());
    };
    const auto row = [&](int index, int) {
        return style().newButton({.style = buttonStyle(), .label = std::to_string(index), .onEvent = onEvent});
    };
    const TableViewStyle vertical{.yOffset = 20, .disableFocus = true};
    // The window clips at a height of 140, so the third button is out of sight and a tap on its
    // middle reaches nothing.
    auto& window = show(std::make_shared<engine::Container>(runtime(), Size{200, 140}));
    auto& list = window.insert(
        style().newTableView({vertical, 0, 0, {.numItems = 8, .itemCallback = row, .disableLazy = true}}));
    const auto items = list.getItems();

    tap(*items[0]);
    tap(*items[2]);
    EXPECT_EQ(takeCalls(), Calls{"1"});
    const Vec2 start = items[1]->contentBounds().center();
    drag(start, start - Vec2{0, 100});
    // The finger goes 100 up; more than 50 is enough to show that the list took over the drag.
    EXPECT_LT(items[1]->contentBounds().center().y, start.y - 50);
    // A button that lost the touch must not stay in its pressed look.
    EXPECT_EQ(static_cast<Button*>(items[1])->look(), Look::kDefault);
    snapshot("buttons-in-a-table-view");
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(Styles, TintingCanSpareTexts) {
    engine::Group& group = stage().add<engine::Group>();
    // The image sits one group deeper, so the tint has to go down through nested groups.
    auto& image = group.add<engine::Group>().insert(style().newImage({general, "header"}));
    auto& text = group.insert(style().newText({plainText}));
    setGroupFillColorNoText(group, kRed);
    EXPECT_EQ(image.fillColor, kRed);
    EXPECT_EQ(text.main().fillColor, engine::kWhite);
}

}  // namespace
}  // namespace wfkit
