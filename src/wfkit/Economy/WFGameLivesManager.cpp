/*
 * Sends every change of the count through `moveTo`, which clamps it, stores it and then announces
 * it, so listeners already read the new value.
 */
#include "wfkit/Economy/WFGameLivesManager.h"

#include <algorithm>

namespace wfkit {

WFGameLivesManager::WFGameLivesManager(engine::EventDispatcher& events, const LivesParams& params)
    : events_(events), params_(params), lives_(params.lives) {
    engine::require(params.minLives <= params.maxLives,
                    "ERROR : WFGameLivesManager : new - minLives is above maxLives");
    // `lives_` still holds the unclamped start value: 5 lives with a maximum of 3 are announced as
    // a decrease to 3.
    resetLives();
}

void WFGameLivesManager::moveTo(std::int64_t value) {
    // Clamped in 64 bits, so no sum overflows before it is narrowed.
    const int lives = static_cast<int>(std::clamp<std::int64_t>(value, params_.minLives, params_.maxLives));
    const int old = std::exchange(lives_, lives);
    const engine::Lifetime self(*this);
    if (lives != old) announce(LivesPhase::kLivesEventPhaseChanged, old < lives);
    // A listener of the first event may have destroyed this object, so `isAlive` must be asked
    // before `params_` is read.
    if (self.isAlive() && lives == params_.minLives) announce(LivesPhase::kLivesEventPhaseEnded, false);
}

void WFGameLivesManager::announce(LivesPhase phase, bool increased) {
    events_.dispatch(
        kLivesEvent,
        {.phase = phase, .target = this, .lives = lives_, .initialLives = initialLives(), .increased = increased});
}

}  // namespace wfkit
