#include "engine/ui/AlertView.h"

#include "engine/Runtime.h"
#include "engine/display/Text.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr double kContentWidth = 270;
constexpr double kMargin = 16;
constexpr double kGap = 10;
constexpr double kButtonHeight = 34;
constexpr Color kInk = Color::fromBytes(74, 44, 30);
constexpr Color kPanel = Color::fromBytes(255, 246, 226);
constexpr Color kButton = Color::fromBytes(255, 196, 64);
constexpr Color kButtonPressed = Color::fromBytes(226, 160, 36);

/// Gives the top of what comes next.
double addParagraph(Group& content, double top, TextOptions options) {
    if (options.text.empty()) return top;
    options.width = kContentWidth;
    options.align = TextAlign::kCenter;
    auto& text = content.add<Text>(std::move(options));
    text.fillColor = kInk;
    text.setAnchor({0, 0});
    text.y = top;
    return top + text.height() + kGap;
}

}  // namespace

AlertView::AlertView(Runtime& runtime, const Alert& alert, std::function<void(int)> onChoice)
    : Group(runtime), onChoice_(std::move(onChoice)) {
    auto& panel = add<Rect>(Size{}, 12);
    panel.fillColor = kPanel;
    auto& content = add<Group>();
    double top = addParagraph(content, 0, {.text = alert.title, .font = kSystemFontBold, .fontSize = 16});
    top = addParagraph(content, top, {.text = alert.message, .fontSize = 13});

    const auto count = static_cast<double>(alert.buttons.size());
    const double width = (kContentWidth - (count - 1) * kGap) / count;
    double left = 0;
    for (const std::string& label : alert.buttons) {
        addButton(content, label, {left, top, left + width, top + kButtonHeight});
        left += width + kGap;
    }

    const double height = top + kButtonHeight;
    content.setPosition({-kContentWidth / 2, -height / 2});
    panel.setSize({kContentWidth + 2 * kMargin, height + 2 * kMargin});
}

Bounds AlertView::buttonBounds(int button) const {
    return buttons_.at(button - 1)->contentBounds();
}

void AlertView::addButton(Group& content, const std::string& label, const Bounds& place) {
    auto& face = content.add<Rect>(place.size(), 8);
    face.setPosition(place.center());
    face.fillColor = kButton;
    auto& text = content.add<Text>(TextOptions{.text = label, .font = kSystemFontBold, .fontSize = 13});
    text.setPosition(place.center());
    text.fillColor = kInk;
    if (text.width() > place.width() - kGap) text.setScale((place.width() - kGap) / text.width());
    buttons_.push_back(&face);

    // Chosen by a touch that both begins and ends on it.
    face.on(kTouch, face, [this, &face, number = static_cast<int>(buttons_.size())](const TouchEvent& touch) {
        Input& input = runtime().input();
        if (touch.phase == TouchPhase::kBegan) input.setFocus(face, touch.id);
        if (input.focus(touch.id) != &face) return false;
        const bool isOnButton = face.contentBounds().contains(touch.position);
        face.fillColor = isOnButton && !touch.isOver() ? kButtonPressed : kButton;
        if (isOnButton && touch.phase == TouchPhase::kEnded) onChoice_(number);
        return true;
    });
}

}  // namespace engine
