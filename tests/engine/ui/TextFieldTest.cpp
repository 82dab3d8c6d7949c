/*
 * Types into a text field and checks its text, its drawn label and the input events it sends. The
 * fixture puts a field on the stage, gives it the keyboard focus and records the text of each
 * event, with a prefix for a submitted one. Key presses are not handed to the field, so they reach
 * it only through that focus.
 */
#include <gmock/gmock.h>

#include "engine/ui/TextField.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Typing : public support::EngineTest {
protected:
    TextField& open(TextFieldOptions options) {
        auto& field = stage().add<TextField>(std::move(options));
        field.setPosition({240, 160});
        field.on(kUserInput, field, [this](const UserInputEvent& event) {
            heard.push_back((event.phase == UserInputEvent::Phase::kSubmitted ? "submitted " : "") + event.text);
        });
        runtime().input().setKeyboardFocus(&field);
        return field;
    }

    void press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) pressKey(key);
    }

    std::vector<std::string> heard;
};

TEST_F(Typing, EditsWholeCharactersAtTheCaretAndHidesASecret) {
    open({.size = {100, 24}, .text = "aé", .isSecure = true});
    pressKey("left");
    typeText("€\n");
    // The caret stands between € and é. The first delete takes é and the second finds nothing,
    // then backspace takes €. After home, backspace has nothing before it. Keys that change
    // nothing send no event, so three edits are heard from here on, counting the b.
    press({"delete", "delete", "backspace", "home", "backspace"});
    typeText("b");
    pressKey("enter");
    EXPECT_THAT(heard, ElementsAre("a€é", "a€", "a", "ba", "submitted ba"));
    EXPECT_THAT(shownTexts(), ElementsAre("••"));
    snapshot("text-field-secret");
}

TEST_F(Typing, BoxTakesLineBreaksAndMovesBetweenLines) {
    auto& box = open({.size = {100, 60}, .text = "nn", .isMultiline = true});
    pressKey("enter");
    typeText("n");
    // The caret is after the n of the second line, so up puts it after the first n of "nn".
    pressKey("up");
    typeText("-");
    EXPECT_EQ(box.text(), "n-n\nn");
    snapshot("text-box");
}

TEST_F(Typing, ScrollsToKeepTheCaretInView) {
    auto& field = open({.size = {60, 24}, .text = "a text far longer than its field"});
    const Text& label = *findAll<Text>().front();
    // A field opens with the caret behind its text, so the right end of the label must be in view,
    // and after home the left end.
    EXPECT_TRUE(field.contentBounds().contains(label.contentBounds().pointAt({1, 0.5})));
    pressKey("home");
    EXPECT_TRUE(field.contentBounds().contains(label.contentBounds().pointAt({0, 0.5})));
}

TEST_F(Typing, OnlyTheFocusedFieldGetsKeysAndItLeavesTheBackKeyToTheGame) {
    std::vector<std::string> keys;
    const auto listening = runtime().events().on(kKey, [&](const KeyEvent& key) {
        if (key.phase == KeyEvent::Phase::kDown) keys.push_back(key.keyName);
    });
    auto& field = open({.size = {100, 24}, .text = "z"});
    runtime().input().setKeyboardFocus(nullptr);
    typeText("lost");
    // Lands near the left end of the field, which takes the focus and sets the caret before z, so
    // typing a gives "az".
    tap(Vec2{192, 160});
    typeText("a");
    press({"left", "back"});

    // The first delete leaves "z", and that event removes the field. The second delete then has no
    // field to take it and reaches the game's listener.
    field.on(kUserInput, field, [&] { field.removeSelf(); });
    press({"delete", "delete"});
    EXPECT_THAT(heard, ElementsAre("az", "z"));
    EXPECT_THAT(keys, ElementsAre("back", "delete"));
}

}  // namespace
}  // namespace engine
