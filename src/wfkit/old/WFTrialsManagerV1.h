/// The first version of the regenerating credit, "WFTrialsManager-v1": one counter for the whole program. Unlike the
/// current one it has no minimum, its periods go on passing while the credit is full, and it saves the time of an
/// update at once.
#pragma once

#include <optional>
#include <string>

#include "wfkit/Economy/WFTrialsManager.h"

namespace wfkit {

struct Context;

struct TrialsParamsV1 {
    std::string trialsCredit = "kCreditTrial";
    double trialsForUpdate = 1;
    double maxTrials = 50;
    /// The length of a period in seconds, above 0.
    double updateTime = 10;
};

class WFTrialsManagerV1 {
public:
    explicit WFTrialsManagerV1(const Context& context) : context_(context) {}

    /// Starts the first period, unless there has been one. Everything else throws before this.
    void init(const TrialsParamsV1& params = {});
    const TrialsParamsV1& params() const { return params_; }

    /// Applies the whole periods that have passed and drops the rest.
    void check();
    void update(double multipleUpdates = 1) { counter().update(multipleUpdates); }
    /// Negative when a period is overdue.
    double timeToUpdate() { return counter().timeToUpdate(); }
    bool isMaxed() { return counter().isMaxed(); }
    /// Not counting the running period.
    double timeToFullTrials() { return isMaxed() ? 0 : counter().timeToFullTrials(); }

private:
    WFTrialsManager& counter();

    const Context& context_;
    TrialsParamsV1 params_;
    std::optional<WFTrialsManager> counter_;
};

}  // namespace wfkit
