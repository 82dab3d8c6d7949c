/*
 * Turns gains of experience into levels and keeps the outcome as one settings record. A gain goes
 * from `increaseExperience` to `setCurrentExperience`, which calls `increaseLevel` for each
 * threshold reached, then stores the total, saves and dispatches. Thresholds come from
 * `getExperienceForLevel`, which looks in the record first and otherwise asks
 * `calculateExperienceForLevel`; the two call each other on ever lower levels. Construction either
 * loads and checks a saved record or saves a fresh one, so the map of thresholds holds the initial
 * level and the next from the start.
 */
#include "wfkit/Economy/WFPlayerLevelManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include <nlohmann/json.hpp>

#include "wfkit/Storage/WFSettings.h"

namespace wfkit {

using engine::Json;

namespace {

constexpr engine::EnumName<ProgressionType> kProgressionNames[] = {
    {ProgressionType::kGeometricProgression, "kGeometricProgression"},
    {ProgressionType::kLinearProgression, "kLinearProgression"},
    {ProgressionType::kConstantProgression, "kConstantProgression"},
    {ProgressionType::kTabledProgression, "kTabledProgression"},
};

/// Thresholds are computed level by level, so a saved level beyond any play is taken for damage.
constexpr int kHighestCredibleLevel = 100'000;
/// The next gain would climb to the level of the saved experience one save at a time.
constexpr int kMostLevelsBehind = 100;

// The whole key has to be a number that fits an int: "12" gives 12, while "", "12a" and an
// overflowing number give nothing.
std::optional<int> levelOfKey(std::string_view key) {
    int level = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), level);
    return error == std::errc() && end == key.end() ? std::optional(level) : std::nullopt;
}

Json toJson(const ExperienceProgression& progression) {
    Json params = {{"base", jsonNumber(progression.base)}};
    // JSON has no infinity, so an unlimited ceiling is left out.
    if (std::isfinite(progression.ceiling)) params["ceiling"] = jsonNumber(progression.ceiling);
    for (const double increment : progression.progressionTable) {
        params["progressionTable"].push_back(jsonNumber(increment));
    }
    return {{"type", engine::nameOf(kProgressionNames, progression.type)}, {"params", params}};
}

/// The parameters are saved with the record, but never read back.
Json toJson(const PlayerLevelRecord& record, const PlayerLevelParams& params) {
    Json json = {
        {"currentLevel", record.currentLevel},
        {"currentExperience", jsonNumber(record.currentExperience)},
        {"currentExperienceDelta", jsonNumber(record.currentExperienceDelta)},
        {"experienceDeltaToLevelUp", jsonNumber(record.experienceDeltaToLevelUp)},
        {"initialLevel", params.initialLevel},
        {"minLevel", params.minLevel},
        {"initialExperience", jsonNumber(params.initialExperience)},
        {"initialExperienceToLevelUp", jsonNumber(params.initialExperienceToLevelUp)},
        {"experienceProgression", toJson(params.experienceProgression)},
    };
    if (params.maxLevel) json["maxLevel"] = *params.maxLevel;
    // JSON keys are strings, so levels are written as text, which `levelOfKey` turns back into
    // numbers.
    for (const auto& [level, threshold] : record.experienceForLevel) {
        json["experienceForLevel"][std::to_string(level)] = jsonNumber(threshold);
    }
    return json;
}

}  // namespace

// `params_` is declared before `record_`, and has to be, because `freshRecord` reads it in the
// initializer list. `load` then fills in a record that is already complete.
WFPlayerLevelManager::WFPlayerLevelManager(WFSettings& settings, engine::EventDispatcher& events,
                                           PlayerLevelParams params)
    : settings_(settings), events_(events), params_(std::move(params)), record_(freshRecord()) {
    if (settings_.read(params_.key).isObject()) {
        load();
    } else {
        save();
    }
}

double WFPlayerLevelManager::getExperienceForLevel(int level, std::optional<int> fromLevel) {
    auto& memo = record_.experienceForLevel;
    const auto above = memo.lower_bound(level);
    // A saved threshold wins over the present progression.
    if (above != memo.end() && above->first == level) return above->second;
    if (level <= params_.initialLevel) return params_.initialExperience;

    // There is a lower entry to step back to: `level` is above the initial level here, and the
    // initial level is in the map.
    const int nearestBelow = std::prev(above)->first;
    const double threshold = calculateExperienceForLevel(level, fromLevel.value_or(nearestBelow));
    // One that does not rise would bar the way for good, even after the progression has been mended.
    if (threshold > memo[nearestBelow]) {
        memo[level] = threshold;
        save();
    }
    return threshold;
}

// Starts at `from` and adds one increment per level. With the default parameters level 2 needs
// 1500, level 3 adds 1500 * 1.32 = 1980 for a total of 3480, and level 4 adds 2613.6 for 6093.6.
double WFPlayerLevelManager::calculateExperienceForLevel(int level, int fromLevel) {
    if (level <= params_.initialLevel) return params_.initialExperience;
    if (level == params_.initialLevel + 1) return params_.initialExperienceToLevelUp;

    // The two returns above leave `level` at least two above the initial level, so the lower limit
    // of the clamp cannot exceed the upper one.
    const int from = std::clamp(fromLevel, params_.initialLevel + 1, level - 1);
    double threshold = getExperienceForLevel(from);
    // The step that led to `from` seeds the progression. Where `from` is not above the minimum
    // level, both thresholds are the same one and the seed is 0.
    double increment = threshold - getExperienceForLevel(std::max(from - 1, std::min(from, params_.minLevel)));
    for (int next = from + 1; next <= level; ++next) {
        increment = incrementFor(next, increment);
        threshold += increment;
    }
    return threshold;
}

void WFPlayerLevelManager::increaseExperience(double gain) {
    // The comparison is false for NaN as well, so that is ignored like a negative gain.
    if (gain >= 0) setCurrentExperience(record_.currentExperience + gain, gain);
}

// With the defaults, a gain of 4000 at level 1 and no experience passes 1500 with 2500 left, then
// 3480 with 520 left. The player ends at level 3 with a total of 4000, a delta of 520, and an
// event that reports 520.
void WFPlayerLevelManager::setCurrentExperience(double total, double gain) {
    if (!std::isfinite(total)) return;
    const engine::Lifetime self(*this);
    // `canRise` also ends the loop: at the top level `increaseLevel` does nothing, and on a flat
    // progression each new threshold would be met at once.
    while (total >= getExperienceToLevelUp() && canRise()) {
        // Taken before the level changes, since `getExperienceToLevelUp` then means the next
        // threshold.
        gain = total - getExperienceToLevelUp();
        increaseLevel();
        if (!self.isAlive()) return;
        // Read again, since a listener may have added experience of its own.
        total = record_.currentExperience + gain;
    }
    // The difference needs the old total, so the delta is updated first. A total lower than the
    // current one reduces it.
    record_.currentExperienceDelta += total - record_.currentExperience;
    record_.currentExperience = total;
    // Saved before the dispatch, after which no member is touched, because a listener may destroy
    // this object.
    save();
    dispatchExperienceChangedEvent(gain);
}

// Puts the experience exactly at the new threshold, even if the player had less. Any surplus is
// added again by `setCurrentExperience`.
void WFPlayerLevelManager::increaseLevel() {
    const int next = getLevel() + 1;
    if (!isWithinBounds(next)) return;

    const double threshold = getExperienceForLevel(next);
    record_.experienceDeltaToLevelUp = getExperienceForLevel(next + 1) - threshold;
    record_.currentExperience = threshold;
    record_.currentExperienceDelta = 0;
    // Comes after the other fields, since `setLevel` saves the whole record.
    setLevel(next);
    dispatchLevelUpEvent();
}

void WFPlayerLevelManager::setLevel(int level) {
    if (!isWithinBounds(level)) return;
    record_.currentLevel = level;
    save();
}

PlayerLevelRecord WFPlayerLevelManager::reset() {
    // The saved thresholds go too, so from here on they are computed by the present progression.
    PlayerLevelRecord previous = std::exchange(record_, freshRecord());
    save();
    return previous;
}

void WFPlayerLevelManager::dispatchLevelUpEvent() {
    dispatchLevelManagerEvent(PlayerLevelEvent::Phase::kLevelIncrease, 0);
}

void WFPlayerLevelManager::dispatchExperienceChangedEvent(double gain) {
    dispatchLevelManagerEvent(PlayerLevelEvent::Phase::kExperienceIncrease, gain);
}

bool WFPlayerLevelManager::isWithinBounds(int level) const {
    // Without a maximum, `value_or(level)` compares the level with itself, which holds.
    return level >= params_.minLevel && level <= params_.maxLevel.value_or(level);
}

bool WFPlayerLevelManager::canRise() {
    if (!isWithinBounds(getLevel() + 1)) return false;
    // Up to the initial level the thresholds are all `initialExperience`, so a player below it is
    // exempt from the test that the next one is higher.
    return getLevel() < params_.initialLevel || getExperienceToLevelUp() > getExperienceForLevel(getLevel());
}

double WFPlayerLevelManager::incrementFor(int level, double previousIncrement) const {
    // Bound in the order of the struct's declaration. Swapping `base` and `ceiling` there would
    // still compile.
    const auto& [type, base, ceiling, table] = params_.experienceProgression;
    switch (type) {
        case ProgressionType::kGeometricProgression: return std::min(ceiling, previousIncrement * base);
        case ProgressionType::kLinearProgression: return std::min(ceiling, previousIncrement + base);
        case ProgressionType::kConstantProgression: return base;
        case ProgressionType::kTabledProgression: break;
    }
    // The entry for level n is at n - 1. The first two levels have fixed thresholds, so with an
    // initial level of 1 the first entry used is the third, for level 3.
    return level >= 1 && level <= std::ssize(table) ? table[level - 1] : previousIncrement;
}

PlayerLevelRecord WFPlayerLevelManager::freshRecord() const {
    return {
        .currentLevel = params_.initialLevel,
        .currentExperience = params_.initialExperience,
        .experienceDeltaToLevelUp = params_.initialExperienceToLevelUp - params_.initialExperience,
        .experienceForLevel = {{params_.initialLevel, params_.initialExperience},
                               {params_.initialLevel + 1, params_.initialExperienceToLevelUp}},
    };
}

/// A field that is missing or ill-typed is worked out from the others. Where the numbers make no sense together, the
/// player starts their level again.
void WFPlayerLevelManager::load() {
    // A copy, since computing a threshold writes the record.
    const Json copy = settings_.read(params_.key).json();
    const JsonView saved = copy;
    // Thresholds come first and the level second, because the fields below are worked out from
    // both.
    for (const auto& [key, value] : saved["experienceForLevel"].fields()) {
        const std::optional<int> level = levelOfKey(key);
        if (level && value.number()) record_.experienceForLevel[*level] = *value.number();
    }
    const int level = saved["currentLevel"].integer(params_.initialLevel);
    // The maximum is not applied: a player above a lowered maximum keeps the level, and `canRise`
    // refuses the next.
    if (level >= params_.minLevel && level <= kHighestCredibleLevel) record_.currentLevel = level;

    const std::optional<double> total = saved["currentExperience"].number();
    const std::optional<double> delta = saved["currentExperienceDelta"].number();
    const std::optional<double> needed = saved["experienceDeltaToLevelUp"].number();
    // A lambda, so that it reads the level anew at each call, including those made after the
    // record is replaced below.
    const auto threshold = [this] { return getExperienceForLevel(getLevel()); };
    // With a delta of 200 at level 2 and no saved total, the default parameters give 1500 + 200 =
    // 1700.
    record_.currentExperience = total ? *total : threshold() + delta.value_or(0);
    record_.currentExperienceDelta = delta ? *delta : record_.currentExperience - threshold();
    record_.experienceDeltaToLevelUp = needed ? *needed : getExperienceToLevelUp() - threshold();

    if (!isRecordCredible()) {
        // Computing thresholds may already have saved over the stored record, so the original is
        // put back before it is kept aside.
        settings_.write(params_.key, copy, Save::kLater);
        settings_.keepAside(params_.key);
        // Of the old record just the level survives. Its thresholds are dropped and computed
        // again, and the delta is 0.
        const int keptLevel = std::exchange(record_, freshRecord()).currentLevel;
        record_.currentLevel = keptLevel;
        record_.currentExperience = threshold();
        record_.experienceDeltaToLevelUp = getExperienceToLevelUp() - threshold();
    }
    settings_.write(params_.key, toJson(record_, params_), Save::kLater);
}

bool WFPlayerLevelManager::isRecordCredible() {
    const auto thresholds = record_.experienceForLevel | std::views::values;
    // The map yields its thresholds in order of level, so sorted means that none is below the one
    // before; equal ones pass.
    if (!std::ranges::is_sorted(thresholds) || record_.currentExperience < std::min(0.0, params_.initialExperience)) {
        return false;
    }
    // Experience piles up without limit only where the level cannot rise.
    const int farAhead = getLevel() + kMostLevelsBehind;
    // At level 5 the limit is the threshold of level 105. It is calculated directly, so that
    // distant level is not added to the record.
    return !canRise() || record_.currentExperience <= calculateExperienceForLevel(farAhead, getLevel() + 1);
}

void WFPlayerLevelManager::save() {
    settings_.write(params_.key, toJson(record_, params_));
}

void WFPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase, double increasedExperience) {
    // `getExperienceToLevelUp` may compute and save a threshold while the event is being built.
    events_.dispatch(kPlayerLevel, {.phase = phase,
                                    .target = this,
                                    .currentLevel = record_.currentLevel,
                                    .currentExperience = record_.currentExperience,
                                    .currentExperienceDelta = record_.currentExperienceDelta,
                                    .experienceDeltaToLevelUp = record_.experienceDeltaToLevelUp,
                                    .experienceToLevelUp = getExperienceToLevelUp(),
                                    .increasedExperience = increasedExperience});
}

}  // namespace wfkit
