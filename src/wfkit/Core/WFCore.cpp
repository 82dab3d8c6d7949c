/*
 * Builds the core services as one block, offers them through a single context and takes them down
 * in a fixed order. Construction makes the services, seeds the random source and then defines the
 * modules, which receive the finished context. Destruction first empties the stage and unloads the
 * modules, and then frees the services.
 */
#include "wfkit/Core/WFCore.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "wfkit/Core/ImageSheets.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFLogger.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Core/WFSkeleton.h"
#include "wfkit/Core/WFTimer.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit {

// Members are initialised in the order of declaration, and several take earlier ones: `modules`
// reads `config`, and `sheets` reads `screen`. `context` comes last because it gathers the others.
struct WFCore::Services {
    Services(engine::Runtime& host, CoreConfig settings) : runtime(host), config(std::move(settings)) {}

    engine::Runtime& runtime;
    const CoreConfig config;
    WFRequire modules{runtime.log(), config.redirects};
    const WFScreenDimensions screen = WFScreenDimensions::of(runtime.screen(), runtime.device().info());
    const Platform platform = Platform::of(runtime.device().info());
    ImageSheets sheets{runtime, screen, config.backgroundSize};
    WFTimer timer{runtime};
    WFTransitionImproved improvedTransitions{runtime};
    WFLogger logger{runtime, config.configWF};
    WFNotification notifications;

    const CoreContext context{.runtime = runtime,
                              .configWF = config.configWF,
                              .store = config.store,
                              .screen = screen,
                              .platform = platform,
                              .modules = modules,
                              .sheets = sheets,
                              .notifications = notifications,
                              .timer = timer,
                              .improvedTransitions = improvedTransitions,
                              .logger = logger};
};

WFCore::WFCore(engine::Runtime& runtime, CoreConfig config)
    : services_(std::make_unique<Services>(runtime, std::move(config))) {
    setRandomSeed(runtime);
    WFSkeleton::defineModules(context());
}

WFCore::~WFCore() {
    // `services_` is destroyed after this body, so stage objects and modules go while the services
    // still exist. When an owner has already made this call, it runs a second time here.
    releaseDependents();
}

const CoreContext& WFCore::context() const {
    return services_->context;
}

void WFCore::releaseDependents() {
    services_->runtime.clearStage();
    services_->modules.unloadAll();
}

}  // namespace wfkit
