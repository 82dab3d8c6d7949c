/*
 * Composes labels from engine texts: a main text over shadow copies that change with it, a number
 * counted to its target by a timer, and a stack of lines built on demand. A number goes through
 * `show`, which stores it and formats it, so a new count starts from the number on screen. A text
 * of several lines is split, written into the existing lines first, and lines left over are hidden
 * for reuse.
 */
#include "wfkit/Presentation/WFText.h"

#include <algorithm>
#include <cmath>

#include "wfkit/Core/Format.h"

namespace wfkit {

ShadowText::ShadowText(engine::Runtime& runtime, const engine::TextOptions& options, const ShadowOptions& shadows)
    : Group(runtime), main_(add<engine::Text>(options)) {
    anchorChildren = true;
    engine::TextOptions copy = options;
    copy.font = shadows.shadowFont.value_or(options.font);
    copy.fontSize = shadows.shadowSize.value_or(options.fontSize);
    for (const engine::Vec2 offset : shadows.shadowOffset) {
        auto& shadow = add<engine::Text>(copy);
        shadow.setPosition(offset);
        // The main text was added first, so a copy has to go to the back to lie beneath it.
        shadow.toBack();
        textShadows_.push_back(&shadow);
    }
}

void ShadowText::setText(const std::string& text) {
    main_.setText(text);
    for (engine::Text* shadow : textShadows_) shadow->setText(text);
}

void ShadowText::setShadowTextColor(engine::Color color) {
    for (engine::Text* shadow : textShadows_) shadow->fillColor = color;
}

UpdatableText::UpdatableText(engine::Runtime& runtime, WFTimer& timer, const UpdatableTextOptions& options)
    : ShadowText(runtime, options.text, options.shadows), TimerControls(timer), stringFormat(options.stringFormat) {
    show(options.value);
}

void UpdatableText::setValue(double target, engine::Millis updateTime, engine::Millis updateTick,
                             std::function<void()> onComplete) {
    // The old timer has to go first, or two counts would write `value_` in turn.
    stopAllTimers();
    // From 0 to 10 in 100ms with a 20ms tick makes 5 steps of 2: 2 at once, then 4, 6, 8 and 10
    // from 4 timer ticks. A time no longer than the tick, such as the default of zero, goes
    // straight to the target.
    const double steps = updateTick >= 1ms && updateTime > updateTick ? updateTime / updateTick : 1;
    const double increment = (target - value_) / steps;
    const int stepCount = static_cast<int>(std::ceil(steps));
    auto step = [=, this, stepsLeft = stepCount]() mutable {
        if (--stepsLeft > 0) return show(value_ + increment);
        // The target itself, so that no rounding error of the added increments remains.
        show(target);
        if (onComplete) onComplete();
    };
    // Runs before the move, so the timer's copy starts with one step already counted off.
    step();
    // One repeating timer, because a chain of single ones would round every tick up to a whole frame.
    if (stepCount > 1) startTimer(updateTick, std::move(step), stepCount - 1);
}

std::string UpdatableText::getLabel(double number) const {
    return formatText(stringFormat, {number});
}

void UpdatableText::show(double number) {
    value_ = number;
    setText(getLabel(number));
}

LineSpacedText::LineSpacedText(engine::Runtime& runtime, double lineSpacing, LineBuilder newLine)
    : Group(runtime), lineSpacing_(lineSpacing), newLine_(std::move(newLine)) {
    anchorChildren = true;
}

ShadowText& LineSpacedText::addLine() {
    ShadowText& added = insert(newLine_());
    // Uses the count before the push: with a spacing of 20 the lines lie at 0, 20 and 40.
    added.y = lineSpacing_ * static_cast<double>(lines_.size());
    lines_.push_back(&added);
    return added;
}

void LineSpacedText::setLineText(int index, const std::string& text) {
    ShadowText* existing = line(index);
    ShadowText& target = existing ? *existing : addLine();
    target.setText(text);
    target.isVisible = true;
}

void LineSpacedText::clearLine(int index) {
    ShadowText* target = line(index);
    if (!target) return;
    target->setText("");
    target->isVisible = false;
}

void LineSpacedText::setText(std::string_view text) {
    int index = 1;
    for (const std::string& piece : splitStringInLines(text)) setLineText(index++, piece);
    while (line(index)) clearLine(index++);
}

void LineSpacedText::setFillColor(engine::Color color) {
    for (ShadowText* each : lines_) each->setFillColor(color);
}

ShadowText* LineSpacedText::line(int index) const {
    return index >= 1 && index <= std::ssize(lines_) ? lines_[index - 1] : nullptr;
}

std::vector<std::string> splitStringInLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // The end of the text counts as a break. Between \r and \n lies an empty piece, which is
        // dropped, so both together make one break.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace wfkit
