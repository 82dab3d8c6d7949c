#include "game/Utils/ExperienceMeter.h"

#include "game/GeneralStylesheet.h"
#include "game/Managers/ExperienceManager.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFLoadingBar.h"

namespace game {
namespace {

constexpr double kFull = 100;

wfkit::LoadingBarParams barAt(double percent) {
    using GeneralStylesheet::tabImageSheet;
    return {.initialValue = percent,
            .maxValue = kFull,
            .x = 0,
            .y = 0,
            .backgroundImage = {tabImageSheet, "xpbar_barbg"},
            .foregroundImage = {tabImageSheet, "xpbar_barfg"},
            .fillImages = {{.image = {tabImageSheet, "xpbar_fill"}}},
            .mask = std::string(tabResourcesFolder) + "xpbar_fillmask.png",
            .speed = 0.1};
}

}  // namespace

ExperienceMeter::ExperienceMeter(const GameContext& context, const wfkit::LifecycleNotifications& notifications)
    : Group(context.runtime),
      WFGameObject(context, notifications),
      context_(context),
      bar_(add<wfkit::WFLoadingBar>(context, barAt(context.experienceManager.getCurrentExpPercent()))),
      currentLevel_(context.experienceManager.getCurrentLevel()) {}

void ExperienceMeter::update(int finalLevel, double finalPercent) {
    bar_.stop();
    sweep(finalLevel, finalPercent);
}

void ExperienceMeter::onStart() {
    observe(ExperienceManager::notification,
            [this](const ExperienceUpdate& gain) { update(gain.finalLevel, gain.finalExperiencePercent); });
}

void ExperienceMeter::onStop() {
    context_.notifications.notify(updateLevelNotification, context_.experienceManager.getCurrentLevel());
    bar_.stop();
}

void ExperienceMeter::sweep(int finalLevel, double finalPercent) {
    context_.audio.playSound(kSFXFillBar);
    if (currentLevel_ < finalLevel) {
        bar_.setValue(kFull, true, [=, this] {
            context_.notifications.notify(updateLevelNotification, ++currentLevel_);
            bar_.setValue(0);
            sweep(finalLevel, finalPercent);
        });
    } else {
        bar_.setValue(finalPercent, true, [this] {
            context_.audio.stopSound(kSFXFillBar);
            context_.audio.playSound(kSFXExpEarned);
            context_.notifications.notify(kLevelBarTransitionCompleted);
        });
    }
}

}  // namespace game
