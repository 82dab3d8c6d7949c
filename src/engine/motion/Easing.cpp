/*
 * Builds the curves from their ease-in forms: one helper mirrors such a curve into its ease-out
 * twin, another joins the two halves. Both count on an ease-in curve that gives 0 at 0 and 1 at 1.
 * A table then maps names to plain function pointers, which the lookup wraps as an `Easing`.
 * Nothing here keeps state or clamps its argument, so callers pass a fraction from 0 to 1.
 */
#include "engine/motion/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

using Curve = double (*)(double);

constexpr double kPi = std::numbers::pi;
/// Overshoots by a tenth of the way.
constexpr double kOvershoot = 1.70158;

/// The ease-out twin of an ease-in curve.
double out(Curve in, double t) {
    // Turns the curve half a turn about its centre: `outQuad(0.25)` is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

/// Eases in over the first half and out over the second.
double inOut(Curve in, double t) {
    // Each half runs the curve at double speed over half the way, and they meet at 0.5 because
    // `in(1)` is 1. For `inOutQuad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A cosine swings inside the growing envelope of `inExpo`. Its phase is counted back from the end,
// where the cosine is 1, so the curve lands on 1 whatever the period, which is the time of one
// full swing.
double elastic(double t, double period) {
    return inExpo(t) * std::cos((t - 1) * 2 * kPi / period);
}

// Negative while t is below overshoot / (1 + overshoot), about 0.63 for `kOvershoot`. The lowest
// point there is about -0.1, near t = 0.42.
double back(double t, double overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

/// A fall and three ever lower rebounds, all arcs of one parabola.
double bounce(double t) {
    // The fall is half an arc, 1 wide, and the rebounds are 1, 0.5 and 0.25 wide: 2.75 in all.
    const double x = 2.75 * t;
    // Gives 1 at both ends of the arc, so neighbours join without a jump, and 1 - halfWidth *
    // halfWidth in the middle: the rebounds dip to 0.75, 0.9375 and 0.984375.
    const auto arc = [x](double middle, double halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5, 0.5);
    if (x < 2.5) return arc(2.25, 0.25);
    return arc(2.625, 0.125);
}

}  // namespace

// clang-format off
double linear(double t) { return t; }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return out(inQuad, t); }
double inOutQuad(double t) { return inOut(inQuad, t); }

double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return out(inCubic, t); }
double inOutCubic(double t) { return inOut(inCubic, t); }

double inQuart(double t) { return std::pow(t, 4); }
double outQuart(double t) { return out(inQuart, t); }
double inOutQuart(double t) { return inOut(inQuart, t); }

double inQuint(double t) { return std::pow(t, 5); }
double outQuint(double t) { return out(inQuint, t); }
double inOutQuint(double t) { return inOut(inQuint, t); }

// The power alone would give about 0.001 at 0, so the start is set to exactly 0.
double inExpo(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double outExpo(double t) { return out(inExpo, t); }
double inOutExpo(double t) { return inOut(inExpo, t); }

double inSine(double t) { return 1 - std::cos(t * kPi / 2); }
double outSine(double t) { return out(inSine, t); }
double inOutSine(double t) { return inOut(inSine, t); }

// Beyond 1 the root would be of a negative number and the result NaN.
double inCirc(double t) { return 1 - std::sqrt(1 - t * t); }
double outCirc(double t) { return out(inCirc, t); }
double inOutCirc(double t) { return inOut(inCirc, t); }

double inElastic(double t) { return elastic(t, 0.3); }
double outElastic(double t) { return out(inElastic, t); }
// `inOut` squeezes the curve into half the time, so a period of 0.45 lasts 0.225 of the whole.
double inOutElastic(double t) { return inOut([](double u) { return elastic(u, 0.45); }, t); }

double inBack(double t) { return back(t, kOvershoot); }
double outBack(double t) { return out(inBack, t); }
// `inOut` halves the overshoot too. The larger factor, about 2.59, makes up for that and keeps it
// near a tenth of the way.
double inOutBack(double t) { return inOut([](double u) { return back(u, kOvershoot * 1.525); }, t); }

// `bounce` has the ease-out shape, so it is mirrored here to fit the helpers; `outBounce` mirrors
// it back.
double inBounce(double t) { return 1 - bounce(1 - t); }
double outBounce(double t) { return out(inBounce, t); }
double inOutBounce(double t) { return inOut(inBounce, t); }

// The match is exact, case included. Calling the empty result throws, so test it first; a tween
// takes an empty one as linear.
Easing named(std::string_view name) {
    static constexpr std::pair<std::string_view, Curve> kCurves[] = {
        {"linear", linear},
        {"inQuad", inQuad}, {"outQuad", outQuad}, {"inOutQuad", inOutQuad},
        {"inCubic", inCubic}, {"outCubic", outCubic}, {"inOutCubic", inOutCubic},
        {"inQuart", inQuart}, {"outQuart", outQuart}, {"inOutQuart", inOutQuart},
        {"inQuint", inQuint}, {"outQuint", outQuint}, {"inOutQuint", inOutQuint},
        {"inExpo", inExpo}, {"outExpo", outExpo}, {"inOutExpo", inOutExpo},
        {"inSine", inSine}, {"outSine", outSine}, {"inOutSine", inOutSine},
        {"inCirc", inCirc}, {"outCirc", outCirc}, {"inOutCirc", inOutCirc},
        {"inElastic", inElastic}, {"outElastic", outElastic}, {"inOutElastic", inOutElastic},
        {"inBack", inBack}, {"outBack", outBack}, {"inOutBack", inOutBack},
        {"inBounce", inBounce}, {"outBounce", outBounce}, {"inOutBounce", inOutBounce},
    };
    for (const auto& [curveName, curve] : kCurves) {
        if (curveName == name) return curve;
    }
    return {};
}
// clang-format on

}  // namespace engine::easing
