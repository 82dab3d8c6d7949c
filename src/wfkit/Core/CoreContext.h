/// The core services, by reference. It outlives everything that is given it, so objects keep a reference to it.
#pragma once

namespace engine {
class Runtime;
}

namespace wfkit {

class WFNotification;
class WFTimer;

struct CoreContext {
    engine::Runtime& runtime;
    /// The default centre.
    WFNotification& notifications;
    WFTimer& timer;
};

}  // namespace wfkit
