/*
 * Shows a pulsing icon while a craft is complete, and shrinks it away once none is. After the
 * start, two things drive it: the update notification, which evaluates all the crafts again and
 * can switch the icon either way, and the upgrade clocks, which can only switch it on. Visibility
 * doubles as the state, so repeated calls to activate neither restart the pulse nor replay the
 * sound.
 */
#include "game/Screens/ScreenTab/UpgradeAlert.h"

#include "game/GameContext.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/WFEasing.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr std::string_view kIconTransition = "iconTransition";
constexpr double kPulseScale = 1.2;

}  // namespace

UpgradeAlert::UpgradeAlert(const GameContext& context, const engine::DisplayObject& tabButtons)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      context_(context),
      tabButtons_(tabButtons) {
    insert(context.style.newImage({ScreenTabStyles::tabImageSheet, "icon_notification"}));
    isVisible = false;
}

void UpgradeAlert::onStart() {
    observe(updateAlertNotification, [this] { evaluate(); });
    observe(kUpgradesClocks, [this](const wfkit::Clock& clock, std::string_view) {
        // A fraction of 1 means that the clock has run its full time; at 0.5, say, the tick is
        // ignored.
        if (context_.upgradeClocks.getValuesOf(clock).elapsedFraction >= 1) activate();
    });
    // A craft may have finished before the observers were in place, so the state is also read once
    // at the start.
    evaluate();
}

void UpgradeAlert::evaluate() {
    context_.upgradeClocks.haveCompletedCrafts() ? activate() : deactivate();
}

void UpgradeAlert::activate() {
    if (isVisible || !tabButtons_.isVisible) return;
    isVisible = true;
    // An earlier deactivate leaves the icon at its vanishing scale, and the pulse has to start
    // from full size.
    setScale(1);
    context_.audio.playSound(kSFXUpgradeReady);
    // The pulse has no end of its own. When it is cancelled partway, the scale goes back to 1
    // instead of staying at some value up to 1.2.
    transitionTo(*this,
                 {.xScale = kPulseScale,
                  .yScale = kPulseScale,
                  .time = 500ms,
                  .transition = wfkit::WFEasing::zigZagEasings(engine::easing::outQuad, engine::easing::inQuad),
                  .iterations = engine::TweenParams::kEndless,
                  .onCancel = [this] { setScale(1); }},
                 kIconTransition);
}

// The icon stays visible while it shrinks, and is hidden only when the 200 ms are over.
void UpgradeAlert::deactivate() {
    if (!isVisible) return;
    transitionTo(*this,
                 {.xScale = ScreenTabStyles::kVanishingScale,
                  .yScale = ScreenTabStyles::kVanishingScale,
                  .time = 200ms,
                  .transition = engine::easing::inQuad,
                  .onComplete = [this] { isVisible = false; }},
                 kIconTransition);
}

}  // namespace game
