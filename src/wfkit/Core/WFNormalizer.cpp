/*
 * Maps a number to a level of a sorted ladder by binary search, rounding scores up and play counts
 * down. The value is divided by the scale before the search and the level multiplied by it
 * afterwards, so one ladder serves different ranges.
 */
#include "wfkit/Core/WFNormalizer.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace wfkit {
namespace {

constexpr double kScoreLadder[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                                   16,  17,  18,  19,  20,  25,  30,  35,  40,  45,  50,  60,  70,  80,  90,
                                   100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr double kPlayCountLadder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 100};
constexpr int kFirstInexactPlayCount = 20;

}  // namespace

WFNormalizer::Ladder WFNormalizer::defaultLadder() {
    return kScoreLadder;
}

double WFNormalizer::normalizeCeil(double value, double scale, Ladder ladder) {
    // back() needs at least one level.
    engine::require(!ladder.empty(), "ERROR : WFNormalizer : normalizeCeil - the ladder is empty");
    // An exact level stays: 20 gives 20, 21 gives 25, and 1500 gives 1000.
    const auto level = std::ranges::lower_bound(ladder, value / scale);
    return (level == ladder.end() ? ladder.back() : *level) * scale;
}

double WFNormalizer::normalizeFloor(double value, double scale, Ladder ladder) {
    // This finds the first level strictly above, so the one before it is the answer: 27 finds 30
    // and gives 25.
    const auto above = std::ranges::upper_bound(ladder, value / scale);
    return above == ladder.begin() ? 0 : *std::prev(above) * scale;
}

double WFScoreNormalizer::normalize(double score, const ConfigWFScore& configWFScore) {
    return WFNormalizer::normalizeCeil(score, configWFScore.scale, kScoreLadder);
}

std::variant<int, std::string> WFScoreNormalizer::normalizePlayCount(int playCount) {
    const auto level = static_cast<int>(WFNormalizer::normalizeFloor(playCount, 1, kPlayCountLadder));
    // Up to here the ladder has every whole number, so the level is the count itself; negative
    // counts give 0. From 20 on a level covers several counts: 24 becomes "20+".
    if (playCount < kFirstInexactPlayCount) return level;
    return std::to_string(level) + "+";
}

}  // namespace wfkit
