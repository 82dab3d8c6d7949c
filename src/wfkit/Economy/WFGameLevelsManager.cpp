/*
 * Joins the levels that the game describes with what the settings hold for them, then writes the
 * record back after each change. `initWithParams` does the joining and numbers the levels; later
 * changes go through `setField` and `save`, so `locked` and `savedInfos` agree. Saved entries are
 * matched by position and not by name, so inserting or reordering levels moves saved data to other
 * levels.
 */
#include "wfkit/Economy/WFGameLevelsManager.h"

#include <algorithm>

#include "wfkit/Storage/WFSettings.h"

namespace wfkit {

using engine::Json;

namespace {

/// The level's entry holds its lock too, so the two always change together.
void setField(GameLevel& level, const std::string& field, Json value) {
    level.savedInfos[field] = std::move(value);
    // Another field leaves the lock as it was, and a "locked" that is not a boolean does not
    // change `locked` either.
    level.locked = JsonView(level.savedInfos)["locked"].boolean(level.locked);
}

void restore(GameLevel& level, JsonView savedEntry) {
    // The saved entry replaces the given data whole; the two are not merged. The lock is then
    // taken from the saved entry or, without one, from the given `savedInfos`, and last from
    // `level.locked`.
    if (savedEntry.isObject()) level.savedInfos = savedEntry.json();
    if (!level.savedInfos.is_object()) level.savedInfos = Json::object();
    setField(level, "locked", JsonView(level.savedInfos)["locked"].boolean(level.locked));
}

}  // namespace

WFGameLevelsManager::WFGameLevelsManager(WFSettings& settings, GameLevelsParams params) : settings_(settings) {
    initWithParams(std::move(params));
}

void WFGameLevelsManager::initWithParams(GameLevelsParams params) {
    key_ = std::move(params.key);
    levels_ = std::move(params.levels);

    const JsonView saved = settings_.read(key_);
    currentLevel_ = saved["currentLevel"].integer(params.initialLevel);
    int index = 0;
    for (GameLevel& level : levels_) {
        // `index` is still counted from 0 here, as the saved array is; the next line makes it the
        // level's number from 1.
        restore(level, saved["levels"][index]);
        level.index = ++index;
        level.previousIndex = index > 1 ? std::optional(index - 1) : std::nullopt;
        level.nextIndex = index < std::ssize(levels_) ? std::optional(index + 1) : std::nullopt;
    }
    save();
}

const GameLevel* WFGameLevelsManager::getLevelForIndex(int index) const {
    return index >= 1 && index <= std::ssize(levels_) ? &levels_[index - 1] : nullptr;
}

const GameLevel* WFGameLevelsManager::getLevelForName(std::string_view name) const {
    // Searched from the back, so the last of several equal names wins. The empty name is refused
    // because unnamed levels would match it.
    const auto found = std::ranges::find(levels_.rbegin(), levels_.rend(), name, &GameLevel::name);
    return name.empty() || found == levels_.rend() ? nullptr : &*found;
}

std::optional<int> WFGameLevelsManager::levelIndexByName(std::string_view name) const {
    const GameLevel* level = getLevelForName(name);
    return level ? std::optional(level->index) : std::nullopt;
}

void WFGameLevelsManager::setLevel(int index) {
    // Not checked against the list: with a number outside it, `getLevel` gives null.
    currentLevel_ = index;
    save();
}

void WFGameLevelsManager::setLevel(std::string_view name) {
    const std::optional<int> index = levelIndexByName(name);
    engine::require(index.has_value(), "ERROR : WFGameLevelsManager : setLevel - number expected got nil instead.");
    setLevel(*index);
}

void WFGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    setSavedInfo(index, "locked", locked);
}

void WFGameLevelsManager::setLevelLockedByName(std::string_view name, bool locked) {
    if (const std::optional<int> index = levelIndexByName(name)) setLevelLockedByIndex(*index, locked);
}

void WFGameLevelsManager::setSavedInfo(int index, const std::string& field, Json value) {
    // Guards the subscript below, which would be out of range for index 0 or one past the last
    // level.
    if (!getLevelForIndex(index)) return;
    setField(levels_[index - 1], field, std::move(value));
    save();
}

bool WFGameLevelsManager::moveBy(int step, bool unlock) {
    // The sum is taken in 64 bits, so a current level at the limit of `int` cannot overflow. From
    // level 3 of 3, a step of 1 looks for 4, finds nothing and gives false.
    const auto target = std::ranges::find(levels_, std::int64_t{currentLevel_} + step, &GameLevel::index);
    if (target == levels_.end() || (target->locked && !unlock)) return false;
    setField(*target, "locked", false);
    // Its save also writes the lock changed just above.
    setLevel(target->index);
    return true;
}

void WFGameLevelsManager::save() {
    Json entries = Json::array();
    // Only `savedInfos` is written; names and numbers come from the parameters at each start.
    for (const GameLevel& level : levels_) entries.push_back(level.savedInfos);
    settings_.write(key_, Json{{"currentLevel", currentLevel_}, {"levels", entries}});
}

}  // namespace wfkit
