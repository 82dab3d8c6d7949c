/// A box to type in: one line, or with `isMultiline` wrapped lines. It scrolls to keep its caret in view, and a touch
/// gives it the keyboard.
#pragma once

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Text.h"

namespace engine {

struct KeyEvent;

struct TextFieldOptions {
    Size size;
    std::string text;
    std::string font = kSystemFont;
    double fontSize = 12;
    TextAlign align = TextAlign::kLeft;
    Color color = kBlack;
    /// The enter key types a line break instead of submitting.
    bool isMultiline = false;
    /// Shows a dot for each character.
    bool isSecure = false;
    bool hasBackground = true;
    bool isEditable = true;
};

struct UserInputEvent {
    enum class Phase { kEditing, kSubmitted };
    Phase phase = Phase::kEditing;
    std::string text;
};
/// On the field. A listener may set its text or remove it.
inline constexpr Event<UserInputEvent> kUserInput{"userInput"};

class TextField final : public Container {
public:
    TextField(Runtime& runtime, TextFieldOptions options);

    std::string text() const;
    /// Makes no event. The caret goes to the end.
    void setText(std::string_view text);
    bool hasKeyboardFocus() const;

    void setSize(Size size) override;

private:
    bool handleKey(const KeyEvent& key);
    void type(std::u32string typed);
    void replace(std::size_t from, std::size_t to, std::u32string_view replacement);
    void moveCaret(std::size_t index);
    /// The place between characters that is nearest to a point of the label's layout.
    std::size_t indexAt(Vec2 point) const;
    Vec2 caretPoint() const;
    Bounds innerBounds() const;
    void layOut();
    void scrollToCaret();
    void blink();

    TextFieldOptions options_;
    std::u32string codes_;
    std::size_t caretIndex_ = 0;
    Vec2 scroll_;
    int stepsSinceCaretMoved_ = 0;
    Rect& background_;
    Text& label_;
    Rect& caret_;
};

}  // namespace engine
