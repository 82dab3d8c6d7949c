/*
 * Shows a warning with a YES and a No button, and tints the scene's background red while it is
 * open. Both answers play a sound and end in finish; only confirm runs the callback before that.
 * The popup resets nothing itself, so whatever YES means is up to the caller.
 */
#include "game/Screens/Popups/PopupResetConfirmation.h"

#include "game/GeneralStylesheet.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr engine::Size kBox{220, 165};
constexpr const char* kWarning = "This will reset all your upgrades, customizations\nand records.\n\nAre you sure?";
constexpr double kWarningWidth = 230;

}  // namespace

PopupResetConfirmation::PopupResetConfirmation(wfkit::WFContentStack& contentStack, const GameContext& context,
                                               const ResetConfirmationParams& params)
    : Popup(contentStack, context), onConfirmCallback_(params.onConfirmCallback) {
    using namespace GeneralStylesheet;
    // The handle may be empty, as it is with the default parameters; the popup then opens without
    // a tint.
    tint(params.background, BackgroundColor::kRed);

    wfkit::WFStyle& style = context.style;
    panel().insert(style.newBox({.style = box::PopupBox, .x = 0, .y = 0, .width = kBox.width, .height = kBox.height}));
    panel().insert(style.newText({.style = text::PopupTitleLabel, .label = "WARNING", .y = -kBox.height / 2 + 25}));
    panel().insert(style.newText({.style = text::PopupTextYellow,
                                  .label = kWarning,
                                  .width = kWarningWidth,
                                  .align = engine::TextAlign::kCenter}));
    panel().insert(
        style.newButton({.style = button::Red, .label = "YES", .x = -50, .y = 55, .onRelease = [this] { confirm(); }}));
    panel().insert(
        style.newButton({.style = button::Green, .label = "No", .x = 50, .y = 55, .onRelease = [this] { decline(); }}));
}

void PopupResetConfirmation::confirm() {
    context_.audio.playSound(kSFXButtonIn);
    // Runs at the press and does not wait for the closing animation. With no callback set, YES
    // just closes the popup.
    if (onConfirmCallback_) onConfirmCallback_();
    finish();
}

// The caller is not told of a No: the callback stays uncalled and the popup closes.
void PopupResetConfirmation::decline() {
    context_.audio.playSound(kSFXButtonOut);
    finish();
}

}  // namespace game
