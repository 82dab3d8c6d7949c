/*
 * Edits text held as code points in `codes_`, with the caret as an index from 0 to their count.
 * Typing and deleting go through `replace`, which lays the text out again and reports the edit;
 * plain movement goes through `moveCaret`. Both end in `scrollToCaret`, which places the label and
 * the caret. The layout is read at the caret's index, so it must match `codes_` one for one, with
 * an entry for the end.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Palette.h"

namespace engine {
namespace {

constexpr char32_t kSecretDot = U'\u2022';
constexpr double kPadding = 6;
constexpr double kCaretWidth = 1;
constexpr int kStepsPerBlink = kStepsPerSecond;
/// Farther than any line is long.
constexpr double kFar = 1e6;

}  // namespace

TextField::TextField(Runtime& runtime, TextFieldOptions options)
    : Container(runtime, options.size),
      options_(std::move(options)),
      background_(add<Rect>(Size{}, 5)),
      label_(add<Text>(TextOptions{})),
      caret_(add<Rect>(Size{})) {
    background_.fillColor = options_.hasBackground ? kWhite : kTransparent;
    background_.strokeColor = palette::kInk;
    background_.strokeWidth = options_.hasBackground ? palette::kOutline : 0;
    label_.setAnchor({0, 0});
    label_.fillColor = caret_.fillColor = options_.color;
    caret_.isVisible = false;
    // Moves the text out of the options, so that `codes_` is its only copy, and does the first
    // layout.
    setText(std::exchange(options_.text, {}));
    // A field that cannot be edited gets no handlers, and its caret stays hidden.
    if (!options_.isEditable) return;

    on(kKey, *this, [this](const KeyEvent& key) { return handleKey(key); });
    on(kText, *this, [this](const TextEvent& event) {
        type(decodeUtf8(event.utf8));
        return true;
    });
    on(kTouch, *this, [this, &runtime](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::kBegan) return true;
        runtime.input().setKeyboardFocus(this);
        // The label's own coordinates already take in the scroll.
        moveCaret(indexAt(label_.contentToLocal(touch.position)));
        return true;
    });
    runtime.events().on(kEnterFrame, *this, [this] { blink(); });
}

std::string TextField::text() const {
    return encodeUtf8(codes_);
}

// Unlike typing, this sends no `kUserInput` and filters nothing.
void TextField::setText(std::string_view text) {
    codes_ = decodeUtf8(text);
    caretIndex_ = codes_.size();
    layOut();
}

bool TextField::hasKeyboardFocus() const {
    return runtime().input().keyboardFocus() == this;
}

void TextField::setSize(Size size) {
    Container::setSize(size);
    layOut();
}

bool TextField::handleKey(const KeyEvent& key) {
    const std::string& name = key.keyName;
    if (name == "back" || name == "menu") return false;
    // Other phases count as handled, though they do nothing.
    if (key.phase != KeyEvent::Phase::kDown) return true;

    // Both neighbours stop at the ends. At index 0 `before` is 0 too, so backspace asks for an
    // empty change, which `replace` ignores.
    const std::size_t before = caretIndex_ - (caretIndex_ > 0);
    const std::size_t after = std::min(caretIndex_ + 1, codes_.size());
    const double lineHeight = label_.layout().lineHeight;
    if (name == "enter" && options_.isMultiline) {
        type(U"\n");
    } else if (name == "enter") {
        dispatch(kUserInput, {UserInputEvent::Phase::kSubmitted, text()});
    } else if (name == "backspace") {
        replace(before, caretIndex_, {});
    } else if (name == "delete") {
        replace(caretIndex_, after, {});
    } else if (name == "left" || name == "right") {
        moveCaret(name == "left" ? before : after);
    } else if (name == "up" || name == "down") {
        // The caret's point is halfway down its line, so one line height lands in the middle of
        // the next. Past the first or last line, `indexAt` falls back to the nearest.
        moveCaret(indexAt(caretPoint() + Vec2{0, name == "up" ? -lineHeight : lineHeight}));
    } else if (name == "home" || name == "end") {
        // However far x goes, `indexAt` compares lines first, so the caret stays on its line.
        moveCaret(indexAt(caretPoint() + Vec2{name == "home" ? -kFar : kFar, 0}));
    }
    return true;
}

void TextField::type(std::u32string typed) {
    // A single line drops line breaks as well: "a", a break and "b" arrive as "ab".
    std::erase_if(typed, [this](char32_t code) { return code < U' ' && !(code == U'\n' && options_.isMultiline); });
    replace(caretIndex_, caretIndex_, typed);
}

// Needs `from` <= `to` <= the count of codes. Backspace at the end of "cat" is `replace(2, 3,
// {})`, which leaves "ca" and the caret at 2.
void TextField::replace(std::size_t from, std::size_t to, std::u32string_view replacement) {
    if (from == to && replacement.empty()) return;
    codes_.replace(from, to - from, replacement);
    // Set before the layout, which reads the character at this index and could otherwise look past
    // the shortened text.
    caretIndex_ = from + replacement.size();
    layOut();
    dispatch(kUserInput, {UserInputEvent::Phase::kEditing, text()});
}

void TextField::moveCaret(std::size_t index) {
    caretIndex_ = index;
    scrollToCaret();
}

std::size_t TextField::indexAt(Vec2 point) const {
    const TextLayout& layout = label_.layout();
    const double line = std::floor(point.y / layout.lineHeight);
    const auto nearest = std::ranges::min_element(layout.characters, {}, [&](const TextLayout::Character& character) {
        return std::pair(std::abs(character.line - line), std::abs(character.x - point.x));
    });
    return static_cast<std::size_t>(nearest - layout.characters.begin());
}

Vec2 TextField::caretPoint() const {
    const TextLayout& layout = label_.layout();
    const TextLayout::Character& next = layout.characters[caretIndex_];
    return {next.x, (next.line + 0.5) * layout.lineHeight};
}

Bounds TextField::innerBounds() const {
    const double lineHeight = label_.layout().lineHeight;
    const double sides = options_.hasBackground ? kPadding : kCaretWidth;
    // A multiline view is never lower than one line; a single line is exactly one, centred in the
    // field.
    const double innerHeight = options_.isMultiline ? std::max(height() - 2 * kPadding, lineHeight) : lineHeight;
    return Bounds::around({}, {std::max(width() - 2 * sides, kCaretWidth), innerHeight});
}

void TextField::layOut() {
    background_.setSize({width() - background_.strokeWidth, height() - background_.strokeWidth});
    // One dot for each code point keeps the indexes of the layout equal to those of `codes_`.
    label_.setOptions({.text = options_.isSecure ? encodeUtf8(std::u32string(codes_.size(), kSecretDot)) : text(),
                       .font = options_.font,
                       .fontSize = options_.fontSize,
                       .width = options_.isMultiline ? innerBounds().width() : 0,
                       .align = options_.align});
    caret_.setSize({kCaretWidth, label_.layout().lineHeight});
    scrollToCaret();
}

void TextField::scrollToCaret() {
    const Bounds inner = innerBounds();
    const Vec2 point = caretPoint();
    // As little as brings the caret into view, and never past the end of the text.
    const auto follow = [](double scroll, double caret, double caretReach, double view, double extent) {
        // With a view of 100 and text of 200, a caret at 130 moves the scroll from 0 to 30; going
        // back to 10 then moves it to 10.
        scroll = std::min(std::max(scroll, caret + caretReach - view), caret - caretReach);
        // After a deletion this pulls the text back: 120 wide in a view of 100 scrolls by 20 at
        // most, and text that fits by 0.
        return std::max(std::min(scroll, extent - view), 0.0);
    };
    scroll_ = {follow(scroll_.x, point.x, 0, inner.width(), label_.width()),
               follow(scroll_.y, point.y, caret_.height() / 2, inner.height(), label_.height())};

    // Alignment shares out only the room left over, so text wider than the view has no indent.
    const double indent = std::max(inner.width() - label_.width(), 0.0) * shareOfSlack(options_.align);
    label_.setPosition(Vec2{inner.xMin + indent, inner.yMin} - scroll_);
    caret_.setPosition({std::min(label_.x + point.x, inner.xMax), label_.y + point.y});
    // Restarts the blink, so the caret shows right after a move.
    stepsSinceCaretMoved_ = 0;
}

void TextField::blink() {
    // Shown for the first half of each second. The count advances only while the field has the
    // focus.
    caret_.isVisible = hasKeyboardFocus() && stepsSinceCaretMoved_++ % kStepsPerBlink < kStepsPerBlink / 2;
}

}  // namespace engine
