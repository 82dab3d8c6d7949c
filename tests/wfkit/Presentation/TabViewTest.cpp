/*
 * Checks a view that switches its content with a row of tab buttons. The fixture sets up three
 * tabs and writes insertions and removals of content into a story as "+" and "-" with the
 * content's name. A test taps buttons or sets the index, then compares the story with the selected
 * buttons and what is on show.
 */
#include <gmock/gmock.h>

#include "engine/display/Text.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Presentation/WFTabView.h"

namespace wfkit {
namespace {

using engine::DisplayObject;
using testing::ElementsAre;

// All three buttons share this sound, so its play count covers the whole row.
constexpr SoundInfo kClick{.file = "assets/Sounds/sfx_button1.mp3"};

class TabView : public support::LibraryTest {
protected:
    /// Three tabs, of which the third has no content.
    TabViewOptions threeTabs() {
        TabViewOptions options{.buttonViewParams = {.x = 40, .y = 40}, .contentViewParams = {.x = 40, .y = 120}};
        const auto sheet = SheetPaths::of("assets/ScreenTab/Tab-sheet");
        for (const std::string name : {"bt_tabupgrades", "bt_tabstyle", "bt_tabstatus"}) {
            // The selected style uses the pressed picture for both looks, so the open tab appears
            // held down.
            options.buttons.push_back({.defaultStyle = ButtonStyle{sheet, name + "_notpressed", name + "_pressed"},
                                       .selectedStyle = ButtonStyle{sheet, name + "_pressed", name + "_pressed"},
                                       .sound = kClick});
        }
        options.buttonOffset = {-4, 0};
        // Content is made for indices without a button too; only index 3 is refused, by returning
        // null.
        options.contentCallback = [this](int index) {
            const engine::TextOptions text{std::to_string(index)};
            return index == 3 ? nullptr : std::make_shared<engine::Text>(runtime(), text);
        };
        options.callbacks = {[this](auto&, auto& content) { story += "+" + nameOf(content); },
                             [this](auto&, auto& content) { story += "-" + nameOf(content); }};
        return options;
    }

    // The cast holds only because the callback above makes nothing but texts.
    static std::string nameOf(const DisplayObject& content) { return static_cast<const engine::Text&>(content).text(); }
    static std::vector<bool> selection(const WFTabView& view) {
        std::vector<bool> states;
        for (const auto* button : view.buttons()) states.push_back(button->currentState());
        return states;
    }

    std::string story;
};

TEST_F(TabView, ButtonsSwitchToTabsThatHaveAContent) {
    auto& view = stage().add<WFTabView>(context(), threeTabs());
    EXPECT_DOUBLE_EQ(view.button(2).contentBounds().xMin, view.button(1).contentBounds().xMax - 4);
    // Tab 1 is already open, the second tap on 2 repeats it, and 3 has no content, so only one
    // switch is told.
    for (const int tab : {1, 2, 2, 3}) tap(view.button(tab));
    EXPECT_EQ(story, "+1-1+2");
    EXPECT_EQ(device.timesPlayed(kClick.file), 2);
    EXPECT_THAT(selection(view), ElementsAre(false, true, false));
    // The open tab's button is last in its group and so drawn over the neighbours it overlaps by
    // 4.
    EXPECT_EQ(view.buttonView().indexOf(view.button(2)), 2U);
    EXPECT_DOUBLE_EQ(view.getContent()->contentBounds().yMin, 120);
    snapshot("tab-view");

    // Index 5 has content but no button, so the content appears and no button stays selected.
    view.setContentIndex(5);
    EXPECT_THAT(selection(view), ElementsAre(false, false, false));
    EXPECT_THAT(shownTexts(), testing::Contains("5"));
}

TEST_F(TabView, TheFirstInsertionMaySwitchTabs) {
    TabViewOptions options = threeTabs();
    options.callbacks.onInsert = [this](WFTabView& view, DisplayObject& content) {
        story += "+" + nameOf(content);
        // Without this condition the insertion of content 2 would ask for a switch again.
        if (nameOf(content) == "1") view.setContentIndex(2);
    };
    const auto& view = stage().add<WFTabView>(context(), options);
    EXPECT_EQ(story, "+1-1+2");
    // The switch happens while the first insertion is still being reported, and must not leave
    // both contents in the view.
    EXPECT_EQ(view.contentView().numChildren(), 1U);
    EXPECT_THAT(selection(view), ElementsAre(false, true, false));
}

}  // namespace
}  // namespace wfkit
