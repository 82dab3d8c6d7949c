/// The rules by which events advance an achievement, and the measures of how far it has come. A saved record that is
/// missing counts as empty.
#pragma once

#include "wfkit/Achievements/Achievement.h"

namespace wfkit {

/// Forgets the progress of the conditions that do not persist.
void cleanProgress(const Achievement& achievement, SavedAchievement& saved);
/// Tells whether every condition is met now. Throws when a cumulative condition is given anything but a number.
bool recordEvent(const Achievement& achievement, SavedAchievement& saved, const std::string& eventName,
                 const EventValue& value);

/// In percent, and not clamped.
double getConditionCompletePercent(const Condition& condition, const SavedCondition& saved);
double getConditionsCompletePercent(const Conditions& conditions, const SavedConditions& saved);
double getSequentialConditionsCompletePercent(const std::vector<Conditions>& stages,
                                              const std::vector<SavedConditions>& saved);
/// The plain conditions and the stages weigh the same. An achievement with neither is at 100.
double getAchievementCompletePercent(const Achievement& achievement, const SavedAchievement& saved);
/// Counts only the conditions that persist, and the stages whose conditions all do.
double getPersistAchievementCompletePercent(const Achievement& achievement, const SavedAchievement& saved);

}  // namespace wfkit
