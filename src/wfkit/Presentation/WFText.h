/// Texts with shadows, texts that count from one number to another, and texts with evenly spaced lines. Each is
/// anchored as one block. `WFStyle` makes them from text styles.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "wfkit/Core/Tintable.h"
#include "wfkit/Core/WFTimer.h"

namespace wfkit {

struct ShadowOptions {
    /// Those of the main text when absent.
    std::optional<std::string> shadowFont;
    std::optional<double> shadowSize;
    /// One copy for each, the later ones further back.
    std::vector<engine::Vec2> shadowOffset{{0, 0}};

    static ShadowOptions none() { return {.shadowOffset = {}}; }
};

/// A text over offset copies of itself. Without copies it is a plain text.
class ShadowText : public engine::Group, public Tintable {
public:
    ShadowText(engine::Runtime& runtime, const engine::TextOptions& options, const ShadowOptions& shadows = {});

    engine::Text& main() const { return main_; }
    const std::vector<engine::Text*>& textShadows() const { return textShadows_; }

    const std::string& text() const { return main_.text(); }
    void setText(const std::string& text);
    /// Of the main text only.
    void setFillColor(engine::Color color) override { main_.fillColor = color; }
    void setShadowTextColor(engine::Color color);

private:
    engine::Text& main_;
    std::vector<engine::Text*> textShadows_;
};

struct UpdatableTextOptions {
    double value = 0;
    std::string stringFormat = "%d";
    /// Its `text` is replaced by the formatted value.
    engine::TextOptions text;
    ShadowOptions shadows = ShadowOptions::none();
};

/// Shows a number through a format. A count ends when the text is removed.
class UpdatableText : public ShadowText, public TimerControls {
public:
    static constexpr engine::Millis kDefaultTick{20};

    UpdatableText(engine::Runtime& runtime, WFTimer& timer, const UpdatableTextOptions& options);

    std::string stringFormat;

    /// The number last shown, which during a count lies on the way.
    double value() const { return value_; }
    /// Counts to `target` in equal steps, the first of them at once. A count under way is dropped, with its
    /// `onComplete`.
    void setValue(double target, engine::Millis updateTime = {}, engine::Millis updateTick = kDefaultTick,
                  std::function<void()> onComplete = {});
    std::string getLabel(double number) const;

    void pause() { pauseAllTimers(); }
    void resume() { resumeAllTimers(); }
    void stop() { stopAllTimers(); }

private:
    void show(double number);

    double value_ = 0;
};

/// One text for each line, a fixed distance apart. Lines count from 1.
class LineSpacedText : public engine::Group, public Tintable {
public:
    using LineBuilder = std::function<std::shared_ptr<ShadowText>()>;

    LineSpacedText(engine::Runtime& runtime, double lineSpacing, LineBuilder newLine);

    const std::vector<ShadowText*>& lines() const { return lines_; }
    ShadowText& addLine();
    /// An index without a line appends one.
    void setLineText(int index, const std::string& text);
    /// Empties and hides the line, and keeps it for later.
    void clearLine(int index);
    void setText(std::string_view text);
    void setFillColor(engine::Color color) override;

private:
    ShadowText* line(int index) const;

    double lineSpacing_;
    LineBuilder newLine_;
    std::vector<ShadowText*> lines_;
};

/// The lines that are not empty.
std::vector<std::string> splitStringInLines(std::string_view text);

}  // namespace wfkit
