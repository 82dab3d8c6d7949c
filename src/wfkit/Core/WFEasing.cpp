/*
 * Makes new easings out of others by changing the time that goes in or the value that comes out.
 * Each result holds copies of what it was made from, so it can outlive its arguments. Time is a
 * fraction from 0 to 1, and nothing here clamps it.
 */
#include "wfkit/Core/WFEasing.h"

#include <cmath>

#include "wfkit/Core/WFMath.h"

namespace wfkit::WFEasing {

using engine::Easing;

// A duration of zero or less counts as finished and gives the value at fraction 1.
double valueAt(const Easing& easing, double time, double maxTime, double fromX, double deltaX) {
    return fromX + deltaX * easing(maxTime > 0 ? time / maxTime : 1);
}

double continuousLoop(double t) {
    return 1 - std::abs(2 * t - 1);
}

double constantFrom(double) {
    return 0;
}

Easing constant(double value) {
    return [value](double) { return value; };
}

// The points {0, 1, 0} give the coefficients -2, 2 and 0, so the value at 0.5 is 0.5. An empty
// list gives 0 throughout.
Easing bezier1D(const std::vector<double>& controlPoints) {
    // The polynomial's coefficients, the highest power first.
    const int degree = static_cast<int>(controlPoints.size()) - 1;
    std::vector<double> coefficients;
    for (int j = degree; j >= 0; --j) {
        double sum = 0;
        for (int i = 0; i <= j; ++i) {
            sum += ((i + j) % 2 == 0 ? 1 : -1) * controlPoints[i] / (factorial(i) * factorial(j - i));
        }
        coefficients.push_back(factorial(degree) / factorial(degree - j) * sum);
    }
    return [coefficients](double t) {
        double value = 0;
        for (const double coefficient : coefficients) value = value * t + coefficient;
        return value;
    };
}

Easing loopEasing(Easing easing) {
    return [easing](double t) { return easing(continuousLoop(t)); };
}

Easing phaseEasing(Easing easing, engine::Millis phase, engine::Millis maxTime) {
    return phaseFracEasing(std::move(easing), maxTime > 0ms ? phase / maxTime : 0);
}

Easing phaseFracEasing(Easing easing, double phaseFrac) {
    // Subtracting the floor wraps the time into one round, for negative phases too: 0.25 with a
    // phase of -0.5 becomes 0.75.
    return [easing, phaseFrac](double t) { return easing(t + phaseFrac - std::floor(t + phaseFrac)); };
}

Easing reverseEasing(Easing easing) {
    return [easing](double t) { return easing(1 - t); };
}

Easing mirrorEasing(Easing easing) {
    return [easing](double t) { return 1 - easing(t); };
}

Easing chopEasing(Easing easing, double startFrac, double endFrac) {
    const double first = easing(startFrac);
    const double change = easing(endFrac) - first;
    // Equal values at both ends leave no change to divide by.
    if (change == 0) return constant(first);
    return [=](double t) { return (easing(std::lerp(startFrac, endFrac, t)) - first) / change; };
}

std::function<double(double)> chopEasing1D(Easing easing, double startFrac, double endFrac, double maxTime,
                                           double fromX, double deltaX) {
    return [=, chopped = chopEasing(std::move(easing), startFrac, endFrac)](double time) {
        return valueAt(chopped, time, maxTime, fromX, deltaX);
    };
}

Easing zigZagEasings(Easing out, Easing back) {
    // The second half runs `back` from its end to its start: 0.75 reads it at 0.5.
    return [out, back](double t) { return t <= 0.5 ? out(2 * t) : back(2 - 2 * t); };
}

Easing concatEasingsFrac(Easing first, Easing second, double fraction) {
    if (fraction <= 0) return second;
    return [=](double t) {
        // With a fraction above 1 the first easing is cut short: at 2 it gets only halfway. The
        // test also keeps 1 - fraction from being a zero divisor.
        return t <= fraction || fraction >= 1 ? first(t / fraction) : second((t - fraction) / (1 - fraction));
    };
}

}  // namespace wfkit::WFEasing
