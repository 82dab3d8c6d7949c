/*
 * Keeps a credit moving with the clock by storing the start of the current period and working out,
 * when asked, how many whole periods have passed. The balance itself lives in the credits, and the
 * settings record holds just the start time. `init` must have run before `check` or any other
 * method that reads that time.
 */
#include "wfkit/Economy/WFTrialsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

constexpr const char* kLastUpdateTime = "lastUpdateTime";

}  // namespace

WFTrialsManager::WFTrialsManager(engine::Runtime& runtime, WFSettings& settings, WFCredits& credits,
                                 TrialsParams params)
    : runtime_(runtime), settings_(settings), credits_(credits), params_(std::move(params)) {
    // Sends the value through the setter, so that a period of 0 or less throws here and `check`
    // cannot divide by it.
    setUpdateTime(params_.updateTime);
}

void WFTrialsManager::init() {
    if (!settings_.read(params_.key)[kLastUpdateTime].number()) restartPeriod(Save::kNow);
}

bool WFTrialsManager::check(Save when) {
    // Taken before any restart, which overwrites the time it is measured from. With a period of
    // 10, 25 seconds give 2, and the 5 left over are lost. A clock that was set back gives a
    // negative count, which changes nothing below.
    const double periods = std::floor((now() - getLastUpdateTime()) / params_.updateTime);
    if (params_.atBound == AtBound::kRestartPeriod && isAtBound()) {
        restartPeriod(Save::kLater);
        return false;
    }
    if (periods < 1) return false;
    restartPeriod(Save::kLater);
    update(periods, when);
    return true;
}

void WFTrialsManager::update(double times, Save when) {
    if (params_.atBound == AtBound::kKeepCounting && isAtBound()) return;
    const double balance = getCurrentTrials();
    // Clamps the change, not the balance. With a maximum of 50 and 5 for each update, a balance of
    // 48 gets 2, and one of 60 gets -10.
    const double amount =
        std::max(params_.minTrials - balance, std::min(params_.maxTrials - balance, params_.trialsForUpdate * times));
    if (amount != 0) credits_.addCredits(params_.trialsCredit, amount, when);
}

double WFTrialsManager::getCurrentTrials() const {
    return credits_.getCredits(params_.trialsCredit);
}

double WFTrialsManager::addCurrentTrials(double amount) {
    return credits_.addCredits(params_.trialsCredit, amount);
}

double WFTrialsManager::getLastUpdateTime() const {
    const std::optional<double> time = settings_.read(params_.key)[kLastUpdateTime].number();
    engine::require(time.has_value(), "ERROR : WFTrialsManager : getLastUpdateTime - init has not been called");
    return *time;
}

double WFTrialsManager::timeToTrials(double target) const {
    const double distance = target - getCurrentTrials();
    if (distance == 0) return 0;
    // Also catches a rate of 0, which would divide by zero below. With 30 to go, 2 for each update
    // and a period of 10, the answer is 150 seconds.
    if (distance * params_.trialsForUpdate <= 0) return std::numeric_limits<double>::infinity();
    return isAtBound() ? 0 : distance * params_.updateTime / params_.trialsForUpdate;
}

TimeCheck WFTrialsManager::checkForNegativeTime(bool shouldFix) {
    // Measured before the restart, so the result describes the clock as it was found, even when it
    // is then fixed.
    const double difference = now() - getLastUpdateTime();
    if (shouldFix && difference < 0) restartPeriod(Save::kLater);
    return {.isNegative = difference < 0, .absoluteDifference = std::abs(difference), .difference = difference};
}

void WFTrialsManager::setUpdateTime(double updateTime) {
    engine::require(updateTime > 0, "ERROR : WFTrialsManager : setUpdateTime - the period must be above 0");
    // The running period keeps its start: 60 seconds into a period of 100, a change to 20 makes
    // the next check count 3.
    params_.updateTime = updateTime;
}

double WFTrialsManager::now() const {
    return std::floor(runtime_.wallClock());
}

bool WFTrialsManager::isAtBound() const {
    // A rate of 0 moves towards neither bound, so it is never at one.
    return (params_.trialsForUpdate > 0 && isMaxed()) || (params_.trialsForUpdate < 0 && isMin());
}

void WFTrialsManager::restartPeriod(Save when) {
    settings_.write(params_.key, engine::Json{{kLastUpdateTime, jsonNumber(now())}}, when);
}

}  // namespace wfkit
