/*
 * Opens and closes a box with two named transitions, the fade of the whole content and the scale
 * of its panel, and locks the stack's touch while either way is under way. `onStart` begins the
 * opening and takes the back key; `finish` plays the reverse, leaves the stack and then calls
 * back. `isOpen_` lets one closing through for each start, and `active_` tells whether answers
 * still count.
 */
#include "wfkit/WFContents/ModalBox.h"

#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Presentation/WFTouchLocker.h"

namespace wfkit {
namespace {

constexpr engine::Millis kFadeTime = 200ms;
constexpr engine::Millis kGrowTime = 300ms;
constexpr engine::Millis kShrinkTime = 150ms;
constexpr double kShutScale = 0.001;
constexpr std::string_view kAlphaTransition = "alphaTransition";
constexpr std::string_view kScaleTransition = "scaleTransition";

// The stem "bt_wrenfoldshort" names the images "bt_wrenfoldshort_notpressed" and
// "bt_wrenfoldshort_pressed".
ButtonStyle button(const SheetPaths& sheet, const std::string& stem, double fontSize) {
    return {.sheet = sheet,
            .defaultImage = stem + "_notpressed",
            .overImage = stem + "_pressed",
            .font = ModalBoxStyles::kFont,
            .fontSize = fontSize,
            .labelColor = {engine::kBlack, engine::Color::gray(0, 0.75)}};
}

}  // namespace

SheetPaths ModalBoxStyles::sheet(const ConfigWF& configWF) {
    return SheetPaths::of(configWF.libAssetsFolder + "WFContentFeedback/WFContentFeedback-sheet");
}

TextStyle ModalBoxStyles::text(double size) {
    return {kFont, size, engine::kBlack};
}

ButtonStyle ModalBoxStyles::shortButton(const SheetPaths& sheet, double fontSize) {
    return button(sheet, "bt_wrenfoldshort", fontSize);
}

ButtonStyle ModalBoxStyles::longButton(const SheetPaths& sheet) {
    return button(sheet, "bt_wrenfoldlong", 15);
}

ModalBox::ModalBox(WFContentStack& contentStack, const Context& context, engine::Color background)
    : Content(contentStack), context_(context), boxGroup_(add<engine::Group>()) {
    WFTouchLocker::lockGlobalTouch(*this, kContentMargin);
    auto& backdrop = add<engine::Rect>(context.screen.size());
    backdrop.fillColor = background;
    backdrop.setPosition(context.screen.center());

    // The group was added in the initializer list, before the backdrop, and would otherwise lie
    // beneath it.
    boxGroup_.toFront();
    boxGroup_.setPosition(context.screen.center());
    // The box is built shut, unseen and transparent, which is the state that the opening starts
    // from.
    boxGroup_.setScale(kShutScale);
    isVisible = false;
    alpha = 0;
}

void ModalBox::addTitle(const TextStyle& style, const std::string& label, engine::Vec2 position, double width) {
    boxGroup_
        .insert(context_.style.newText(
            {.style = style, .label = label, .width = width, .align = engine::TextAlign::kCenter}))
        .setPosition(position);
}

std::function<void()> ModalBox::whileActive(std::function<void()> answer) {
    return [this, answer = std::move(answer)] {
        // Tested when the button answers, not when the listener is made. The listener holds
        // `this`, so it must not be called after the box is gone.
        if (active_) answer();
    };
}

void ModalBox::onStart() {
    isOpen_ = true;
    active_ = true;
    contentStack().lockTouch();
    isVisible = true;
    transitionTo(*this, {.alpha = 1, .time = kFadeTime}, kAlphaTransition);

    // Serves as both completion and cancellation, so the lock taken above is given back however
    // the opening ends.
    const auto opened = [this] {
        contentStack().unlockTouch();
        onOpened();
    };
    // Waits for the fade: the panel grows from 200 to 500 ms after the start.
    transitionTo(boxGroup_,
                 {.xScale = 1,
                  .yScale = 1,
                  .time = kGrowTime,
                  .delay = kFadeTime,
                  .transition = engine::easing::outBack,
                  .onStart = [this] { onOpening(); },
                  .onComplete = opened,
                  .onCancel = opened},
                 kScaleTransition);
    // Taken at once, so the back key already reaches `onBackKey` while the panel is still growing.
    context_.backKey.insertBackKeyListener(*this, [this] { onBackKey(); });
}

void ModalBox::onStop() {
    // A box stopped from outside counts as closed, and a later `finish` does nothing.
    isOpen_ = false;
    deactivate();
}

void ModalBox::finish(std::function<void()> callback) {
    // A second call ends here, and its callback is dropped.
    if (!std::exchange(isOpen_, false)) return;
    deactivate();
    // Ahead of the lock, which the end of an opening that is still under way would lift.
    transitionTo(boxGroup_, {.xScale = kShutScale, .yScale = kShutScale, .time = kShrinkTime}, kScaleTransition);
    contentStack().lockTouch();

    // Runs on cancellation too, so a fade that is cut short still lifts the lock and takes the box
    // off its stack. The callback comes last, when both are done.
    const auto leave = [this, callback = std::move(callback)] {
        isVisible = false;
        contentStack().unlockTouch();
        contentStack().popOrStopContent(*this);
        if (callback) callback();
    };
    // The fade waits for the shrinking: the panel shrinks until 150 ms, and the box is gone at 350
    // ms.
    transitionTo(*this, {.alpha = 0, .time = kFadeTime, .delay = kShrinkTime, .onComplete = leave, .onCancel = leave},
                 kAlphaTransition);
}

void ModalBox::deactivate() {
    // The exchange lets go of the back key once for each start, whether a subclass, `finish` or
    // `onStop` comes first.
    if (std::exchange(active_, false)) context_.backKey.removeBackKeyListener(*this);
}

}  // namespace wfkit
