/// Turns real time into fixed steps: sixty a second, whatever the screen's rate and with or without vertical sync.
#pragma once

#include "engine/core/Time.h"

namespace desktop {

class FramePacer {
public:
    /// A slow frame is made up for by at most this many steps; the rest of a stall is lost.
    static constexpr int kMostSteps = 6;

    /// Times count from any fixed moment.
    explicit FramePacer(engine::Millis now) : due_(now) {}

    /// How long to sleep before the next frame.
    engine::Millis timeToWait(engine::Millis now) const;
    /// How many steps the frame that begins now takes; at least one.
    int takeSteps(engine::Millis now);

private:
    engine::Millis due_;
};

}  // namespace desktop
