/*
 * Drives buttons, paragraphs, labels, images and bitmap texts through the shared widget fixture
 * and checks what they trigger or show. The button tests send touches and compare the order of the
 * strings gathered in calls; the text tests compare displayed strings, sizes or positions. Tests
 * that need extra resources add them before they build anything on the runtime, because
 * addPicture() stops the running one.
 */
#include "engine/io/Files.h"
#include "support/wfkit/WidgetTest.h"
#include "wfkit/Presentation/CyclingButton.h"
#include "wfkit/Presentation/WFBitmapText.h"
#include "wfkit/Presentation/WFUI.h"

namespace wfkit {
namespace {

using engine::Vec2;

class OlderHelpers : public support::WidgetTest {
protected:
    WFUI::TouchCallback handle(const std::string& call) {
        return [this, call](const engine::TouchEvent&) {
            calls.push_back(call);
            return true;
        };
    }
    /// Copies the close button's picture, and only then starts the runtime for good.
    void addPicture(const std::string& name) {
        const std::string picture = *runtime().files().read(closeFile, engine::Directory::kResource);
        stopRuntime();
        device.addResource(name, picture);
    }
    void addFont() {
        // Goes first because it stops the runtime. The name holds a space and cross.fnt gives it
        // relative to its own folder, so the parser has to honour the quotes.
        addPicture("signs/page one.png");
        device.addResource("signs/bad.fnt", "info size=20\nchar id=65 page=0");
        device.addResource("signs/cross.fnt", R"(info face="Cross Sans" size=-20
common lineHeight=44 base=30
page id=0 file="page one.png"
char id=65   x=0 y=0 width=44 height=44 xoffset=0 yoffset=0 xadvance=46 page=0
char id=32   x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0
kerning first=65 second=65 amount=-6
)");
    }
};

TEST_F(OlderHelpers, AButtonReleasesOnlyOnAnEndInside) {
    show(style().newButton({.style = buttonStyle(), .onPress = note("beneath")}));
    auto& button =
        show(std::make_shared<WFUI::Button>(runtime(), WFUI::ButtonOptions{.defaultSrc = closeFile,
                                                                           .overSrc = block(44, 44).builder(),
                                                                           .onPress = handle("press"),
                                                                           .onRelease = handle("release"),
                                                                           .text = "a",
                                                                           .emboss = true}));
    button.setText("b");
    EXPECT_EQ(button.numChildren(), 5u);
    drag(kMiddle, kFarAway);
    touchDown(kMiddle);
    touchCancel(kMiddle);
    button.setSelected(true);
    touchDown(kMiddle);
    EXPECT_TRUE(button.child(0).isVisible && !button.child(1).isVisible);
    touchUp(kMiddle);
    button.isActive = false;
    tap(kMiddle);
    // The drag and the cancelled touch give a press each and no release, the completed touch gives
    // both, and the tap on the inactive button falls through to the one beneath.
    EXPECT_EQ(calls, (Calls{"press", "press", "press", "release", "beneath"}));
}

TEST_F(OlderHelpers, OnEventReplacesBothCallbacks) {
    std::vector<Vec2> positions;
    const auto onEvent = [&](const WFUI::ButtonEvent& event) {
        positions.push_back(event.position);
        return true;
    };
    show(std::make_shared<WFUI::Button>(
        runtime(),
        WFUI::ButtonOptions{
            .defaultSrc = closeFile, .overSrc = closeFile, .onRelease = handle("release"), .onEvent = onEvent}));
    drag(kMiddle, kMiddle + Vec2{5, 0});
    EXPECT_EQ(positions, (std::vector<Vec2>{{22, 22}, {27, 22}}));
    EXPECT_EQ(calls, Calls{});
}

TEST_F(OlderHelpers, ACyclingButtonTakesTurns) {
    std::vector<CyclingButton::State> states{{closeFile, closeFile, {}, note("first")}};
    EXPECT_THROW(CyclingButton(runtime(), states), engine::Error);
    states.push_back({closeFile, closeFile, {}, note("second")});
    // The starting state counts from 1, so the first tap runs "second"; the next one wraps round
    // to "first".
    show(std::make_shared<CyclingButton>(runtime(), states, 2));
    for (int i = 0; i < 3; ++i) tap(kMiddle);
    EXPECT_EQ(calls, (Calls{"second", "first", "second"}));
}

TEST_F(OlderHelpers, ParagraphsBreakByCharacterCount) {
    // A word is added with a space behind it, and a line is closed after the word that fills it:
    // with a limit of 5, "aa bb " is full at 6 characters, and "toolong " is not split. The
    // doubled space yields an empty word, which leaves the space before "cc". A newline breaks the
    // line when it stands alone between spaces, not inside a word.
    const std::pair<const char*, Calls> cases[] = {
        {" aa bb  cc", {"aa bb ", " cc "}},
        {"toolong a", {"toolong ", "a "}},
        {"a \n b\nc", {"a ", "b\nc "}},
    };
    for (const auto& [text, lines] : cases) {
        stage().removeChildren();
        const auto& paragraph = stage().add<WFUI::Paragraph>(text, 5u);
        Calls shown = shownTexts();
        std::erase(shown, "");
        EXPECT_EQ(shown, lines);
        EXPECT_EQ(paragraph.child(1).y, 40);
    }
}

TEST_F(OlderHelpers, ALabelWithEmptyBoundsIsCentredOnItsOrigin) {
    auto& label = show(std::make_shared<WFUI::Label>(
        runtime(), WFUI::LabelOptions{.bounds = engine::Bounds{}, .text = "a", .shadow = true, .shadowOffSetY = -1}));
    label.setText("More games");
    EXPECT_EQ(shownTexts(), (Calls{"More games", "More games"}));
    // The shadow lies 1 unit above the text and stretches the bounds upwards, so their centre sits
    // half a unit over the origin.
    EXPECT_NEAR((label.contentBounds().center() - kMiddle + Vec2{0, 0.5}).length(), 0, 1e-9);
}

TEST_F(OlderHelpers, TheDeviceSuffixGoesBeforeTheExtensionOnly) {
    addPicture("v1.2/bg.dark_960x540.png");
    device.deviceInfo.platformName = "Android";
    const auto& picture = WFUI::newImageAllRect(context(), stage(), "v1.2/bg.dark.png", {1, 1});
    // The 540 pixels in the suffix stand for 320 content units, so 44 pixels come to about 26.1
    // units.
    EXPECT_NEAR(picture.contentWidth(), 44 * 320.0 / 540, 1e-9);
}

TEST_F(OlderHelpers, BitmapTextsAreLaidOutFromTheirFontFile) {
    addFont();
    WFBitmapText fonts(runtime());
    auto& text = show(fonts.newText({"AA A?\nA", "signs/cross", 10}));
    // Size 10 from a font of size 20 halves the measures. The first line has three A's of 46, one
    // kerning of -6 and a space of 10: 142, hence 71. The question mark has no glyph and takes no
    // room. Two lines of 44 become 44.
    EXPECT_EQ(text.size(), (engine::Size{(46 * 3 - 6 + 10) / 2.0, 44}));
    EXPECT_EQ(fonts.font("signs/cross"), text.options().pictureFont);
    // The second line starts half-way down at the left edge, and its A is 22 units square after
    // scaling, so this is its middle.
    const Vec2 lastGlyph = text.contentBounds().pointAt({0, 0.5}) + Vec2{11, 11};
    EXPECT_GT(draw().at(lastGlyph).r, 0.5);

    const WFUI::BitmapFonts spaced{fonts, {{"signs/cross", {2, 4, 2, 4}}}};
    EXPECT_EQ(show(WFUI::createBitmapText(runtime(), spaced, {"signs/cross", "A A"}), {240, 60}).width(), 100);
    snapshot("bitmap-text");
}

TEST_F(OlderHelpers, OtherFontsStayPlainAndADamagedOneIsReportedOnce) {
    addFont();
    WFBitmapText fonts(runtime());
    const auto isBitmap = [&](const char* font) {
        return !!engine::Text(runtime(), {"A", font}).options().pictureFont;
    };
    EXPECT_FALSE(isBitmap("signs/cross"));
    fonts.overwriteDisplayNewText();
    EXPECT_TRUE(isBitmap("signs/cross"));
    for (const char* font : {"obelix", "signs/bad", "signs/bad"}) EXPECT_FALSE(isBitmap(font));
    // The damaged font is asked for twice but reported once, and the total of 1 also shows that a
    // font without a file passes silently.
    EXPECT_EQ(device.timesPrinted("WFBitmapText"), 1);
}

}  // namespace
}  // namespace wfkit
