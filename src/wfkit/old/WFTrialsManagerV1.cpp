/*
 * Runs a single counter under a fixed key and settles the order in which its time and its credit
 * are stored. `init` has to come before the calls that go through `counter()`.
 */
#include "wfkit/old/WFTrialsManagerV1.h"

#include <limits>

#include "engine/core/Error.h"
#include "wfkit/Context.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {

void WFTrialsManagerV1::init(const TrialsParamsV1& params) {
    // A repeated `init` replaces the counter and keeps the key. The minimum of minus infinity
    // means that no spending can reach a lower bound.
    counter_.emplace(context_.runtime, context_.settings, context_.credits,
                     TrialsParams{.key = "kTrialsManagerKey",
                                  .trialsCredit = params.trialsCredit,
                                  .trialsForUpdate = params.trialsForUpdate,
                                  .maxTrials = params.maxTrials,
                                  .minTrials = -std::numeric_limits<double>::infinity(),
                                  .updateTime = params.updateTime,
                                  .atBound = AtBound::kKeepCounting});
    params_ = params;
    counter_->init();
}

void WFTrialsManagerV1::check() {
    // `kLater` leaves the saving to the lines below, which are skipped when `check` gives false.
    if (!counter().check(Save::kLater)) return;
    // The time first, so that a crash in between cannot pay the same periods twice.
    context_.settings.save();
    context_.credits.saveCredits();
}

WFTrialsManager& WFTrialsManagerV1::counter() {
    engine::require(counter_.has_value(), "ERROR : WFTrialsManager - init has not been called");
    return *counter_;
}

}  // namespace wfkit
