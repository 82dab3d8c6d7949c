/*
 * Shows wrapped text and swaps it for the engine's input field while the user edits. The text in
 * `params_` is the one that counts: typing arrives in `handlerFunction`, which cuts it to length
 * and stores it through `setText`, and that redraws the labels and corrects the input field if the
 * two differ. Whether an edit is open is read from the handle to the input field. Opening an edit
 * hides the labels and takes the keyboard and touch focus; closing it shows them again before the
 * result is reported.
 */
#include "wfkit/Presentation/WFTextField.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "wfkit/Core/WFString.h"

namespace wfkit {
namespace {

constexpr double kLineSpacing = 1.2;

// In UTF-8 a byte of the form 10xxxxxx continues a character. `text[limit]` is the first byte to
// go, so while it is such a byte the cut moves back to the start of its character: "aé" has 3
// bytes, and a limit of 2 leaves "a".
std::string cutToBytes(std::string text, std::size_t limit) {
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    if (text.size() <= limit) return text;
    while (limit > 0 && continuesCharacter(text[limit])) --limit;
    return text.substr(0, limit);
}

/// Each word with the blanks and hyphens that follow it.
std::vector<std::string> piecesOf(const std::string& line) {
    constexpr const char* kBlanks = " \t\r\f\v";
    constexpr const char* kSpacers = " \t\r\f\v-";
    std::vector<std::string> pieces;
    for (std::size_t start = line.find_first_not_of(kBlanks); start != line.npos;) {
        // The search for the end starts at a blank, so a hyphen inside a word does not split it:
        // "well-known - fact" gives "well-known - " and "fact".
        const std::size_t end = line.find_first_not_of(kSpacers, line.find_first_of(kBlanks, start));
        pieces.push_back(line.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::vector<std::string> wrap(const std::string& text, engine::Text& ruler, double width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : WFString::split(text, "\n")) {
        if (paragraph.empty()) continue;
        lines.emplace_back();
        for (const std::string& piece : piecesOf(paragraph)) {
            // Measures the whole line with the new piece rather than adding up widths of pieces.
            // The ruler is never put on display.
            ruler.setText(lines.back() + piece);
            if (ruler.width() > width) lines.emplace_back();
            lines.back() += piece;
        }
    }
    return lines;
}

}  // namespace

WFTextField::WFTextField(engine::Runtime& runtime, TextFieldParams params)
    : Group(runtime), params_(std::move(params)), textArea_(add<Group>()) {
    setPosition({params_.x, params_.y});
    auto& touchArea = add<engine::Rect>(engine::Size{params_.width, params_.size});
    touchArea.isVisible = false;
    // Lets touches reach the field even while `textArea_` is hidden or the text is empty.
    touchArea.isHitTestable = true;
    on(engine::kTouch, *this, [this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::kBegan) isEditing() ? removeEditableTextField() : addEditableTextField();
        return true;
    });
    updateText();
}

void WFTextField::setText(std::string text) {
    params_.text = std::move(text);
    // After plain typing the two agree and the input field is left alone. They differ when the
    // text was cut to `maxLength` or set from outside.
    if (nativeTextField_ && nativeTextField_->text() != params_.text) nativeTextField_->setText(params_.text);
    updateText();
}

void WFTextField::updateText() {
    textArea_.removeChildren();
    // Added before the labels, so that it lies behind them.
    textArea_.add<engine::Rect>(engine::Size{params_.width, 2 * params_.size}).fillColor = params_.backgroundColor;

    // One star for each decoded character; the byte length would give two for "é".
    const std::string shown = params_.isPasswordField ? std::string(engine::decodeUtf8(text()).size(), '*') : text();
    engine::Text ruler(runtime(), {.font = params_.font, .fontSize = params_.size});
    double lineY = 0;
    for (std::string& line : wrap(shown, ruler, params_.width)) {
        auto& label = textArea_.add<engine::Text>(engine::TextOptions{.text = std::move(line),
                                                                      .font = params_.font,
                                                                      .fontSize = params_.size,
                                                                      .width = params_.width,
                                                                      .align = params_.align});
        label.fillColor = params_.color;
        // Takes the old `lineY` and moves it on: with a size of 10 the lines lie at 0, 12 and 24.
        label.y = std::exchange(lineY, lineY + kLineSpacing * params_.size);
    }
}

void WFTextField::addEditableTextField() {
    if (isEditing()) return;
    auto& field = add<engine::TextField>(engine::TextFieldOptions{.size = {params_.width, 2 * params_.size},
                                                                  .text = text(),
                                                                  .font = params_.font,
                                                                  .fontSize = params_.size,
                                                                  .align = params_.align,
                                                                  .color = params_.color,
                                                                  .isMultiline = !params_.isPasswordField,
                                                                  .isSecure = params_.isPasswordField,
                                                                  .hasBackground = false});
    field.on(engine::kUserInput, *this, [this](const engine::UserInputEvent& event) { handlerFunction(event); });
    nativeTextField_ = field;
    textArea_.isVisible = false;
    runtime().input().setKeyboardFocus(&field);
    // With the focus here, a touch outside the field also reaches the touch handler above, which
    // ends the edit.
    runtime().input().setFocus(*this);
}

void WFTextField::handlerFunction(const engine::UserInputEvent& event) {
    // Ends the edit before anything is stored, so the line break never gets into the text and that
    // of the event before stands.
    if (event.phase == engine::UserInputEvent::Phase::kSubmitted || event.text.find('\n') != event.text.npos) {
        return removeEditableTextField();
    }
    setText(cutToBytes(event.text, params_.maxLength.value_or(event.text.size())));
    if (params_.callback) params_.callback(text());
}

void WFTextField::removeEditableTextField() {
    if (!isEditing()) return;
    // The keyboard focus goes with the field.
    nativeTextField_->removeSelf();
    textArea_.isVisible = true;
    runtime().input().releaseFocus(*this);
    // Comes last, so that the callback finds the labels shown and the focus released.
    if (params_.submittedCallback) params_.submittedCallback(text());
}

}  // namespace wfkit
