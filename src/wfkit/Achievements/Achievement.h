/// An achievement as a game describes it, the progress that is saved for it, and the event that announces it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "wfkit/Core/EventValue.h"
#include "wfkit/Presentation/Styles.h"
#include "wfkit/Presentation/Translations.h"

namespace wfkit {

/// How the tested value must stand to the goal. Only numbers have an order.
enum class EvalFunc { kEvalEqual, kEvalNotEqual, kEvalGreater, kEvalGreaterOrEqual, kEvalLower, kEvalLowerOrEqual };

struct Condition {
    /// The goal.
    EventValue value = 0;
    /// Tests the sum of the event's values instead of the latest one.
    bool cumulative = false;
    EvalFunc evalFunc = EvalFunc::kEvalGreaterOrEqual;
    /// Otherwise its progress lasts one run.
    bool persists = false;
};
/// By the name of their event.
using Conditions = std::map<std::string, Condition>;

/// What its notification shows. The texts are translation keys, and whatever is empty is left out.
struct AchievementInfo {
    std::string title;
    I18nOptions titleOptions;
    std::string description;
    I18nOptions descriptionOptions;
    std::optional<ImageRecord> image;
};

struct Achievement {
    /// Unique. When empty, its position in the list, from 1.
    std::string id;
    int level = 0;
    /// To be met in any order.
    Conditions conditions;
    /// Stages: each counts only while all before it are met.
    std::vector<Conditions> sequentialConditions;
    AchievementInfo info;
    /// Its id in the game network's configuration, and its address on the social network; empty for none.
    std::string achievementID, facebookURL;
};

struct SavedCondition {
    std::optional<double> accumulatedValue;
    std::optional<EventValue> lastValue;
    bool completed = false;
};
using SavedConditions = std::map<std::string, SavedCondition>;

struct SavedAchievement {
    static SavedAchievement read(JsonView record);
    engine::Json toJson() const;

    bool completed = false;
    /// It has been active.
    bool open = false;
    SavedConditions conditions;
    std::vector<SavedConditions> sequentialConditions;
};

struct AchievementsEvent {
    enum class Phase { kCompleted, kLevelUp };

    Phase phase = Phase::kCompleted;
    /// Those that were completed together.
    std::vector<Achievement> achievements;
    /// Whether the game network is to show its own banner.
    bool showBanner = false;
};
inline constexpr engine::Event<AchievementsEvent> kAchievements{"achievements"};

}  // namespace wfkit
