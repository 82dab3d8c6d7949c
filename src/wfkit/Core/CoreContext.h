/// The core services, by reference. It outlives everything that is given it, so objects keep a reference to it.
#pragma once

namespace engine {
class Runtime;
}

namespace wfkit {

class ImageSheets;
class WFLogger;
class WFNotification;
class WFRequire;
class WFTimer;
class WFTransitionImproved;
struct ConfigWF;
struct Platform;
struct WFScreenDimensions;
struct WFStore;

struct CoreContext {
    engine::Runtime& runtime;
    const ConfigWF& configWF;
    const WFStore& store;
    const WFScreenDimensions& screen;
    const Platform& platform;
    WFRequire& modules;
    ImageSheets& sheets;
    /// The default centre.
    WFNotification& notifications;
    WFTimer& timer;
    WFTransitionImproved& improvedTransitions;
    WFLogger& logger;
};

}  // namespace wfkit
