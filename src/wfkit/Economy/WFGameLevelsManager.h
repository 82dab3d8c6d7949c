/// The levels of a level-based game: which are locked and which is current, kept as one record of the settings. Levels
/// are numbered from 1, and a game keeps whatever else describes them under the same numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace wfkit {

class WFSettings;

struct GameLevel {
    /// Unique, or empty.
    std::string name;
    /// A saved lock wins over this one.
    bool locked = false;
    /// The game's own saved data for the level, an object. What is given here serves until something has been saved.
    engine::Json savedInfos;

    /// Filled in by the manager.
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;
};

struct GameLevelsParams {
    std::string key = "WFGameLevelsManager";
    int initialLevel = 1;
    std::vector<GameLevel> levels;
};

class WFGameLevelsManager {
public:
    WFGameLevelsManager(WFSettings& settings, GameLevelsParams params);

    /// Starts again from these parameters and what is saved under their key.
    void initWithParams(GameLevelsParams params);

    /// Null when there is no such level. Good until the next `initWithParams`.
    const GameLevel* getLevel() const { return getLevelForIndex(currentLevel_); }
    const GameLevel* getLevelForIndex(int index) const;
    const GameLevel* getLevelForName(std::string_view name) const;
    std::optional<int> levelIndexByName(std::string_view name) const;

    /// Heeds neither locks nor the end of the list. An unknown name throws.
    void setLevel(int index);
    void setLevel(std::string_view name);
    /// False, with nothing changed, at the end of the list or before a locked level that is not to be unlocked.
    bool goToNextLevel(bool unlock = false) { return moveBy(1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return moveBy(-1, unlock); }

    /// These do nothing for a level that does not exist.
    void setLevelLockedByIndex(int index, bool locked);
    void setLevelLockedByName(std::string_view name, bool locked);
    void setSavedInfo(int index, const std::string& field, engine::Json value);

private:
    bool moveBy(int step, bool unlock);
    void save();

    WFSettings& settings_;
    std::string key_;
    int currentLevel_ = 0;
    std::vector<GameLevel> levels_;
};

}  // namespace wfkit
