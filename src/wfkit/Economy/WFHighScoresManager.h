/// The most recent and the best scores of each category, saved in a table of their own or under a key of the settings.
/// They are read again for every operation, so two managers over the same place see each other's scores.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

class WFSettings;
class WFTableToDisk;

/// A number, or a record of the game's own when the category has an order for such records.
using Score = engine::Json;
/// Whether the first score goes before the second.
using ScoreOrder = std::function<bool(JsonView, JsonView)>;

inline constexpr auto kSortDescending = [](JsonView a, JsonView b) { return a.number(0) > b.number(0); };
inline constexpr auto kSortAscending = [](JsonView a, JsonView b) { return a.number(0) < b.number(0); };

struct ScoreLeaderboard {
    std::string id;
    /// The field of a score record that is posted; empty for plain numbers.
    std::string key;
};

struct ScoreCategory {
    /// Of both lists.
    std::size_t size = 10;
    ScoreOrder sort = kSortDescending;
    std::vector<Score> initialScores;
    std::optional<ScoreLeaderboard> leaderboard;
};

struct HighScoresConfig {
    /// When given, the scores go there and not to the settings.
    std::string filename;
    std::string settingsKey = "kHighScoresSettingsKey";
    std::map<std::string, ScoreCategory> categories;
};

struct CategoryScores {
    /// Most recent first.
    std::vector<Score> scores;
    /// Best first.
    std::vector<Score> highScores;
};

class WFHighScoresManager {
public:
    /// The game network's `postHighScore`.
    using PostHighScore = std::function<void(const std::string& boardID, std::optional<double> score)>;

    WFHighScoresManager(WFTableToDisk& storage, WFSettings& settings, PostHighScore postHighScore,
                        HighScoresConfig config = {});

    /// The defaults for a category that the configuration does not list.
    ScoreCategory getConfigForCategory(const std::string& category) const;
    /// A category that has nothing saved is given its initial scores.
    CategoryScores getInfoForCategory(const std::string& category);
    std::vector<Score> getScoresForCategory(const std::string& category) { return getInfoForCategory(category).scores; }
    std::vector<Score> getHighScoresForCategory(const std::string& category) {
        return getInfoForCategory(category).highScores;
    }

    /// Also posts it to the category's leaderboard, whether or not it is among the best.
    void addScoreToCategory(const std::string& category, const Score& score);

private:
    engine::Json load() const;
    void save(const std::string& category, const CategoryScores& entry);

    WFTableToDisk& storage_;
    WFSettings& settings_;
    PostHighScore postHighScore_;
    HighScoresConfig config_;
};

}  // namespace wfkit
