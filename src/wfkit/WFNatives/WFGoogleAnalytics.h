/// The bridge to the analytics plugin. Without the plugin every operation does nothing.
#pragma once

#include "engine/device/AnalyticsServices.h"
#include "wfkit/WFNatives/NativePlugin.h"

namespace wfkit {

class WFGoogleAnalytics {
public:
    explicit WFGoogleAnalytics(engine::Runtime& runtime)
        : plugin_(findNativePlugin<engine::AnalyticsTracker>(runtime)) {}

    engine::AnalyticsTracker& tracker() { return plugin_ ? *plugin_ : silent_; }

private:
    engine::AnalyticsTracker* plugin_;
    engine::AnalyticsTracker silent_;
};

}  // namespace wfkit
