/// Geometry, random draws and bit sets. Angles here are radians.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace engine {
class DisplayObject;
}

namespace wfkit {

inline constexpr double kDegreesToRadians = std::numbers::pi / 180;
inline constexpr double kRadiansToDegrees = 180 / std::numbers::pi;

double distanceBetweenTwoPoints(engine::Vec2 a, engine::Vec2 b);
/// The edges count as inside; a triangle without area holds no point.
bool pPointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
/// The corners go around the figure, or row by row.
bool pPointInRect(engine::Vec2 p, engine::Vec2 r1, engine::Vec2 r2, engine::Vec2 r3, engine::Vec2 r4);
/// The edge counts as outside.
bool pPointInCircle(engine::Vec2 p, engine::Vec2 center, double radius);
/// Where `p` projects on the line: 0 at `from` and 1 at `to`.
double closestPointOnLineU(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to);
engine::Vec2 closestPointOnLineSegment(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to);
double distanceToLineSegment(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to);
/// Both measure to the outline, from the inside too.
double distanceToBox(engine::Vec2 p, engine::Vec2 topLeft, engine::Vec2 topRight, engine::Vec2 bottomLeft,
                     engine::Vec2 bottomRight);
double distanceToRect(engine::Vec2 p, const engine::Bounds& rect);
/// Rectangles that only touch intersect.
bool rectIntersectsRect(const engine::Bounds& a, const engine::Bounds& b);
/// The object's size on the screen, centred on its anchor point.
engine::Bounds getObjectRect(const engine::DisplayObject& object);

double vectorNorm(engine::Vec2 v);
/// The zero vector stays as it is.
engine::Vec2 normalizeVector(engine::Vec2 v);
/// Clockwise on the screen.
engine::Vec2 rotateVector(engine::Vec2 v, double radians);

template <class T>
struct Weighted {
    double freq = 0;
    T number{};
};
template <class T>
using Distribution = std::vector<Weighted<T>>;

/// One entry's value, as likely as its weight makes it; nothing only when no weight is positive.
template <class T>
std::optional<T> drawNumberFromDistribution(const Distribution<T>& distribution, engine::Random& random) {
    double total = 0;
    for (const auto& entry : distribution) total += entry.freq > 0 ? entry.freq : 0;

    double rest = total * random.real();
    // Rounding can leave a remainder beyond the last weight, which then belongs to the last entry.
    const Weighted<T>* chosen = nullptr;
    for (const auto& entry : distribution) {
        if (!(entry.freq > 0)) continue;
        chosen = &entry;
        if (rest <= entry.freq) break;
        rest -= entry.freq;
    }
    return chosen ? std::optional<T>(chosen->number) : std::nullopt;
}

/// The mean of `count` even draws from [low, high).
double normalRandom(engine::Random& random, double low, double high, int count = 25);
/// A point on an arc of the ellipse with semi-axes `a` and `b`, relative to its centre.
engine::Vec2 drawPointOnElipsis(engine::Random& random, double a, double b, double startAngle, double angleRange,
                                double rotation);

double factorial(int n);

/// At each index, the smallest prime above it.
extern const std::array<int, 113> nextPrime;

/// Bits are numbered from 1, the lowest.
using Bits = std::uint64_t;
Bits bitMask(std::initializer_list<bool> flags);
bool getBit(Bits bits, int index);
Bits setBit(Bits bits, int index, bool value);
Bits andBit(Bits bits, int index, bool value);
Bits orBit(Bits bits, int index, bool value);
Bits xandBit(Bits bits, int index, bool value);
Bits xorBit(Bits bits, int index, bool value);
/// Each index from `first` to `last` with its bit. Throws when that is none.
std::vector<std::pair<int, bool>> bitRange(Bits bits, int first, int last);
std::vector<std::pair<int, bool>> bitRange(Bits bits, int last);

}  // namespace wfkit
