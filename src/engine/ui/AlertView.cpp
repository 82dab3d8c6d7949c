/*
 * Lays out an alert once, in the constructor, and reports the chosen button through `onChoice_`.
 * Title, message and buttons are stacked downwards from 0 in a content group; the panel is then
 * sized from the last button, and the content is shifted to centre it on the origin. The view
 * never closes itself: `Dialogs` removes it when it is answered.
 */
#include "engine/ui/AlertView.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Screen.h"
#include "engine/display/Text.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Plate.h"

namespace engine {
namespace {

constexpr double kContentWidth = 280;
constexpr double kMargin = 18;
constexpr double kGap = 8;
constexpr double kButtonHeight = 34;
constexpr double kButtonDepth = 4;
constexpr double kButtonRadius = 12;
constexpr double kWidestButtonInRow = 130;
constexpr double kLabelSize = 12;
constexpr double kLabelPadding = 8;

/// Gives the top of what comes next.
double addParagraph(Group& content, double top, const std::string& words, double fontSize, Color color) {
    // An empty paragraph takes no room, not even its gap.
    if (words.empty()) return top;
    auto& text = content.add<Text>(TextOptions{.text = words,
                                               .font = palette::kFont,
                                               .fontSize = fontSize,
                                               .width = kContentWidth,
                                               .align = TextAlign::kCenter});
    text.fillColor = color;
    text.anchorY = 0;
    text.y = top;
    return top + text.height() + kGap / 2;
}

TextOptions labelOptions(const std::string& label) {
    return {.text = label, .font = palette::kFont, .fontSize = kLabelSize};
}

/// Side by side when the labels fit, otherwise one below the other.
std::vector<Bounds> placeButtons(const std::vector<std::string>& labels, double top, Fonts& fonts) {
    double widest = 0;
    for (const std::string& label : labels) {
        widest = std::max(widest, TextLayout::of(labelOptions(label), fonts).size.width + 2 * kLabelPadding);
    }
    const auto count = static_cast<double>(labels.size());
    // What each button gets of a full row: 136 for two buttons, 88 for three.
    const double share = (kContentWidth - (count - 1) * kGap) / count;
    const bool isRow = widest <= share;
    // All buttons share one size. With two, a widest label of 60 gives 130, and one of 133 gives
    // 133, as it still fits the share of 136. In a column each takes the full 280.
    const Size size{isRow ? std::max(widest, std::min(share, kWidestButtonInRow)) : kContentWidth, kButtonHeight};
    const Vec2 stride = isRow ? Vec2{size.width + kGap, 0} : Vec2{0, size.height + kGap};

    std::vector<Bounds> places;
    // Centres the row on x = 0: two buttons of 130 have a stride of 138 and so lie at -69 and 69.
    // In a column `stride.x` is 0, and so is every x.
    Vec2 center{-stride.x * (count - 1) / 2, top + size.height / 2};
    for (; places.size() < labels.size(); center += stride) places.push_back(Bounds::around(center, size));
    return places;
}

}  // namespace

// The alert needs at least one button, since the panel's height comes from `places.back()`.
// `Dialogs` sees to that by adding "OK".
AlertView::AlertView(Runtime& runtime, const Alert& alert, std::function<void(int)> onChoice)
    : Group(runtime), onChoice_(std::move(onChoice)) {
    auto& content = add<Group>();
    double top = addParagraph(content, 0, alert.title, 16, palette::kCherry);
    top = addParagraph(content, top, alert.message, 11, palette::kInk);
    const std::vector<Bounds> places = placeButtons(alert.buttons, top + kGap, runtime.fonts());
    for (std::size_t i = 0; i < places.size(); ++i) addButton(content, alert.buttons[i], places[i]);

    const Size panel{kContentWidth + 2 * kMargin, places.back().yMax + 2 * kMargin};
    // With the last button ending at 100 the panel is 136 high and its top is at -68, so the
    // content starts at -50, one margin below.
    content.y = kMargin - panel.height / 2;
    addPanel(*this, panel);
    // The panel could be added only once its size was known, so it lies over the content until
    // this.
    content.toFront();
    popUp(panel);
}

Bounds AlertView::buttonBounds(int button) const {
    // Position 0 or one past the last makes `at` throw.
    return buttons_.at(button - 1)->contentBounds();
}

void AlertView::popUp(Size panel) {
    // A long message shrinks the alert rather than pushing its buttons off the screen.
    const Bounds& visible = runtime().screen().visible;
    // With 320 visible across, a panel of 316 gets at most 302 / 316, about 0.96.
    const double scale =
        std::min({1.0, (visible.width() - kMargin) / panel.width, (visible.height() - kMargin) / panel.height});
    setScale(0.9 * scale);
    runtime().tweens().to(*this, {.xScale = scale, .yScale = scale, .time = 200ms, .transition = easing::outBack});
}

void AlertView::addButton(Group& content, const std::string& label, const Bounds& place) {
    auto& button = content.add<Group>();
    // Of the 34 units of height the face takes the upper 30 and the crust plate the lower 30, so 4
    // of the crust show beneath.
    const Bounds raised{place.xMin, place.yMin, place.xMax, place.yMax - kButtonDepth};
    addPlate(button, {place.xMin, place.yMin + kButtonDepth, place.xMax, place.yMax}, kButtonRadius, palette::kCrust,
             palette::kCrust);
    auto& face = button.add<Group>();
    addPlate(face, raised, kButtonRadius, palette::kCheese, palette::kMustard);
    auto& gloss = face.add<Rect>(Size{place.width() - 2 * kLabelPadding, 7}, 3.5);
    gloss.setPosition({place.center().x, place.yMin + 6.5});
    gloss.fillColor = Color::gray(1, 0.4);

    auto& text = face.add<Text>(labelOptions(label));
    text.setPosition(raised.center());
    text.fillColor = palette::kInk;
    const double room = place.width() - 2 * kLabelPadding;
    // Matters only in a column, as a row is chosen only when every label fits.
    if (text.width() > room) text.setScale(room / text.width());
    // Must come before the handler below captures the count, which is how the first button gets
    // number 1.
    buttons_.push_back(&button);

    // Chosen by a touch that both begins and ends on it.
    button.on(kTouch, button, [this, &button, &face, place, number = std::ssize(buttons_)](const TouchEvent& touch) {
        Input& input = runtime().input();
        if (touch.phase == TouchPhase::kBegan) input.setFocus(button, touch.id);
        // A touch that began elsewhere and slid onto the button stops here.
        if (input.focus(touch.id) != &button) return false;
        // Tested against the whole button's fixed place, not the face, which moves while pressed.
        const bool isOnButton = place.contains(button.contentToLocal(touch.position));
        face.y = isOnButton && !touch.isOver() ? kButtonDepth - 1 : 0;
        // Kept last, because answering makes `Dialogs` remove this view; no member may be used
        // after it.
        if (isOnButton && touch.phase == TouchPhase::kEnded) onChoice_(static_cast<int>(number));
        return true;
    });
}

}  // namespace engine
