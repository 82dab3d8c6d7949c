/// The one place through which usage and faults are reported, fire and forget. View, event, social and timing hits are
/// sampled: a rate fetched at start decides, once for each device and rate, whether this device sends them at all.
/// Purchases, errors and `logEvent` always go out.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/device/AnalyticsServices.h"
#include "wfkit/Core/CoreContext.h"

namespace engine {
struct HttpResponse;
struct NotificationEvent;
struct SystemEvent;
}  // namespace engine

namespace wfkit {

class ErrorHits;
class WFDataAuth;
class WFGoogleAnalytics;
class WFSettings;
struct WFAnalyticsConfig;

struct EventHit {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<double> value;
};

class WFAnalytics : public engine::Trackable {
public:
    WFAnalytics(const CoreContext& context, WFSettings& settings, const WFDataAuth& dataAuth, ErrorHits& errors,
                const WFAnalyticsConfig& config);
    ~WFAnalytics() override;

    /// Also sends a view hit.
    void setScreenName(const std::string& name);
    void pushScreenName(const std::string& name);
    /// Removes the topmost of that name. When it was on top, the one below becomes the screen again.
    void popScreenName(const std::string& name);
    void setGameLevel(int level);
    void setGameLevel(int pack, int level);

    void sendViewHit();
    void sendEventHit(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label = {}, std::optional<double> value = {});
    void sendMultipleHits(const std::vector<EventHit>& hits);
    /// Labelled with the place of `value` among ascending `segments`: "<10", "10~20" or ">500".
    void sendSegmentedValueHit(const std::string& category, const std::string& action,
                               const std::vector<double>& segments, double value);
    /// The multiples of `step` up to `maxValue`.
    static std::vector<double> buildSegments(double step, double maxValue);
    void sendSocialHit(const std::string& network, const std::string& action, const std::string& target);
    void sendTimingHit(const std::string& category, double value, const std::string& name, const std::string& label);
    void sendPurchaseHit(const std::string& productId, double price, const std::string& currencyCode);
    void sendErrorHit(const std::string& description);
    void logEvent(const std::string& name, const engine::EventParameters& parameters = {});

    void dispatchLocalHits() { tracker_.dispatchLocalHits(); }
    bool isDryRunEnabled() { return tracker_.isDryRunEnabled(); }
    void setDryRun(bool enabled) { tracker_.setDryRun(enabled); }
    void setLocalDispatchPeriod(double seconds) { tracker_.setLocalDispatchPeriod(seconds); }
    void setAppOptOut(bool optOut) { tracker_.setAppOptOut(optOut); }
    void setSampleRate(double percent) { tracker_.setSampleRate(percent); }
    void setSessionTimeout(double timeout) { tracker_.setSessionTimeout(timeout); }

private:
    void startTracker(const WFAnalyticsConfig& config);
    void startFlurry(const WFAnalyticsConfig& config);
    void applySettingsDocument(const engine::HttpResponse& response);
    void setScriptSampleRate(double rate);
    void onNotification(const engine::NotificationEvent& event);
    void onSystemEvent(const engine::SystemEvent& event);
    void reportOpeningLink(const std::string& url);

    const CoreContext& context_;
    WFSettings& settings_;
    const WFDataAuth& dataAuth_;
    /// One of these two exists, and provides `tracker_`.
    std::unique_ptr<engine::AnalyticsTracker> debugTracker_;
    std::unique_ptr<WFGoogleAnalytics> bridge_;
    engine::AnalyticsTracker& tracker_;
    engine::Flurry* flurry_ = nullptr;
    bool collecting_ = true;
    std::vector<std::string> screenNames_;
};

}  // namespace wfkit
