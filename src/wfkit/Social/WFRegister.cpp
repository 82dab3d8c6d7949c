/*
 * Tells the social network of the installation, either straight from a constructor through the kit
 * or, on request, through a plugin that was looked up beforehand.
 */
#include "wfkit/Social/WFRegister.h"

#include "engine/device/SocialKit.h"
#include "wfkit/Social/WFFBConfig.h"
#include "wfkit/WFNatives/NativePlugin.h"

namespace wfkit {

WFRegister::WFRegister(engine::Runtime& runtime, const WFFBConfig& config) {
    auto* kit = runtime.device().plugins().find<engine::SocialKit>();
    if (kit && !config.appId.empty()) kit->publishInstall(config.appId);
}

WFFBInstall::WFFBInstall(engine::Runtime& runtime, const WFFBConfig& config)
    : plugin_(findNativePlugin<engine::InstallReporter>(runtime)), appId_(config.appId) {}

// An empty app id is passed on here, whereas WFRegister stops at one.
void WFFBInstall::registerInstall() const {
    if (plugin_) plugin_->registerInstall(appId_);
}

}  // namespace wfkit
