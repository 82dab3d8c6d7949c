/*
 * Reads the whole table, changes one category and writes the table back, without keeping scores in
 * memory. `addScoreToCategory` builds on `getInfoForCategory`, which itself saves when the
 * category is new. `load` and `save` choose the same place, the file if it has a name and
 * otherwise the settings.
 */
#include "wfkit/Economy/WFHighScoresManager.h"

#include <algorithm>

#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {

using engine::Json;

namespace {

std::vector<Score> scoresOf(JsonView list) {
    return list.isArray() ? list.json().get<std::vector<Score>>() : std::vector<Score>();
}

void sortScores(std::vector<Score>& scores, const ScoreOrder& order) {
    engine::require(order != nullptr, "ERROR : WFHighScoresManager : sortScore - function expected got nil instead");
    // Stable, so equal scores keep their order, and a new one, appended last, goes behind older
    // equals.
    std::stable_sort(scores.begin(), scores.end(), order);
}

void limit(std::vector<Score>& scores, std::size_t size) {
    // Only ever shortens the list; a plain `resize` to `size` would pad it with null scores.
    scores.resize(std::min(scores.size(), size));
}

}  // namespace

WFHighScoresManager::WFHighScoresManager(WFTableToDisk& storage, WFSettings& settings, PostHighScore postHighScore,
                                         HighScoresConfig config)
    : storage_(storage), settings_(settings), postHighScore_(std::move(postHighScore)), config_(std::move(config)) {}

ScoreCategory WFHighScoresManager::getConfigForCategory(const std::string& category) const {
    const auto found = config_.categories.find(category);
    return found == config_.categories.end() ? ScoreCategory() : found->second;
}

CategoryScores WFHighScoresManager::getInfoForCategory(const std::string& category) {
    const Json table = load();
    if (const JsonView saved = JsonView(table)[category]; saved.isObject()) {
        return {.scores = scoresOf(saved["scores"]), .highScores = scoresOf(saved["highScores"])};
    }
    const ScoreCategory config = getConfigForCategory(category);
    // The recent list keeps the configured order and only the best list is sorted. Neither is cut
    // to the category's size until a score is added.
    CategoryScores entry{.scores = config.initialScores, .highScores = config.initialScores};
    sortScores(entry.highScores, config.sort);
    save(category, entry);
    return entry;
}

void WFHighScoresManager::addScoreToCategory(const std::string& category, const Score& score) {
    const ScoreCategory config = getConfigForCategory(category);
    CategoryScores entry = getInfoForCategory(category);
    if (const auto& board = config.leaderboard; board && postHighScore_) {
        // With a key, that field of the record is posted, otherwise the score itself. What is not
        // a number goes out as an empty optional.
        postHighScore_(board->id, (board->key.empty() ? JsonView(score) : JsonView(score)[board->key]).number());
    }

    entry.scores.insert(entry.scores.begin(), score);
    // Drops the oldest score, while the cut below drops the worst: with size 10 and ten saved, a
    // new score that ranks eleventh enters the recent list only.
    limit(entry.scores, config.size);
    entry.highScores.push_back(score);
    sortScores(entry.highScores, config.sort);
    limit(entry.highScores, config.size);
    save(category, entry);
}

Json WFHighScoresManager::load() const {
    if (!config_.filename.empty()) return storage_.readObject(config_.filename);
    const JsonView saved = settings_.read(config_.settingsKey);
    return saved.isObject() ? saved.json() : Json::object();
}

void WFHighScoresManager::save(const std::string& category, const CategoryScores& entry) {
    // Loaded afresh so that the other categories are written back as they are saved now.
    Json table = load();
    table[category] = {{"scores", entry.scores}, {"highScores", entry.highScores}};
    if (config_.filename.empty()) {
        settings_.write(config_.settingsKey, std::move(table));
    } else {
        storage_.write(table, config_.filename);
    }
}

}  // namespace wfkit
