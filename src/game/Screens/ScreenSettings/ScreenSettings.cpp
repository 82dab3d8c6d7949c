/*
 * Puts the settings on one centred page: three switches, two buttons and the login block, with a
 * back button outside it. The constructor builds everything, but the login block listens to its
 * service just between onEnter and onExit, which start and stop it. Each control hands its work to
 * a manager or service of the context, and the reset waits for a popup to be confirmed. The back
 * button and the back key share goBack.
 */
#include "game/Screens/ScreenSettings/ScreenSettings.h"

#include "game/Managers/GameManager.h"
#include "game/Managers/Reminders.h"
#include "game/Screens/Popups/PopupResetConfirmation.h"
#include "game/Screens/ScreenSettings/FacebookConnector.h"
#include "game/Screens/ScreenSettings/ScreenSettingsStyles.h"
#include "game/Screens/ScreenSettings/SwitchRow.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Social/WFLocalNotifications.h"
#include "wfkit/Store/WFShop.h"

namespace game {
namespace {

// From the centre of the page.
constexpr engine::Vec2 kFirstSwitch{25, -112};
// The three rows fall at -112, -78 and -44. A fourth would land at -10, almost on the restore
// button at -4, so another switch means moving the constants below too.
constexpr engine::Vec2 kSwitchStep{0, 34};
constexpr double kRestoreY = -4;
constexpr double kResetY = 32;
// The page is 290 high and so reaches from -145 to 145, which leaves 50 below this point for the
// login block.
constexpr double kConnectorY = 95;

// The returned switch keeps a reference to the context, which must outlive the row that holds it.
// Alerts are enabled before the reminder is scheduled, and switching off does no more than store
// the setting.
Switch alertsSwitch(const GameContext& context) {
    return {"ALERTS", context.localNotifications.getEnableLocalNotifications(), [&context](bool isOn) {
                context.localNotifications.setEnableLocalNotifications(isOn);
                if (isOn) context.reminders.scheduleComeBack();
            }};
}

}  // namespace

ScreenSettings::ScreenSettings(const GameContext& context)
    : FadingScene(context), background_(content().add<Background>(context, BackgroundColor::kBlue)) {
    // The background is already in place here: it is a reference member and so had to be made in
    // the initialiser list, which also puts it into the content ahead of the page.
    context.audio.loadSoundGroup(kGeneralSoundGroup);
    background_.init();

    auto& page = content().insert(
        context.style.newBox({.style = GeneralStylesheet::box::PopupBox, .width = 200, .height = 290}));
    addSwitches(page);
    addButtons(page);
    facebookConnector_ = page.add<FacebookConnector>(context);
    facebookConnector_->y = kConnectorY;

    content().insert(context.style.newButton({.style = GeneralStylesheet::button::BackButton,
                                              .x = context.screen.screenLeft + 25,
                                              .y = context.screen.screenBottom - 20,
                                              .onRelease = [this] { goBack(); },
                                              .id = "btBack"}));
    fadeIn();
}

void ScreenSettings::onEnter(const engine::SceneParams*) {
    // Started here and not in the constructor, so that every start has its stop in onExit and the
    // service's announcements do not reach the block once the scene is left.
    facebookConnector_->gameObject_start();
    listenToBackKey([this] { goBack(); });
}

void ScreenSettings::onExit() {
    facebookConnector_->gameObject_stop();
}

void ScreenSettings::addSwitches(engine::Group& page) {
    engine::Vec2 position = kFirstSwitch;
    // The order in the braces is the order down the page. The list is temporary, but a row takes
    // its switch by value and so keeps a copy of its own. The menu track is passed along so that
    // switching the music on brings it back in this scene.
    for (const Switch& setting : {musicSwitch(context_, {kBGMMenu}), soundSwitch(context_), alertsSwitch(context_)}) {
        page.add<SwitchRow>(context_, setting).setPosition(position);
        position += kSwitchStep;
    }
}

void ScreenSettings::addButtons(engine::Group& page) {
    page.insert(context_.style.newButton({.style = ScreenSettingsStyles::button::RestoreButton,
                                          .label = "RESTORE PURCHASES",
                                          .y = kRestoreY,
                                          .onRelease = [this] { restorePurchases(); },
                                          .id = "btRestore"}));
    page.insert(context_.style.newButton({.style = GeneralStylesheet::button::Default,
                                          .label = "RESET",
                                          .y = kResetY,
                                          .onRelease = [this] { askToReset(); },
                                          .id = "btReset"}));
}

void ScreenSettings::restorePurchases() {
    context_.audio.playSound(kSFXButtonIn);
    context_.shop.restore();
}

void ScreenSettings::askToReset() {
    context_.audio.playSound(kSFXButtonIn);
    // Nothing is reset until the popup calls back. The callback holds this scene's pointer, so the
    // popup must not outlive the scene whose content stack it is pushed on.
    contentStack().pushContentAndStart<PopupResetConfirmation>(
        context_, ResetConfirmationParams{.onConfirmCallback = [this] { context_.gameManager.resetGame(); },
                                          .background = background_});
}

void ScreenSettings::goBack() {
    context_.audio.playSound(kSFXButtonOut);
    fadeOutTo(homeScreenFile);
}

}  // namespace game
