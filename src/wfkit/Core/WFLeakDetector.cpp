/*
 * Runs one repeating timer that reports which tracked objects still exist. Each tick walks the
 * weak handles, skips those whose object is gone, passes the others to the configured printer or
 * else to the log, and closes with their count.
 */
#include "wfkit/Core/WFLeakDetector.h"

#include <typeinfo>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace wfkit {
namespace {

constexpr std::string_view kLeakDetector = "kLeakDetector";

}  // namespace

WFLeakDetector::WFLeakDetector(const CoreContext& context) : TimerControls(context.timer), runtime_(context.runtime) {}

void WFLeakDetector::start(LeakReportConfig config) {
    if (hasTimer(kLeakDetector)) return;
    // The tick holds its own copy of the config, since the parameter is gone when the timer fires.
    // To change the delay or printer, call stop() and then start().
    const auto tick = [this, config] { report(config); };
    startTimer(kLeakDetector, config.delay, tick, kEndless);
}

void WFLeakDetector::stop() {
    stopTimer(kLeakDetector);
}

void WFLeakDetector::report(const LeakReportConfig& config) const {
    engine::Log& log = runtime_.log();
    const std::string stamp = fmt::format("\t{}\t{:.3f}", fmt::ptr(this), runtime_.wallClock());
    log.print("= WFLeakDetector START = : " + stamp);
    int count = 0;
    for (const auto& handle : tracker_.keys()) {
        const engine::Trackable* object = handle.get();
        if (!object) continue;
        ++count;
        if (config.print) {
            config.print(*object);
        } else {
            log.print(fmt::format("{}: {}", typeid(*object).name(), fmt::ptr(object)));
        }
    }
    log.print(fmt::format("Objects alive:\t{}", count));
    log.print("= WFLeakDetector  END  = : " + stamp);
}

}  // namespace wfkit
