/*
 * Plane geometry, random draws, a prime table and numbered bits, as free functions that share no
 * mutable state. The distances build on each other: a box takes the nearest of its four sides, and
 * a side clamps the projection of the point to its ends. The bit operations come down to getBit
 * and setBit, whose index check sits in bitAt.
 */
#include "wfkit/Core/WFMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/display/DisplayObject.h"

namespace wfkit {

using engine::Vec2;

namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr bool isPrime(int number) {
    for (int divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return number >= 2;
}

// Index 3 gives 1 << 2 = 4. The check must come before the shift, which is undefined for a
// negative count or one of 64 and more.
Bits bitAt(int index) {
    engine::require(index >= 1 && index <= std::numeric_limits<Bits>::digits, "WFMath : ERROR : no such bit");
    return Bits{1} << (index - 1);
}

}  // namespace

double distanceBetweenTwoPoints(Vec2 a, Vec2 b) {
    return vectorNorm(b - a);
}

bool pPointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 e0 = c - a, e1 = b - a, e2 = p - a;
    const double d00 = dot(e0, e0), d01 = dot(e0, e1), d02 = dot(e0, e2), d11 = dot(e1, e1), d12 = dot(e1, e2);
    const double whole = d00 * d11 - d01 * d01;
    // The barycentric coordinates, left undivided so that a point on an edge is not rounded off it.
    const double u = d11 * d02 - d01 * d12;
    const double v = d00 * d12 - d01 * d02;
    // For a = (0,0), b = (4,0), c = (0,4) and p = (1,1), whole is 256 and u and v are 64 each, so
    // p is inside. In a flat triangle all three are 0 for any point, which is why whole must be
    // positive.
    return whole > 0 && u >= 0 && v >= 0 && u + v <= whole;
}

// Corners that go around are covered by the first two triangles, corners row by row by the first
// and third. The remaining triangle adds nothing outside the figure.
bool pPointInRect(Vec2 p, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4) {
    return pPointInTriangle(p, r1, r2, r3) || pPointInTriangle(p, r1, r3, r4) || pPointInTriangle(p, r2, r3, r4);
}

bool pPointInCircle(Vec2 p, Vec2 center, double radius) {
    return dot(p - center, p - center) < radius * radius;
}

double closestPointOnLineU(Vec2 p, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    // Equal ends would divide 0 by 0. The result is not clamped: from (0,0) to (10,0), the point
    // (15,3) gives 150 / 100 = 1.5, which closestPointOnLineSegment cuts to 1.
    return from == to ? 0 : dot(p - from, line) / dot(line, line);
}

Vec2 closestPointOnLineSegment(Vec2 p, Vec2 from, Vec2 to) {
    return from + (to - from) * std::clamp(closestPointOnLineU(p, from, to), 0.0, 1.0);
}

double distanceToLineSegment(Vec2 p, Vec2 from, Vec2 to) {
    return distanceBetweenTwoPoints(p, closestPointOnLineSegment(p, from, to));
}

double distanceToBox(Vec2 p, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight) {
    return std::min({distanceToLineSegment(p, topLeft, topRight), distanceToLineSegment(p, bottomLeft, bottomRight),
                     distanceToLineSegment(p, topLeft, bottomLeft), distanceToLineSegment(p, topRight, bottomRight)});
}

double distanceToRect(Vec2 p, const engine::Bounds& rect) {
    return distanceToBox(p, rect.pointAt({0, 0}), rect.pointAt({1, 0}), rect.pointAt({0, 1}), rect.pointAt({1, 1}));
}

bool rectIntersectsRect(const engine::Bounds& a, const engine::Bounds& b) {
    return b.xMin <= a.xMax && b.xMax >= a.xMin && b.yMin <= a.yMax && b.yMax >= a.yMin;
}

engine::Bounds getObjectRect(const engine::DisplayObject& object) {
    return engine::Bounds::around(object.localToContent(), object.contentBounds().size());
}

double vectorNorm(Vec2 v) {
    return v.length();
}

Vec2 normalizeVector(Vec2 v) {
    return v == Vec2{} ? v : v / vectorNorm(v);
}

Vec2 rotateVector(Vec2 v, double radians) {
    return v.rotated(radians * kRadiansToDegrees);
}

// The mean gathers around the middle as count grows; a count of 1 is a plain even draw. From 0 to
// 1 with 25 draws, the standard deviation is about 0.06.
double normalRandom(engine::Random& random, double low, double high, int count) {
    engine::require(count > 0, "WFMath : normalRandom : ERROR : nothing to take the mean of");
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += random.real(low, high);
    return sum / count;
}

Vec2 drawPointOnElipsis(engine::Random& random, double a, double b, double startAngle, double angleRange,
                        double rotation) {
    // This is the parameter of the ellipse, not the direction of the point: with a = 2 and b = 1,
    // pi / 4 gives (1.41, 0.71), which lies at about 27 degrees.
    const double angle = startAngle + random.real() * angleRange;
    return rotateVector({a * std::cos(angle), b * std::sin(angle)}, rotation);
}

// Anything below 2 gives 1. The double is exact up to 22! and overflows to infinity from 171!.
double factorial(int n) {
    double product = 1;
    for (int factor = 2; factor <= n; ++factor) product *= factor;
    return product;
}

constinit const std::array<int, 113> nextPrime = [] {
    std::array<int, 113> primes{};
    for (int index = 0; int& prime : primes) {
        // The search starts one above the entry's own index: entry 7 tries 8, 9 and 10 and stops
        // at 11.
        for (prime = ++index; !isPrime(prime);) ++prime;
    }
    return primes;
}();

Bits bitMask(std::initializer_list<bool> flags) {
    Bits bits = 0;
    // The first flag becomes bit 1, so {true, false, true} gives 1 + 4 = 5.
    for (int index = 1; const bool flag : flags) bits = setBit(bits, index++, flag);
    return bits;
}

bool getBit(Bits bits, int index) {
    return (bits & bitAt(index)) != 0;
}

Bits setBit(Bits bits, int index, bool value) {
    return value ? bits | bitAt(index) : bits & ~bitAt(index);
}

Bits andBit(Bits bits, int index, bool value) {
    return setBit(bits, index, getBit(bits, index) && value);
}

Bits orBit(Bits bits, int index, bool value) {
    return setBit(bits, index, getBit(bits, index) || value);
}

// True leaves the bit as it is and false flips it; xorBit does the reverse.
Bits xandBit(Bits bits, int index, bool value) {
    return setBit(bits, index, getBit(bits, index) == value);
}

Bits xorBit(Bits bits, int index, bool value) {
    return setBit(bits, index, getBit(bits, index) != value);
}

std::vector<std::pair<int, bool>> bitRange(Bits bits, int first, int last) {
    if (first > last) {
        throw engine::Error(fmt::format("WFMath : bitRange : ERROR : index interval [{},{}] is empty.", first, last));
    }
    std::vector<std::pair<int, bool>> range;
    for (int index = first; index <= last; ++index) range.emplace_back(index, getBit(bits, index));
    return range;
}

// A last index below 1 makes the interval empty and throws.
std::vector<std::pair<int, bool>> bitRange(Bits bits, int last) {
    return bitRange(bits, 1, last);
}

}  // namespace wfkit
