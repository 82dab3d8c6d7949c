/*
 * Applies events to an achievement's saved progress and measures that progress in percent.
 * recordEvent passes an event to the plain conditions and then through the stages in order,
 * storing values and completed flags in the SavedAchievement that the caller owns. The percent
 * functions only read that record, averaging first over conditions, then over stages, then over
 * the two parts. Saved stages match the described ones by index, and saved conditions match by
 * event name.
 */
#include "wfkit/Achievements/AchievementProgress.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace wfkit {
namespace {

constexpr double kComplete = 100;

bool passes(const Condition& condition, const EventValue& tested) {
    const std::optional<double> value = tested.number();
    const std::optional<double> goal = condition.value.number();
    // Without two numbers the order is unordered, and all four ordering tests below are then
    // false. Equality compares the EventValues themselves, so it also works for values that are
    // not numbers.
    const std::partial_ordering order = value && goal ? *value <=> *goal : std::partial_ordering::unordered;
    switch (condition.evalFunc) {
        case EvalFunc::kEvalEqual: return tested == condition.value;
        case EvalFunc::kEvalNotEqual: return tested != condition.value;
        case EvalFunc::kEvalGreater: return std::is_gt(order);
        case EvalFunc::kEvalGreaterOrEqual: return std::is_gteq(order);
        case EvalFunc::kEvalLower: return std::is_lt(order);
        case EvalFunc::kEvalLowerOrEqual: return std::is_lteq(order);
    }
    return false;
}

void update(const Condition& condition, SavedCondition& saved, const EventValue& value) {
    if (condition.cumulative) {
        // Checked before the sum is touched, so a rejected value leaves this condition's record as
        // it was.
        engine::require(value.number().has_value(), "ERROR : WFAchievementsManager : postEvent - number expected");
        saved.accumulatedValue = saved.accumulatedValue.value_or(0) + *value.number();
    } else {
        saved.lastValue = value;
    }
    // Recomputed at each event, so a condition can become unmet again: with a goal of at least 5
    // on the latest value, 7 completes it and a following 3 reopens it.
    saved.completed = passes(condition, condition.cumulative ? *saved.accumulatedValue : value);
}

/// Tells whether all of the conditions are met afterwards.
bool update(const Conditions& conditions, SavedConditions& saved, const std::string& eventName,
            const EventValue& value) {
    // An event that no condition here names changes no values, but the result below is still
    // worked out from the saved flags.
    if (conditions.contains(eventName)) update(conditions.at(eventName), saved[eventName], value);
    // Indexing creates a missing record, which starts as not completed. An empty set of conditions
    // counts as met.
    return std::ranges::all_of(conditions, [&](const auto& entry) { return saved[entry.first].completed; });
}

void clean(const Conditions& conditions, SavedConditions& saved) {
    for (const auto& [eventName, condition] : conditions) {
        SavedCondition& record = saved[eventName];
        if (condition.persists) continue;
        record.accumulatedValue = 0;
        record.completed = false;
    }
}

// Grows the saved list on demand, for records with fewer stages than the achievement. A later call
// may resize the vector, so the returned reference must not be kept across calls.
SavedConditions& savedStage(SavedAchievement& saved, std::size_t index) {
    if (index >= saved.sequentialConditions.size()) saved.sequentialConditions.resize(index + 1);
    return saved.sequentialConditions[index];
}

bool isFleeting(const Conditions::value_type& entry) {
    return !entry.second.persists;
}

/// The mean over the parts that the achievement has, each measured by what is counted of it.
double percentOfParts(const Achievement& achievement, const Conditions& countedConditions,
                      const std::vector<Conditions>& countedStages, const SavedAchievement& saved) {
    // Counts the parts the achievement has, not what is left after filtering. An absent part adds
    // 0 to the sum and nothing to the divisor. With plain conditions at 40 and stages at 50 the
    // result is (40 + 50) / 2 = 45.
    const int parts = !achievement.conditions.empty() + !achievement.sequentialConditions.empty();
    if (parts == 0) return kComplete;
    return (getConditionsCompletePercent(countedConditions, saved.conditions) +
            getSequentialConditionsCompletePercent(countedStages, saved.sequentialConditions)) /
           parts;
}

}  // namespace

void cleanProgress(const Achievement& achievement, SavedAchievement& saved) {
    clean(achievement.conditions, saved.conditions);
    for (std::size_t index = 0; const Conditions& stage : achievement.sequentialConditions) {
        clean(stage, savedStage(saved, index++));
    }
}

bool recordEvent(const Achievement& achievement, SavedAchievement& saved, const std::string& eventName,
                 const EventValue& value) {
    const bool areConditionsMet = update(achievement.conditions, saved.conditions, eventName, value);
    bool areStagesMet = true;
    for (std::size_t index = 0; const Conditions& stage : achievement.sequentialConditions) {
        SavedConditions& progress = savedStage(saved, index++);
        // A stage completed by this event lets the next stage receive the same event, so one event
        // can complete several stages. Once a stage is unmet, the later ones lose their progress
        // that does not persist.
        if (areStagesMet) {
            areStagesMet = update(stage, progress, eventName, value);
        } else {
            clean(stage, progress);
        }
    }
    return areConditionsMet && areStagesMet;
}

// A completed condition is at 100 whatever its numbers. Otherwise the sum, or failing that the
// latest value, is set against the goal: 4 of 10 gives 40, and an equality goal of 10 with a
// latest value of 15 gives 150. A goal that is not a positive number gives 0 until completion.
double getConditionCompletePercent(const Condition& condition, const SavedCondition& saved) {
    if (saved.completed) return kComplete;
    const double goal = condition.value.number().value_or(0);
    const double latest = saved.lastValue.value_or(0).number().value_or(0);
    return goal > 0 ? kComplete * saved.accumulatedValue.value_or(latest) / goal : 0;
}

double getConditionsCompletePercent(const Conditions& conditions, const SavedConditions& saved) {
    double sum = 0;
    for (const auto& [eventName, condition] : conditions) {
        if (saved.contains(eventName)) sum += getConditionCompletePercent(condition, saved.at(eventName));
    }
    // Divides by all conditions, including those without a saved record: one complete and one
    // never seen give 50. The empty case avoids dividing by zero.
    return conditions.empty() ? 0 : sum / static_cast<double>(conditions.size());
}

double getSequentialConditionsCompletePercent(const std::vector<Conditions>& stages,
                                              const std::vector<SavedConditions>& saved) {
    double sum = 0;
    // Saved progress may have fewer stages than the achievement; the stages beyond it add 0 but
    // still count in the divisor.
    for (std::size_t index = 0; index < std::min(stages.size(), saved.size()); ++index) {
        sum += getConditionsCompletePercent(stages[index], saved[index]);
    }
    return stages.empty() ? 0 : sum / static_cast<double>(stages.size());
}

double getAchievementCompletePercent(const Achievement& achievement, const SavedAchievement& saved) {
    return percentOfParts(achievement, achievement.conditions, achievement.sequentialConditions, saved);
}

double getPersistAchievementCompletePercent(const Achievement& achievement, const SavedAchievement& saved) {
    Conditions conditions = achievement.conditions;
    // Fleeting conditions leave the divisor as well as the sum, so one persisting condition that
    // is complete gives 100 even beside an unmet fleeting one.
    std::erase_if(conditions, isFleeting);
    // A stage that does not count keeps its place and its weight.
    std::vector<Conditions> stages = achievement.sequentialConditions;
    for (Conditions& stage : stages) {
        // One fleeting condition is enough to discount the whole stage. Emptied rather than
        // erased, it measures 0 and the later stages still line up with their saved records.
        if (std::ranges::any_of(stage, isFleeting)) stage.clear();
    }
    return percentOfParts(achievement, conditions, stages, saved);
}

}  // namespace wfkit
