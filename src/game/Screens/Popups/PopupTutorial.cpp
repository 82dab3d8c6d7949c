/*
 * Lays out a balloon, its message, a closing hint and perhaps an arrow from the record's
 * positions, then waits for a touch on the backdrop. The touch calls dismiss, which writes the
 * mark that TutorialManager looks for and closes the popup. A popup that goes away without it
 * leaves its balloon due.
 */
#include "game/Screens/Popups/PopupTutorial.h"

#include "game/GeneralStylesheet.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Storage/WFSettings.h"

namespace game {
namespace {

/// The arrow covers the balloon's outline where they meet.
constexpr double kArrowOverlap = 4.7;

}  // namespace

PopupTutorial::PopupTutorial(wfkit::WFContentStack& contentStack, const GameContext& context,
                             const TutorialRecord& tutorial)
    : Popup(contentStack, context), key_(tutorial.key) {
    using namespace GeneralStylesheet;
    backdrop().on(engine::kTouch, *this, [this] { dismiss(); });

    auto& balloon = panel().insert(context.style.newImage({tutorialImageSheet, "balloon_text"}));
    balloon.setPosition({tutorial.balloonXPosition, tutorial.balloonYPosition});
    // Tests for presence, not for zero, so an arrow at x 0 is drawn. It goes in after the balloon
    // in order to lie over its outline.
    if (tutorial.arrowXposition) addArrow(tutorial, balloon);
    panel().insert(context.style.newText({.style = text::PopupTextBlack,
                                          .label = tutorial.message,
                                          .x = balloon.x,
                                          .y = balloon.y - 5,
                                          .width = 280,
                                          .align = engine::TextAlign::kCenter}));
    panel().insert(context.style.newText(
        {.style = text::CloseMessageText, .label = "Tap anywhere to close", .x = balloon.x + 75, .y = balloon.y + 27}));
}

void PopupTutorial::addArrow(const TutorialRecord& tutorial, const engine::DisplayObject& balloon) {
    auto& arrow = panel().insert(context_.style.newImage({GeneralStylesheet::tutorialImageSheet, "balloon_arrow"}));
    // The sign both places the arrow and mirrors its picture. With a balloon 60 high and an arrow
    // 20 high the distance is 40 - 4.7 = 35.3, so a balloon at y -30 has its arrow at -65.3, and a
    // flipped one at -80 has it at -44.7.
    const double above = tutorial.flipArrow ? -1 : 1;
    const double distance = (balloon.height() + arrow.height()) / 2 - kArrowOverlap;
    arrow.setPosition({*tutorial.arrowXposition, balloon.y - above * distance});
    arrow.yScale = above;
}

void PopupTutorial::dismiss() {
    // A record with an empty key leaves no mark.
    if (!key_.empty()) context_.settings.write(key_, true);
    finish();
}

}  // namespace game
