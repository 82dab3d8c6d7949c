/*
 * Matches posted events against the active achievements and keeps the progress of each by its id.
 * The active list and the table from event names to achievements are built together from the
 * current level, on first use, and then kept until a reload or a reset. An event that completes
 * achievements marks their records first and is announced once, with all of them. Moving to
 * another level does not rebuild the active list, so a caller that raises the level has to reload
 * it before the new achievements react to events.
 */
#include "wfkit/Achievements/WFAchievementsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "wfkit/Achievements/AchievementProgress.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Storage/SaveOnLeaving.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {

WFAchievementsManager::WFAchievementsManager(const Context& context, AchievementsConfig config)
    : context_(context),
      config_(std::move(config)),
      leaving_(saveOnLeaving(context.runtime.events(), [this] { save(); })) {
    // Ids left empty become the position counted over all achievements, from 1: "busy", "", ""
    // gives "busy", "2", "3". Progress is saved under these ids, so reordering the configuration
    // attaches old progress to another achievement.
    for (int position = 0; Achievement & achievement : config_.achievements) {
        ++position;
        if (achievement.id.empty()) achievement.id = std::to_string(position);
    }
    const engine::Json records = context.tableToDisk.readObject(config_.json);
    for (const auto& [id, record] : JsonView(records).fields()) saved_[id] = SavedAchievement::read(record);
    clean();
    save();
    // Called for its side effect: it stores level 0 when no level is saved yet.
    getCurrentLevel();
}

void WFAchievementsManager::postEvent(const std::string& eventName, const EventValue& value) {
    // The lookup table is filled only along with the active list, so the list has to exist before
    // the search below.
    getCurrentAchievements();
    const auto listed = eventsLookupTable_.find(eventName);
    if (listed == eventsLookupTable_.end()) return;

    // Completions are collected and announced after the loop, since a listener that reloads the
    // active list would clear the table this loop walks.
    AchievementList completed;
    for (const Achievement* achievement : listed->second) {
        SavedAchievement& saved = saved_[achievement->id];
        // Completed achievements stay listed until a reload; this test keeps them from being
        // recorded and announced again.
        if (!saved.completed && recordEvent(*achievement, saved, eventName, value)) completed.push_back(achievement);
    }
    if (!completed.empty()) complete(completed);
}

void WFAchievementsManager::save() const {
    engine::Json records = engine::Json::object();
    for (const auto& [id, saved] : saved_) records[id] = saved.toJson();
    context_.tableToDisk.write(records, config_.json);
}

void WFAchievementsManager::clean() {
    // Looking up by `[]` also gives each configured achievement a record, if it had none.
    for (const Achievement& achievement : config_.achievements) cleanProgress(achievement, saved_[achievement.id]);
}

void WFAchievementsManager::reset() {
    // Dropping the list makes the next use build it anew, from level 0 and with empty records. The
    // lookup table is emptied at that point too.
    currentAchievements_.reset();
    saved_.clear();
    save();
    setCurrentLevel(0);
}

int WFAchievementsManager::getCurrentLevel() {
    if (!context_.settings.read(config_.currentLevelKey).exists()) setCurrentLevel(0);
    return context_.settings.read(config_.currentLevelKey).integer(0);
}

void WFAchievementsManager::setCurrentLevel(int level) {
    context_.settings.write(config_.currentLevelKey, level);
}

void WFAchievementsManager::updateLevel() {
    const int level = getCurrentLevel();
    const AchievementList achievements = getAchievementsForLevel(level);
    const auto isCompleted = [this](const Achievement* achievement) { return savedInfo(*achievement).completed; };
    // `all_of` holds for an empty list, so without the first test each call would climb past the
    // last level. With 2 as the highest level, finishing it leads to 3, and there the level stays.
    if (achievements.empty() || !std::ranges::all_of(achievements, isCompleted)) return;

    setCurrentLevel(level + 1);
    context_.runtime.events().dispatch(kAchievements, {.phase = AchievementsEvent::Phase::kLevelUp});
}

int WFAchievementsManager::totalLevels() const {
    // Levels 0, 1 and 2 give 2, not 3. No achievements give 0.
    int highest = 0;
    for (const Achievement& achievement : config_.achievements) highest = std::max(highest, achievement.level);
    return highest;
}

// The pointers lead into `config_.achievements`, so that vector must not grow or be reordered
// while any list is in use.
WFAchievementsManager::AchievementList WFAchievementsManager::getAchievementsForLevel(int level) const {
    AchievementList found;
    for (const Achievement& achievement : config_.achievements) {
        if (achievement.level == level) found.push_back(&achievement);
    }
    return found;
}

const WFAchievementsManager::AchievementList& WFAchievementsManager::getCurrentAchievements(bool reload) {
    if (currentAchievements_ && !reload) return *currentAchievements_;
    // Set before the early return, so that without a buffer size later calls find an empty list
    // and stop at the top.
    const AchievementList& buffer = currentAchievements_.emplace();
    eventsLookupTable_.clear();
    if (!config_.achievementsBufferSize) return buffer;

    for (const Achievement* achievement : getAchievementsForLevel(getCurrentLevel())) {
        if (savedInfo(*achievement).completed) continue;
        activate(*achievement);
        // Tested after activating, hence even a size of 0 lets one in. With a size of 3 and the
        // first of five achievements completed, the second to fourth become active.
        if (std::ssize(buffer) >= *config_.achievementsBufferSize) break;
    }
    return buffer;
}

WFAchievementsManager::AchievementList WFAchievementsManager::getCurrentCompletedAchievements() {
    AchievementList completed = getCurrentAchievements();
    std::erase_if(completed, [this](const Achievement* achievement) { return !savedInfo(*achievement).completed; });
    return completed;
}

// Searches instead of using `[]`, so that asking about an achievement never adds a record.
const SavedAchievement& WFAchievementsManager::savedInfo(const Achievement& achievement) const {
    static const SavedAchievement kNothingSaved;
    const auto found = saved_.find(achievement.id);
    return found == saved_.end() ? kNothingSaved : found->second;
}

double WFAchievementsManager::getAchievementCompletePercent(const Achievement& achievement) const {
    // The qualifier reaches the free function, which the member of the same name would hide.
    return wfkit::getAchievementCompletePercent(achievement, savedInfo(achievement));
}

double WFAchievementsManager::getPersistAchievementCompletePercent(const Achievement& achievement) const {
    return wfkit::getPersistAchievementCompletePercent(achievement, savedInfo(achievement));
}

void WFAchievementsManager::activate(const Achievement& achievement) {
    currentAchievements_->push_back(&achievement);
    saved_[achievement.id].open = true;

    const auto listUnderEventsOf = [&](const Conditions& conditions) {
        for (const auto& [eventName, condition] : conditions) {
            AchievementList& listed = eventsLookupTable_[eventName];
            // One achievement is listed at a time, so if it is already under this event it is the
            // last entry. Naming an event in several conditions thus lists it once, and one posted
            // event is recorded once.
            if (listed.empty() || listed.back() != &achievement) listed.push_back(&achievement);
        }
    };
    listUnderEventsOf(achievement.conditions);
    std::ranges::for_each(achievement.sequentialConditions, listUnderEventsOf);
}

void WFAchievementsManager::complete(const AchievementList& achievements) {
    AchievementsEvent event{.phase = AchievementsEvent::Phase::kCompleted, .showBanner = showBanner_};
    for (const Achievement* achievement : achievements) {
        saved_[achievement->id].completed = true;
        context_.analytics.sendEventHit("WF-Achievement", "Complete Achievement", achievement->id);
        event.achievements.push_back(*achievement);
    }
    context_.runtime.events().dispatch(kAchievements, event);
}

}  // namespace wfkit
