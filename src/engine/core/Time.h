/// Durations. Game time advances in fixed steps; the wall clock is a plain number of epoch seconds.
#pragma once

#include <chrono>

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

inline constexpr int kStepsPerSecond = 60;
inline constexpr Millis kStep{1000.0 / kStepsPerSecond};

/// Whether `moment` has come. A step is no whole number of milliseconds, so sums of them are forgiven their rounding.
constexpr bool hasReached(Millis now, Millis moment) {
    return now >= moment - Millis(1e-4);
}

}  // namespace engine

// Durations are written 400ms and 2s in every layer.
using namespace std::chrono_literals;  // NOLINT(google-global-names-in-headers)
