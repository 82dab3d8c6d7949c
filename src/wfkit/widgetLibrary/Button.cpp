/*
 * Builds a push button from its options and a theme, and turns touches into looks and callbacks.
 * The constructor completes the options, lets `ButtonFace` draw the body, then adds the label and
 * the extra content. `setLook` changes face, label and extra content together, and press, drag and
 * release all go through it. `isFocus_` is true from a press that takes hold until `loseFocus`.
 * Without a face there is neither a label nor a touch listener, so the public methods test for
 * that before they use either.
 */
#include "wfkit/widgetLibrary/Button.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "wfkit/widgetLibrary/ButtonFace.h"

namespace wfkit {
namespace {

using engine::TouchPhase;

constexpr double kPressedLabelOpacity = 0.5;
constexpr engine::Millis kLabelFadeTime = 50ms;

template <class T>
void fillIn(std::optional<T>& option, const std::optional<T>& fallback) {
    if (!option) option = fallback;
}

ButtonOptions withTheme(ButtonOptions options, const ButtonTheme& theme) {
    // The theme's size is for drawn buttons. With a file named it is left out, so that the picture
    // is not stretched to it.
    if (options.defaultFile.empty() && options.overFile.empty()) {
        fillIn(options.width, theme.width);
        fillIn(options.height, theme.height);
    }
    fillIn(options.defaultFrame, theme.defaultFrame);
    fillIn(options.overFrame, theme.overFrame);
    fillIn(options.slices, theme.slices);
    // The caller's font comes first, then the theme's, then a default. A theme with `isSeven` and
    // no size gives 17, another one 14.
    fillIn(options.font, {theme.font.value_or(theme.isSeven ? "HelveticaNeue-Light" : engine::kSystemFont)});
    fillIn(options.fontSize, {theme.fontSize.value_or(theme.isSeven ? 17 : 14)});
    // The theme's colors count only with `isSeven`, and may lack a normal one, hence the second
    // test. `setLook` dereferences label color and scale unchecked, so both must be filled in by
    // the end of this function.
    if (!options.labelColor.normal && theme.isSeven) options.labelColor = theme.labelColor;
    if (!options.labelColor.normal) options.labelColor = {engine::kBlack, engine::kWhite};
    fillIn(options.labelScale.normal, {{1, 1}});
    return options;
}

}  // namespace

// `options_` has to stay declared ahead of the flags and `face_`: they are initialized from the
// completed options, the parameter having been moved from.
Button::Button(engine::Runtime& runtime, ButtonOptions options, const ButtonTheme& theme)
    : Group(runtime),
      options_(withTheme(std::move(options), theme)),
      fadesWhilePressed_(theme.isSeven),
      fadesOnLostFocus_(theme.isSeven || (theme.alphaFade && options_.shape)),
      face_(ButtonFace::create(*this, options_, theme)) {
    anchorChildren = true;
    if (face_) {
        addLabel();
        addExtraContent();
        // Comes before `placeLabel`, because it sets the label's scale, and the placing measures
        // the scaled label.
        setLook(Look::kDefault);
        placeLabel();
        on(engine::kTouch, *this, [this](const engine::TouchEvent& touch) {
            handleTouch(touch);
            return true;
        });
    }
    // `x` and `y` give the center and count only as a pair. Otherwise `left` and `top` give the
    // corner: a left of 10 and a width of 100 put the center at 60. The size is measured here,
    // after all the content is in.
    if (options_.x && options_.y) {
        setPosition({*options_.x, *options_.y});
    } else {
        setPosition({options_.left + width() / 2, options_.top + height() / 2});
    }
}

// Defined here because the header only declares `ButtonFace`, and destroying the `unique_ptr`
// needs the complete type.
Button::~Button() = default;

void Button::addLabel() {
    label_ = &add<engine::Text>(engine::TextOptions{.text = options_.label,
                                                    .font = *options_.font,
                                                    .fontSize = *options_.fontSize,
                                                    .width = options_.labelWidth.value_or(0),
                                                    .height = options_.labelHeight.value_or(0),
                                                    .align = options_.labelAlign});
    if (options_.emboss) label_->emboss.emplace();
}

void Button::addExtraContent() {
    // The display tree owns the content from here on.
    const ExtraContent content = std::exchange(options_.extraContent, {});
    if (!content.normal.group && !content.over.group) return;
    engine::require(content.normal.group != nullptr, "ERROR: widget.newButton: extraContent default expected, got nil");

    const auto holder = std::make_shared<Group>(runtime());
    holder->setPosition(face_->extraContentOrigin());
    const auto adopt = [&](const ExtraContent::Layer& layer) -> DisplayObject& {
        layer.group->setPosition({layer.xOffset, layer.yOffset});
        return holder->insert(layer.group);
    };
    if (content.over.group) extraContent_.over = adopt(content.over);
    extraContent_.normal = adopt(content.normal);
    // `zIndex` counts from 1 and `insertAt` from 0, so 1 becomes 0, and so does anything lower.
    // Without a `zIndex` the content goes in last.
    insertAt(content.zIndex ? std::max(*content.zIndex - 1, 0) : numChildren(), holder);
}

void Button::placeLabel() {
    // A face that is text only has no area to align to, so the label stays where it is.
    if (face_->isTextOnly()) return;
    const engine::Bounds area = face_->labelArea();
    // The position is the label's center, so an aligned label moves in by half its width. In an
    // area from 10 to 140, a label 40 wide is centered at 30 on the left or 120 on the right.
    const double halfWidth = label_->boundsInParent().width() / 2;
    engine::Vec2 center = area.center();
    if (options_.labelAlign == engine::TextAlign::kLeft) center.x = area.xMin + halfWidth;
    if (options_.labelAlign == engine::TextAlign::kRight) center.x = area.xMax - halfWidth;
    label_->setPosition(center + engine::Vec2{options_.labelXOffset, options_.labelYOffset});
}

void Button::setLabel(std::string text) {
    options_.label = std::move(text);
    if (!label_) return;
    label_->setText(options_.label);
    placeLabel();
}

void Button::setEnabled(bool enabled) {
    options_.isEnabled = enabled;
    // Both lines are needed. When `onPress` disables the button, the pressed look is already
    // showing but `isFocus_` is not yet set, so only this line restores the look.
    if (!enabled && look_ == Look::kOver) showPressed(false);
    if (!enabled && isFocus_) loseFocus();
}

void Button::setFillColor(engine::Color color) {
    if (!face_) return;
    face_->setFillColor(color);
    // A text-only face ignores colors, so the label takes this one, until the next `setLook` puts
    // the label's own color back.
    if (face_->isTextOnly()) label_->fillColor = color;
}

void Button::setStrokeColor(engine::Color color) {
    if (face_) face_->setStrokeColor(color);
}

void Button::loseFocus() {
    if (!face_ || isRemoved()) return;
    setLook(Look::kDefault);
    if (fadesOnLostFocus_) fadeLabel(1);
    isFocus_ = false;
    runtime().input().releaseFocus(*this);
}

void Button::removeCallbacks() {
    options_.onPress = options_.onRelease = options_.onReleaseOutside = options_.onDrag = options_.onEvent = {};
}

void Button::setLook(Look look) {
    look_ = look;
    face_->show(look);
    // Applied after `show`, which may set the face's own color, so that the tint wins.
    if (const auto& tint = options_.tint.of(look)) face_->setFillColor(*tint);
    label_->fillColor = *options_.labelColor.of(look);
    label_->xScale = options_.labelScale.of(look)->x;
    label_->yScale = options_.labelScale.of(look)->y;
    // Without content for the pressed look, the normal content stays visible in both looks.
    if (!extraContent_.over) return;
    if (const auto& over = *extraContent_.over) over->isVisible = look == Look::kOver;
    if (const auto& normal = *extraContent_.normal) normal->isVisible = look == Look::kDefault;
}

void Button::showPressed(bool pressed) {
    setLook(pressed ? Look::kOver : Look::kDefault);
    if (fadesWhilePressed_) fadeLabel(pressed ? kPressedLabelOpacity : 1);
}

void Button::fadeLabel(double opacity) {
    // A fade still running would go on changing the same alpha as the new one.
    labelFade_.cancel();
    labelFade_ = runtime().tweens().to(*label_, {.alpha = opacity, .time = kLabelFadeTime});
}

void Button::handleTouch(const engine::TouchEvent& touch) {
    if (!isEnabled()) return;
    // Some faces name one object to measure by. For the others the whole button counts, label and
    // extra content included.
    const DisplayObject* bounds = face_->boundsObject();
    ButtonEvent event{touch, this, (bounds ? bounds : this)->contentBounds().contains(touch.position)};
    event.target = this;

    if (touch.phase == TouchPhase::kBegan) {
        press(event);
    } else if (isFocus_) {
        touch.isOver() ? release(event) : drag(event);
    }

    if (options_.onPress || options_.onRelease) return;
    // `onEvent` gets a touch that ends outside as cancelled, so a listener can take `kEnded` for a
    // completed tap.
    if (event.phase == TouchPhase::kEnded && !event.withinBounds) event.phase = TouchPhase::kCancelled;
    options_.onEvent(event);
}

void Button::press(const ButtonEvent& event) {
    showPressed(true);
    if (!options_.onEvent) options_.onPress(event);
    // `onPress` may have removed or disabled the button, and then it must not take the focus.
    if (isRemoved() || !isEnabled()) return;
    isFocus_ = true;
    runtime().input().setFocus(*this, event.id);
}

void Button::drag(const ButtonEvent& event) {
    // Changes the look only when the finger crosses the edge. Doing so on every move would keep
    // restarting the label's fade.
    if (event.withinBounds != (look_ == Look::kOver)) showPressed(event.withinBounds);
    if (!options_.onEvent) options_.onDrag(event);
}

void Button::release(const ButtonEvent& event) {
    // The callback runs while the focus is still held, and `loseFocus` then resets the look unless
    // the callback removed the button.
    if (!options_.onEvent) (event.withinBounds ? options_.onRelease : options_.onReleaseOutside)(event);
    loseFocus();
}

}  // namespace wfkit
