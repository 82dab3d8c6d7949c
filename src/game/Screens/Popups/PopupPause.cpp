/*
 * Builds the pause screen on an orange background of its own instead of the dimmed scene, with a
 * header, two switches and two buttons in the panel. Either button plays its sound and calls
 * finish, and the notification goes out from the completion callback, when the popup is off the
 * stack and the touch lock is lifted.
 */
#include "game/Screens/Popups/PopupPause.h"

#include "game/GeneralStylesheet.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenSettings/SwitchRow.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

using namespace GeneralStylesheet;

constexpr engine::Size kBox{170, 150};
constexpr double kBoxY = 20;
constexpr double kHeaderY = -90;

}  // namespace

PopupPause::PopupPause(wfkit::WFContentStack& contentStack, const GameContext& context) : Popup(contentStack, context) {
    auto& background = add<Background>(context, BackgroundColor::kOrange, engine::Vec2{});
    // The background is added after the panel and would cover it if it were not sent to the back.
    background.toBack();
    background.init();
    backdrop().isVisible = false;
    // Keeps the hidden backdrop catching touches, so that they do not reach the paused game.
    backdrop().isHitTestable = true;

    addHeader();
    addSwitches();
    addButtons();
}

void PopupPause::addHeader() {
    panel().insert(context_.style.newImage({generalImageSheet, "header"})).y = kHeaderY;
    panel().insert(context_.style.newText({.style = text::PauseTitle, .label = "PAUSE", .y = kHeaderY + 6}));
}

void PopupPause::addSwitches() {
    auto& page = panel().insert(context_.style.newBox(
        {.style = box::PopupBox, .x = 0, .y = kBoxY, .width = kBox.width, .height = kBox.height}));
    // Positions are relative to the box, whose own y of 20 puts the rows at -20 and 15 in the
    // panel.
    page.add<SwitchRow>(context_, musicSwitch(context_, {kBGMGame, kBGMRestaurantBackground})).setPosition({15, -40});
    page.add<SwitchRow>(context_, soundSwitch(context_)).setPosition({15, -5});
}

void PopupPause::addButtons() {
    const auto addButton = [this](const char* id, const wfkit::ButtonStyle& style, double x,
                                  const wfkit::SoundInfo& sound, wfkit::Notification<> outcome) {
        // The sound is captured by reference, so the argument has to outlive the button; the
        // outcome is copied.
        const auto close = [this, &sound, outcome] {
            context_.audio.playSound(sound);
            // Captures the notifications and not the popup, which has left the stack when this
            // runs.
            finish([&notifications = context_.notifications, outcome] { notifications.notify(outcome); });
        };
        // The y is 150 / 2 + 18 = 93, while the box, centred on 20, ends at 95, so the buttons
        // straddle its lower edge.
        panel().insert(context_.style.newButton(
            {.style = style, .x = x, .y = kBox.height / 2 + 18, .onRelease = close, .id = id}));
    };
    addButton("btResume", button::PopupResumeButton, 40, kSFXButtonIn, kResumeNotification);
    addButton("btMenu", button::PopupMenuButton, -40, kSFXButtonOut, kExitGameNotification);
}

}  // namespace game
