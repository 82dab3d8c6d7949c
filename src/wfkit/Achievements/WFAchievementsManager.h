/// Turns a game's named events into achievements. Only the first few unfinished achievements of the current level are
/// active, so an event costs the same however many are configured. Progress is saved when the application is left, and
/// the level at once.
///
///     const Achievement busy{.id = "busy", .conditions = {{"served", {.value = 10, .cumulative = true}}}};
///     WFAchievementsManager manager(context, {.achievements = {busy}, .achievementsBufferSize = 3});
///     manager.postEvent("served", 1);
#pragma once

#include "wfkit/Achievements/Achievement.h"
#include "wfkit/Context.h"

namespace wfkit {

struct AchievementsConfig {
    /// In the order in which they become active.
    std::vector<Achievement> achievements;
    /// Without it none is ever active; otherwise at least one is.
    std::optional<int> achievementsBufferSize;
    /// The saved table, and the key of the settings.
    std::string json = "WFAchievementsManagerFile.json";
    std::string currentLevelKey = "WFAchievementsManagerCurrentLevel";
};

class WFAchievementsManager : public engine::Trackable {
public:
    /// The manager's own records, which last as long as it does.
    using AchievementList = std::vector<const Achievement*>;

    WFAchievementsManager(const Context& context, AchievementsConfig config);

    /// Dispatches `kAchievements` when this completes any.
    void postEvent(const std::string& eventName, const EventValue& value);
    /// Whatever its conditions, and also a second time.
    void forceCompleteAchievement(const Achievement& achievement) { complete({&achievement}); }
    void setShowBanner(bool showBanner) { showBanner_ = showBanner; }

    void save() const;
    /// Forgets the progress that does not persist.
    void clean();
    /// Forgets all progress and returns to level 0.
    void reset();

    int getCurrentLevel();
    void setCurrentLevel(int level);
    /// Goes up one level when the current one has achievements and all are completed.
    void updateLevel();
    /// The highest level of any achievement.
    int totalLevels() const;

    AchievementList getAchievementsForLevel(int level) const;
    /// The active ones. Those that get completed stay among them until they are reloaded.
    const AchievementList& getCurrentAchievements(bool reload = false);
    AchievementList getCurrentCompletedAchievements();
    void updateCurrentAchievements() { getCurrentAchievements(/*reload=*/true); }

    /// Empty for an achievement of which nothing is saved.
    const SavedAchievement& savedInfo(const Achievement& achievement) const;
    double getAchievementCompletePercent(const Achievement& achievement) const;
    double getPersistAchievementCompletePercent(const Achievement& achievement) const;

private:
    void activate(const Achievement& achievement);
    void complete(const AchievementList& achievements);

    const Context& context_;
    AchievementsConfig config_;
    /// By id, also of achievements that the configuration no longer has.
    std::map<std::string, SavedAchievement> saved_;
    std::optional<AchievementList> currentAchievements_;
    /// The active achievements that name each event.
    std::map<std::string, AchievementList> eventsLookupTable_;
    bool showBanner_ = true;
    engine::Subscription leaving_;
};

}  // namespace wfkit
