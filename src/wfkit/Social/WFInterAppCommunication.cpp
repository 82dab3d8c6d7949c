/*
 * Packs the sender's identity and the caller's data into one JSON object, has it secured, and
 * opens the target's address with it. Only a plain refusal by the device leads on to the analytics
 * hit and the store. The overload that takes an id looks up its target and then follows the same
 * path.
 */
#include "wfkit/Social/WFInterAppCommunication.h"

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFUtil.h"
#include "wfkit/Social/WFURLSchemeHandler.h"

namespace wfkit {

void WFInterAppCommunication::redirectTo(const LinkTarget& target, const engine::Json& data,
                                         const SecureOptions& options) const {
    engine::Runtime& runtime = context_.runtime;
    // Without build settings both identity fields stay out of the envelope, and the link is still
    // opened.
    const WFBuildSettingsInfo build = WFBuildSettingsInfo::read(runtime).value_or(WFBuildSettingsInfo{});
    engine::Json linkData = engine::Json::object();
    if (build.bundleId) linkData["bundleId"] = *build.bundleId;
    if (build.appName) linkData["appName"] = *build.appName;
    if (!data.is_null()) linkData["data"] = data;

    const std::string url =
        WFURLSchemeHandler::buildURL(target.scheme, context_.dataAuth.secureData(linkData, options));
    // Empty stands for an error and false for a refusal, so the two must stay distinguishable
    // here.
    const std::optional<bool> opened = safeCall(runtime, [&] { return runtime.device().openURL(url); });
    // An error does not say that the application is missing.
    if (!opened || *opened) return;
    context_.analytics.sendEventHit("WF-Cross Promotion", "Will open app : " + build.appName.value_or(""));
    context_.storeRedirector.redirect(target.storeIds);
}

void WFInterAppCommunication::redirectTo(std::string_view targetId, const engine::Json& data,
                                         const SecureOptions& options) const {
    if (const auto found = targets_.find(targetId); found != targets_.end()) redirectTo(found->second, data, options);
}

}  // namespace wfkit
