/// The player's experience and level, and the medal and the TOP status that come with the level.
#pragma once

#include <optional>
#include <string_view>

#include "wfkit/Core/WFNotification.h"
#include "wfkit/Economy/WFPlayerLevelManager.h"

namespace wfkit {
struct Context;
class WFAnalytics;
}  // namespace wfkit

namespace game {

struct ExperienceUpdate {
    int initialLevel = 1;
    int finalLevel = 1;
    double initialExperiencePercent = 0;
    double finalExperiencePercent = 0;
};

struct MedalRecord {
    /// The player level from which it is held.
    int level = 0;
    std::string_view badge;
    /// A frame of the tab sheet.
    std::string_view imageName;
};

/// "TOP #`rank` (`region`)".
struct TopStatus {
    /// The player level from which it is held, which is also its number.
    int level = 0;
    int rank = 0;
    std::string_view region;
};

class ExperienceManager : public wfkit::WFPlayerLevelManager {
public:
    /// Posted for every gain, even of nothing.
    static constexpr wfkit::Notification<const ExperienceUpdate&> notification{"kExperienceManagerNotication"};

    explicit ExperienceManager(const wfkit::Context& context);

    int getCurrentLevel() const { return getLevel(); }
    double getTotalExpForCurrentLevel() const { return getExperienceDeltaToLevelUp(); }
    /// Within the current level: from 0 to below 100.
    double getCurrentExpPercent() const;
    /// Returns what it has posted. The diamonds for new levels are `GameManager::giveRewardForLevel`'s.
    ExperienceUpdate increaseExp(double amount);

    /// Nothing at level 1.
    static std::optional<MedalRecord> getBadgeForLevel(int level);
    static TopStatus getStatusForLevel(int level);
    /// Both for the player's level.
    std::optional<MedalRecord> getBadgeForLevel() const { return getBadgeForLevel(getLevel()); }
    TopStatus getStatusForLevel() const { return getStatusForLevel(getLevel()); }

private:
    wfkit::WFNotification& notifications_;
    wfkit::WFAnalytics& analytics_;
};

}  // namespace game
