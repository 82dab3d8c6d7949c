/// Watches objects without keeping them alive, and keeps printing those that still exist: what is listed after its
/// scene has gone has leaked.
#pragma once

#include <functional>
#include <variant>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFTimer.h"
#include "wfkit/Core/WeakDictionary.h"

namespace wfkit {

struct LeakReportConfig {
    engine::Millis delay = 500ms;
    /// By default the object's type and address go to the log.
    std::function<void(const engine::Trackable&)> print;
};

class WFLeakDetector : public TimerControls {
public:
    explicit WFLeakDetector(const CoreContext& context);

    /// Ignored while it is started.
    void start(LeakReportConfig config = {});
    void stop();

    void track(const engine::Trackable& object) { tracker_[object]; }
    void untrack(const engine::Trackable& object) { tracker_.erase(object); }
    void untrackAll() { tracker_.clear(); }

private:
    void report(const LeakReportConfig& config) const;

    engine::Runtime& runtime_;
    WeakDictionary<const engine::Trackable, std::monostate> tracker_;
};

}  // namespace wfkit
