/*
 * Turns presses into requests to the social-network service and the service's announcements into
 * what is shown. The constructor builds the button and the text, and onStart subscribes to the
 * login state and the profile, then asks the service to repeat where it stands. The answer to
 * logIn or logOut comes back through those two listeners, so without a start the button would keep
 * its first state.
 */
#include "game/Screens/ScreenSettings/FacebookConnector.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/SocialKit.h"
#include "engine/ui/Dialogs.h"
#include "game/Screens/ScreenSettings/ScreenSettingsStyles.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Social/WFFB.h"
#include "wfkit/Social/WFFBService.h"

namespace game {

FacebookConnector::FacebookConnector(const GameContext& context, const wfkit::LifecycleNotifications& notifications)
    : Group(context.runtime), WFGameObject(context, notifications), context_(context) {
    using namespace ScreenSettingsStyles;
    anchorChildren = true;
    connectButton_ = insert(context.style.newStateButton<bool>(
        {.states = {{false, {.style = button::Facebook, .label = "LOGIN", .onRelease = [this] { logIn(); }}},
                    {true, {.style = button::Facebook, .label = "LOGOUT", .onRelease = [this] { logOut(); }}}},
         .initialState = context.fb.didLogin()}));
    // Has no words until showProfile first runs.
    userName_ = insert(context.style.newText({.style = text::Facebook, .y = -30}));
}

void FacebookConnector::onStart() {
    // Wraps `show` to drop the phase name that listeners also receive. The registration is handed
    // to keepUntilStop, so it is made anew at the next start.
    const auto follow = [this](std::string_view phase, auto show) {
        keepUntilStop(context_.notifications.registerListener(
            wfkit::kFacebookService, {phase}, [show](wfkit::JsonView value, std::string_view) { show(value); }));
    };
    follow(wfkit::kFBLoggedIn, [this](wfkit::JsonView loggedIn) { connectButton_->setState(loggedIn.boolean(false)); });
    follow(wfkit::kFBUserInfo, [this](wfkit::JsonView profile) { showProfile(profile); });

    // Has to follow the registrations, or this announcement would find nobody listening. The
    // profile is a separate request, made just for a player who is logged in.
    context_.fbService.broadcastCurrentState();
    if (context_.fb.didLogin()) context_.fbService.fetchUserInfo();
}

void FacebookConnector::logIn() {
    context_.audio.playSound(kSFXButtonIn);
    context_.fbService.connect();
    // The kit's own dialogs tell the player how a login goes. Without a kit nobody would.
    if (!runtime().device().plugins().find<engine::SocialKit>()) {
        runtime().dialogs().showAlert({"Not available", "You can't log in on this device.", {"OK"}});
    }
}

void FacebookConnector::logOut() {
    context_.audio.playSound(kSFXButtonOut);
    context_.fbService.disconnect();
}

void FacebookConnector::showProfile(wfkit::JsonView profile) {
    // A profile without a first name, as after a logout, gives the prompt instead.
    const std::optional<std::string> name = profile["first_name"].text();
    userName_->setText(name ? "Logged in as: " + *name : "Log in to Facebook");
    // Measured after the new text is set. A width of 240 gives 180 / 240 = 0.75, while one of 120
    // gives 1.5, which is capped at 1 so that short lines are not enlarged.
    userName_->setScale(std::min(1.0, kMaxWidth / userName_->width()));
}

}  // namespace game
