/// Easing curves: from the fraction of the time gone, 0 to 1, to the fraction of the way gone.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using Easing = std::function<double(double)>;

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double inQuint(double t);
double outQuint(double t);
double inOutQuint(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);

/// The curve of that name ("outBack"); empty when there is none.
Easing named(std::string_view name);

}  // namespace easing
}  // namespace engine
