/*
 * Listens for achievement events from construction until shutdown and passes each achievement on,
 * first to the game network and then to the social client.
 */
#include "wfkit/Achievements/WFAchievementsReporter.h"

#include "engine/Runtime.h"
#include "wfkit/Achievements/Achievement.h"
#include "wfkit/Achievements/WFGameNetwork.h"
#include "wfkit/Core/WFRequire.h"

namespace wfkit {

WFAchievementsReporter::WFAchievementsReporter(const CoreContext& context)
    : context_(context),
      listener_(context.runtime.events().on(kAchievements, [this](const AchievementsEvent& event) { report(event); })) {
}

void WFAchievementsReporter::report(const AchievementsEvent& event) const {
    const std::string networkPath = context_.configWF.libPath + std::string(kGameNetworkPath);
    // The manager's level-up event arrives here too, but carries no achievements, so nothing is
    // reported.
    for (const Achievement& achievement : event.achievements) {
        if (!achievement.achievementID.empty()) {
            // Loading starts the module, so it waits for an achievement with an id.
            auto* network = context_.modules.load<WFGameNetwork>(networkPath);
            if (network) network->unlockAchievement(achievement.achievementID, {}, event.showBanner);
        }
        if (publish_ && !achievement.facebookURL.empty()) publish_(achievement.facebookURL);
    }
}

}  // namespace wfkit
