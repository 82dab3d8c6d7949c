/// A player's experience and level, kept as one record of the settings. Each level is reached at a total of experience,
/// its threshold. A threshold is computed once and saved, so a player keeps those met so far when a later build changes
/// the progression.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Handle.h"

namespace wfkit {

class WFPlayerLevelManager;
class WFSettings;

enum class ProgressionType { kGeometricProgression, kLinearProgression, kConstantProgression, kTabledProgression };

/// How much more experience a level needs than the one before it.
struct ExperienceProgression {
    ProgressionType type = ProgressionType::kGeometricProgression;
    /// The factor of a geometric progression, the addend of a linear one, the increment of a constant one.
    double base = 1.32;
    /// The largest geometric or linear increment.
    double ceiling = std::numeric_limits<double>::infinity();
    /// The increment that leads to each level, from level 1. Beyond it the last increment repeats.
    std::vector<double> progressionTable;
};

struct PlayerLevelParams {
    std::string key = "WFPlayerLevelManager";
    int initialLevel = 1;
    int minLevel = 0;
    std::optional<int> maxLevel;
    double initialExperience = 0;
    /// The total, not the difference, at which the level after the initial one is reached.
    double initialExperienceToLevelUp = 1500;
    ExperienceProgression experienceProgression;
};

struct PlayerLevelRecord {
    int currentLevel = 0;
    double currentExperience = 0;
    /// Gained within the current level, and needed by it in all.
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    /// The thresholds computed so far.
    std::map<int, double> experienceForLevel;
};

struct PlayerLevelEvent {
    enum class Phase { kLevelIncrease, kExperienceIncrease };

    Phase phase = Phase::kLevelIncrease;
    WFPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    double experienceToLevelUp = 0;
    /// With `kExperienceIncrease`: what was left of the gain after the levels it raised.
    double increasedExperience = 0;
};

inline constexpr engine::Event<PlayerLevelEvent> kPlayerLevel{"playerLevel"};

/// A listener may destroy it.
class WFPlayerLevelManager : public engine::Trackable {
public:
    WFPlayerLevelManager(WFSettings& settings, engine::EventDispatcher& events, PlayerLevelParams params = {});

    int getLevel() const { return record_.currentLevel; }
    bool isMaxed() const { return params_.maxLevel && getLevel() >= *params_.maxLevel; }
    double getCurrentExperience() const { return record_.currentExperience; }
    double getExperienceDelta() const { return record_.currentExperienceDelta; }
    double getExperienceDeltaToLevelUp() const { return record_.experienceDeltaToLevelUp; }

    /// The threshold of the next level.
    double getExperienceToLevelUp() { return getExperienceForLevel(getLevel() + 1); }
    double getExperienceForLevel(int level, std::optional<int> fromLevel = {});
    /// By the progression, whatever is saved for `level` itself.
    double calculateExperienceForLevel(int level, int fromLevel);

    /// Raises as many levels as the gain pays for, one at a time. A negative gain is ignored. At the top level, or
    /// where the progression does not rise, the experience still adds up.
    void increaseExperience(double gain);
    void setCurrentExperience(double total, double gain);
    void increaseLevel();
    /// Leaves the experience as it is. A level out of bounds is ignored.
    void setLevel(int level);
    /// Starts again as a new player, without an event, and returns the record that was given up.
    PlayerLevelRecord reset();

    void dispatchLevelUpEvent();
    void dispatchExperienceChangedEvent(double gain);

private:
    bool isWithinBounds(int level) const;
    bool canRise();
    double incrementFor(int level, double previousIncrement) const;
    PlayerLevelRecord freshRecord() const;
    void load();
    bool isRecordCredible();
    void save();
    void dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase, double increasedExperience);

    WFSettings& settings_;
    engine::EventDispatcher& events_;
    PlayerLevelParams params_;
    PlayerLevelRecord record_;
};

}  // namespace wfkit
