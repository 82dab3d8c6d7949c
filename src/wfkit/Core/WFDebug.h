/// Aids for developers: an overlay of frame rate and memory, and keys that switch how the stage is drawn.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "wfkit/Core/CoreContext.h"

namespace engine {
class Group;
}

namespace wfkit {

struct FpsOptions {
    bool showMemoryUsage = true;
    /// Otherwise frame times in milliseconds.
    bool showFrameTimeAsFPS = true;
    /// How many frames the worst and the average are taken over.
    int maxSavedTimes = engine::kStepsPerSecond;
    /// In frames.
    int updateInterval = 5;
    bool coloredDisplay = false;
    bool textualDisplay = true;
};

/// Key names; by default "v" and "n", and on Android the volume keys.
struct DebugToggleKeys {
    std::optional<std::string> wireframe;
    std::optional<std::string> physicsHybrid;
};

class WFDebug {
public:
    explicit WFDebug(const CoreContext& context) : context_(context) {}

    /// There is one overlay: later calls give the first and ignore their options.
    engine::Group& showFPS(const FpsOptions& options = {});
    /// In a debug build only, and only once.
    void addDebugToggles(const DebugToggleKeys& keys = {});

private:
    const CoreContext& context_;
    engine::Handle<engine::Group> overlay_;
    engine::Subscription toggles_;
};

}  // namespace wfkit
