/*
 * Sends named events to Flurry, or prints them in a debug build. `sendEventHit` builds the name,
 * `logEvent` chooses between printing and sending, and `send` keeps the service's exceptions from
 * the caller. The constructor also subscribes to unhandled errors, which take the same way as
 * "scriptError".
 */
#include "wfkit/old/WFAnalyticsV1.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "wfkit/Analytics/WFAnalyticsConfig.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Core/PrintTable.h"
#include "wfkit/Core/WFDevices.h"

namespace wfkit {

WFAnalyticsV1::WFAnalyticsV1(const CoreContext& context, const WFAnalyticsConfig& config) : context_(context) {
    engine::Runtime& runtime = context.runtime;
    runtime.log().print("Using old analytics !!!");
    // On other platforms the pointer stays null, and `send` then does nothing.
    if (context.platform.ios || context.platform.android) flurry_ = runtime.device().plugins().find<engine::Flurry>();
    const std::string key = config.flurry ? config.flurry->of(context.store) : "";
    if (flurry_ && !key.empty()) flurry_->init(key);

    errors_ = runtime.events().on(engine::kUnhandledError, [this](const engine::UnhandledError& error) {
        logEvent("scriptError", {{"error", error.errorMessage}, {"stackTrace", error.stackTrace}});
    });
}

void WFAnalyticsV1::sendEventHit(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label, std::optional<double> value) {
    engine::require(!category.empty() && !action.empty(),
                    "ERROR : WFAnalytics : sendEventHit - a hit needs a category and an action");
    // Missing parts leave no gap: "menu" and "open" with the label "shop" give "menu-open-shop",
    // and without a label the value follows the action directly.
    std::string name = category + "-" + action;
    if (label) name += "-" + *label;
    if (value) name += "-" + numberToString(*value);
    logEvent(name);
}

void WFAnalyticsV1::logEvent(const std::string& name, const engine::EventParameters& parameters) {
    if (context_.configWF.debug) {
        context_.runtime.log().print(name);
        printTable(context_.runtime.log(), parameters.empty() ? engine::Json() : engine::Json(parameters));
    } else if (!send(name, parameters)) {
        send("analyticsError", {{"event", name}});
    }
}

// A missing service counts as success, so no "analyticsError" follows.
bool WFAnalyticsV1::send(const std::string& name, const engine::EventParameters& parameters) {
    try {
        if (flurry_) flurry_->logEvent(name, parameters);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace wfkit
