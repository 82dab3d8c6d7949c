/// The first version of the analytics, "WFAnalytics-v1". It reports to Flurry alone, where a hit is one event named
/// "category-action-label-value", and from its loading on it reports every unhandled error too. A debug build prints
/// instead of sending, and only phones have the service.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/device/AnalyticsServices.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

struct WFAnalyticsConfig;

class WFAnalyticsV1 {
public:
    /// Of the configuration it reads the Flurry keys.
    WFAnalyticsV1(const CoreContext& context, const WFAnalyticsConfig& config);

    /// Throws for an empty category or action, and never for a failure of the service.
    void sendEventHit(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label = {}, std::optional<double> value = {});
    void sendSocialHit(const std::string& network, const std::string& action,
                       const std::optional<std::string>& target = {}) {
        sendEventHit(network, action, target);
    }

private:
    void logEvent(const std::string& name, const engine::EventParameters& parameters = {});
    /// False when the service failed.
    bool send(const std::string& name, const engine::EventParameters& parameters);

    const CoreContext& context_;
    engine::Flurry* flurry_ = nullptr;
    engine::Subscription errors_;
};

}  // namespace wfkit
