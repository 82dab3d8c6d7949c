#include "desktop/FramePacer.h"

#include <algorithm>

namespace desktop {
namespace {

/// An extra step is taken only when it is this many steps overdue. Without the slack, jitter on a 60 Hz screen would
/// alternate double steps with waits.
constexpr double kSlack = 0.5;

}  // namespace

engine::Millis FramePacer::timeToWait(engine::Millis now) const {
    return std::max(due_ - now, engine::Millis::zero());
}

int FramePacer::takeSteps(engine::Millis now) {
    const double extraSteps = std::max(0.0, (now - due_) / engine::kStep - kSlack);
    if (extraSteps >= kMostSteps) {
        due_ = now + engine::kStep;
        return kMostSteps;
    }
    const int steps = 1 + static_cast<int>(extraSteps);
    due_ += steps * engine::kStep;
    return steps;
}

}  // namespace desktop
