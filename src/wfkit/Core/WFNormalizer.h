/// Rounds numbers to a ladder of levels, so that they can be reported in a few coarse steps.
#pragma once

#include <span>
#include <string>
#include <variant>

namespace wfkit {

namespace WFNormalizer {

/// Ascending, positive and not empty. With a scale it serves values that many times as large.
using Ladder = std::span<const double>;
/// 44 levels from 1 to 1000.
Ladder defaultLadder();

/// The level at or above the value; the last one beyond the ladder.
double normalizeCeil(double value, double scale = 1, Ladder ladder = defaultLadder());
/// The level at or below the value; 0 below the ladder.
double normalizeFloor(double value, double scale = 1, Ladder ladder = defaultLadder());

}  // namespace WFNormalizer

struct ConfigWFScore {
    double scale = 1;
};

namespace WFScoreNormalizer {

double normalize(double score, const ConfigWFScore& configWFScore = {});
/// The count itself below 20; from there a text such as "25+".
std::variant<int, std::string> normalizePlayCount(int playCount);

}  // namespace WFScoreNormalizer
}  // namespace wfkit
