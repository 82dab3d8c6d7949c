/// New easings out of existing ones. Like the engine's, each maps the fraction of the time gone to the fraction of the
/// way gone.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/motion/Easing.h"

namespace wfkit::WFEasing {

/// The value that a tween from `fromX` by `deltaX` has at `time` of `maxTime`.
double valueAt(const engine::Easing& easing, double time, double maxTime, double fromX, double deltaX);

/// There and back at an even pace.
double continuousLoop(double t);
/// Stays at the start.
double constantFrom(double t);
/// Stays at a fraction of the way.
engine::Easing constant(double value);
/// The control points are fractions of the way.
engine::Easing bezier1D(const std::vector<double>& controlPoints);

/// Forward at double speed, then backward.
engine::Easing loopEasing(engine::Easing easing);
/// Shifted in time, wrapping around.
engine::Easing phaseEasing(engine::Easing easing, engine::Millis phase, engine::Millis maxTime);
engine::Easing phaseFracEasing(engine::Easing easing, double phaseFrac);
/// Backward in time.
engine::Easing reverseEasing(engine::Easing easing);
/// With start and end exchanged.
engine::Easing mirrorEasing(engine::Easing easing);
/// One stretch of the easing, drawn out to the whole time and the whole way.
engine::Easing chopEasing(engine::Easing easing, double startFrac, double endFrac);
/// The same for one fixed tween: from its time to its value.
std::function<double(double)> chopEasing1D(engine::Easing easing, double startFrac, double endFrac, double maxTime,
                                           double fromX, double deltaX);
/// Out with the first, back with the second run backward.
engine::Easing zigZagEasings(engine::Easing out, engine::Easing back);
/// The whole way with the first in `fraction` of the time, then the whole way again with the second.
engine::Easing concatEasingsFrac(engine::Easing first, engine::Easing second, double fraction = 0.5);

}  // namespace wfkit::WFEasing
