/// The outside services that are told how the game is used. The desktop has neither.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/device/Plugins.h"

namespace engine {

/// An operation that a tracker does not override does nothing.
class AnalyticsTracker : public Plugin {
public:
    static constexpr std::string_view kName = "WFNGoogleAnalytics";

    virtual void newTracker(const std::string& /*propertyId*/) {}
    virtual void setScreenName(const std::string& /*name*/) {}

    virtual void sendViewHit() {}
    virtual void sendEventHit(const std::string& /*category*/, const std::string& /*action*/,
                              const std::optional<std::string>& /*label*/, std::optional<double> /*value*/) {}
    virtual void sendSocialHit(const std::string& /*network*/, const std::string& /*action*/,
                               const std::string& /*target*/) {}
    virtual void sendTimingHit(const std::string& /*category*/, double /*value*/, const std::string& /*name*/,
                               const std::string& /*label*/) {}
    virtual void sendPurchaseHit(const std::string& /*productId*/, double /*price*/,
                                 const std::string& /*currencyCode*/) {}
    virtual void sendErrorHit(const std::string& /*description*/) {}

    virtual void dispatchLocalHits() {}
    virtual bool isDryRunEnabled() { return false; }
    virtual void setDryRun(bool /*enabled*/) {}
    virtual void setLocalDispatchPeriod(double /*seconds*/) {}
    virtual void setAppOptOut(bool /*optOut*/) {}
    virtual void setSampleRate(double /*percent*/) {}
    virtual void setSessionTimeout(double /*timeout*/) {}
};

using EventParameters = std::map<std::string, std::string>;

/// Takes free-form events.
class Flurry : public Plugin {
public:
    static constexpr std::string_view kName = "analytics";

    virtual void init(const std::string& apiKey) = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace engine
