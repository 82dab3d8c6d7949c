/// Wrapped text that a tap turns into the engine's input field. The edit ends with the enter key, a line break or a
/// touch anywhere; removing the field ends it without a report. Its origin is the centre of its first line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/ui/TextField.h"

namespace wfkit {

struct TextFieldParams {
    double x = 0;
    double y = 0;
    std::string text;
    std::string font = engine::kSystemFont;
    /// Of the font. The background and the input field are twice as high.
    double size = 12;
    double width = 100;
    engine::TextAlign align = engine::TextAlign::kCenter;
    engine::Color color = engine::kWhite;
    engine::Color backgroundColor = engine::kTransparent;
    /// After every change, and at the end of an edit.
    std::function<void(const std::string&text)> callback, submittedCallback;
    /// In bytes of UTF-8. A character that does not fit whole is left out.
    std::optional<std::size_t> maxLength;
    bool isPasswordField = false;
};

class WFTextField final : public engine::Group {
public:
    WFTextField(engine::Runtime& runtime, TextFieldParams params);

    const std::string& text() const { return params_.text; }
    /// Calls no callback.
    void setText(std::string text);

    bool isEditing() const { return static_cast<bool>(nativeTextField_); }
    /// Open and end an edit, as a touch does.
    void addEditableTextField();
    void removeEditableTextField();

private:
    void updateText();
    void handlerFunction(const engine::UserInputEvent& event);

    TextFieldParams params_;
    engine::Group& textArea_;
    engine::Handle<engine::TextField> nativeTextField_;
};

}  // namespace wfkit
