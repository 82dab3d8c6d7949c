/*
 * Passes screens, hits and errors to one tracker: the printing one in a debug build, Google
 * Analytics otherwise. View, event, social and timing hits go out only while this device is in the
 * sample; purchases and errors skip that test. The sample rate comes from a settings document
 * requested at start, so hits sent before its answer go by the flag's initial value. Notifications
 * and opening links produce event hits of their own. Flurry runs beside the tracker and receives
 * only what is given to `logEvent`.
 */
#include "wfkit/Analytics/WFAnalytics.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/device/NotificationEvent.h"
#include "engine/io/Encoding.h"
#include "engine/io/Http.h"
#include "engine/motion/Timers.h"
#include "wfkit/Analytics/PrintingTracker.h"
#include "wfkit/Analytics/WFAnalyticsConfig.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Storage/ErrorHits.h"
#include "wfkit/Storage/WFDataAuth.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/WFNatives/WFGoogleAnalytics.h"

namespace wfkit {
namespace {

// In seconds of the wall clock; written on leaving and removed shortly after the next opening.
constexpr std::string_view kLastClosedAppTime = "kLastClosedAppTime";
constexpr std::string_view kScriptSampleRateKey = "WFCurrentScriptSampleRate";
constexpr double kEveryDevice = 100;
constexpr double kSecondsPerDay = 86400;

/// A percentage, given plainly or for each store.
std::optional<double> rateFor(JsonView rate, const WFStore& store) {
    // A missing rate, or an object without a number for this store, gives nothing, and the caller
    // falls back on its default.
    if (!rate.isObject()) return rate.number();
    return PerStore<JsonView>{rate["iOS"], rate["android"], rate["amazon"]}.of(store).number();
}

// Needs segments in ascending order and at least one of them. A bound belongs to the range above
// it: with 10, 20 and 30, the value 5 gives "<10", 10 gives "10~20", and 30 gives ">30", as 35
// does.
std::string segmentLabel(const std::vector<double>& segments, double value) {
    const auto above = std::ranges::upper_bound(segments, value);
    if (above == segments.begin()) return "<" + numberToString(*above);
    if (above == segments.end()) return ">" + numberToString(segments.back());
    return numberToString(*(above - 1)) + "~" + numberToString(*above);
}

std::string openedVia(const std::optional<std::string>& source) {
    return "Opened app via : " + source.value_or("Unknown");
}

}  // namespace

// One of the two trackers is made, never both, and `tracker_` is taken from it. Members are
// initialised in the order of their declaration, so the class must declare both before `tracker_`.
WFAnalytics::WFAnalytics(const CoreContext& context, WFSettings& settings, const WFDataAuth& dataAuth,
                         ErrorHits& errors, const WFAnalyticsConfig& config)
    : context_(context),
      settings_(settings),
      dataAuth_(dataAuth),
      debugTracker_(context.configWF.debug ? newPrintingTracker(context.runtime.log()) : nullptr),
      bridge_(debugTracker_ ? nullptr : std::make_unique<WFGoogleAnalytics>(context.runtime)),
      tracker_(debugTracker_ ? *debugTracker_ : bridge_->tracker()) {
    // Comes before the error sources are connected, so that a property id reaches the tracker
    // ahead of any error hit.
    startTracker(config);
    context.runtime.events().on(engine::kUnhandledError, *this, [this](const engine::UnhandledError& error) {
        sendErrorHit(error.errorMessage);
        return !context_.configWF.debug;
    });
    errors.forwardTo(std::bind_front(&WFAnalytics::sendErrorHit, this)).tieTo(*this);
    startFlurry(config);
}

// Defined here because deleting the bridge through its `unique_ptr` needs the complete type.
WFAnalytics::~WFAnalytics() = default;

void WFAnalytics::setScreenName(const std::string& name) {
    // The name is set even outside the sample; only the view hit depends on it.
    tracker_.setScreenName(name);
    sendViewHit();
}

void WFAnalytics::pushScreenName(const std::string& name) {
    screenNames_.push_back(name);
    setScreenName(name);
}

// Removes the topmost entry of that name. With Menu, Shop, Menu stacked, popping "Menu" takes the
// last one and shows Shop again, while popping "Shop" changes only the stack and sends nothing.
void WFAnalytics::popScreenName(const std::string& name) {
    const auto found = std::find(screenNames_.rbegin(), screenNames_.rend(), name);
    if (found == screenNames_.rend()) {
        context_.runtime.log().print(
            fmt::format("WARNING : WFAnalytics : popScreenName - could not find stacked screenName {}.", name));
        return;
    }
    // Worked out before `erase`, which invalidates the iterators.
    const bool wasOnTop = found == screenNames_.rbegin();
    // The base of a reverse iterator lies one past its element, so it is advanced once to erase
    // the element itself.
    screenNames_.erase(std::next(found).base());
    if (wasOnTop && !screenNames_.empty()) setScreenName(screenNames_.back());
}

void WFAnalytics::setGameLevel(int level) {
    setScreenName(fmt::format("GameLevel-Level{}", level));
}

void WFAnalytics::setGameLevel(int pack, int level) {
    setScreenName(fmt::format("GameLevel-Pack{}-Level{}", pack, level));
}

void WFAnalytics::sendViewHit() {
    if (collecting_) tracker_.sendViewHit();
}

void WFAnalytics::sendEventHit(const std::string& category, const std::string& action,
                               const std::optional<std::string>& label, std::optional<double> value) {
    if (collecting_) tracker_.sendEventHit(category, action, label, value);
}

void WFAnalytics::sendMultipleHits(const std::vector<EventHit>& hits) {
    for (const EventHit& hit : hits) sendEventHit(hit.category, hit.action, hit.label, hit.value);
}

// Without segments the hit has no label but still carries the value.
void WFAnalytics::sendSegmentedValueHit(const std::string& category, const std::string& action,
                                        const std::vector<double>& segments, double value) {
    sendEventHit(category, action, segments.empty() ? std::nullopt : std::optional(segmentLabel(segments, value)),
                 value);
}

std::vector<double> WFAnalytics::buildSegments(double step, double maxValue) {
    std::vector<double> segments;
    // A step of 10 up to 35 gives 10, 20 and 30, ascending as the labels need them. The test of
    // the step prevents an endless loop for 0 or less, and multiplying avoids the rounding errors
    // that repeated adding would pile up.
    for (int multiple = 1; step > 0 && multiple * step <= maxValue; ++multiple) segments.push_back(multiple * step);
    return segments;
}

void WFAnalytics::sendSocialHit(const std::string& network, const std::string& action, const std::string& target) {
    if (collecting_) tracker_.sendSocialHit(network, action, target);
    // Sent as an event too, with the network as its action and the social action as its label; the
    // target is left out.
    sendEventHit("WF-Social", network, action);
}

void WFAnalytics::sendTimingHit(const std::string& category, double value, const std::string& name,
                                const std::string& label) {
    if (collecting_) tracker_.sendTimingHit(category, value, name, label);
}

void WFAnalytics::sendPurchaseHit(const std::string& productId, double price, const std::string& currencyCode) {
    tracker_.sendPurchaseHit(productId, price, currencyCode);
}

void WFAnalytics::sendErrorHit(const std::string& description) {
    tracker_.sendErrorHit(description);
}

void WFAnalytics::logEvent(const std::string& name, const engine::EventParameters& parameters) {
    if (flurry_) flurry_->logEvent(name, parameters);
}

// Without property ids neither the listeners nor the settings document are set up, so closing
// times are not saved and the sample flag keeps its initial value. An empty id for this store
// skips only the creation of the tracker.
void WFAnalytics::startTracker(const WFAnalyticsConfig& config) {
    engine::Runtime& runtime = context_.runtime;
    if (!config.propertyId) {
        runtime.log().print("WFAnalytics:: WARNING :: Analytics configuration not found");
        return;
    }
    if (const std::string& id = config.propertyId->of(context_.store); !id.empty()) tracker_.newTracker(id);
    runtime.events().on(engine::kNotification, *this, std::bind_front(&WFAnalytics::onNotification, this));
    runtime.events().on(engine::kSystem, *this, std::bind_front(&WFAnalytics::onSystemEvent, this));
    if (!config.url.empty()) {
        runtime.http().request(*this, {.url = config.url}, std::bind_front(&WFAnalytics::applySettingsDocument, this));
    }
}

// Wherever this returns early, `flurry_` stays unset and `logEvent` does nothing.
void WFAnalytics::startFlurry(const WFAnalyticsConfig& config) {
    if (!context_.platform.ios && !context_.platform.android) return;
    if (!config.flurry) {
        context_.runtime.log().print("WFAnalytics :: Warning :: No flurry configuration found, loading empty module");
        return;
    }
    flurry_ = context_.runtime.device().plugins().find<engine::Flurry>();
    if (const std::string& key = config.flurry->of(context_.store); flurry_ && !key.empty()) flurry_->init(key);
}

// A failed download or a document that is not an object leaves the rates as they were.
void WFAnalytics::applySettingsDocument(const engine::HttpResponse& response) {
    if (!response.ok() || response.body.empty()) {
        context_.runtime.log().print("WFAnalytics :: Error ::  Download of analytics information failed");
        return;
    }
    const engine::Json decoded = decodeJson(response.body);
    const JsonView document = decoded;
    if (!document.isObject()) return;

    // The common rate stands in for the native one only. A document with just a "sampleRate" of 20
    // gives the tracker 20 and the script rate 100.
    const double commonRate = document["sampleRate"].number(kEveryDevice);
    tracker_.setSampleRate(rateFor(document["nativeSampleRate"], context_.store).value_or(commonRate));
    setScriptSampleRate(rateFor(document["scriptSampleRate"], context_.store).value_or(kEveryDevice));
}

// The draw is saved with its rate, so a device stays in or out of the sample across launches until
// the rate changes. At a rate of 25, a draw of 0.2 is in and 0.6 is out.
void WFAnalytics::setScriptSampleRate(double rate) {
    const JsonView draw = settings_.read(kScriptSampleRateKey);
    std::optional<bool> inSample = draw["collecting"].boolean();
    if (!inSample || draw["rate"].number() != rate) {
        inSample = context_.runtime.random().real() <= rate / 100;
        settings_.write(kScriptSampleRateKey, engine::Json{{"rate", jsonNumber(rate)}, {"collecting", *inSample}});
    }
    // Debug collects regardless, but the saved draw keeps its own result.
    collecting_ = *inSample || context_.configWF.debug;
}

void WFAnalytics::onNotification(const engine::NotificationEvent& event) {
    std::optional<std::string> name;
    if (const auto pretty = event.custom.find("pretty"); pretty != event.custom.end()) name = pretty->second;

    const std::optional<double> closed = settings_.read(kLastClosedAppTime).number();
    // Without a closing time this is -1, and a clock set back can also make it negative; the label
    // is then omitted. A closing 200000 seconds ago is 2.3 days and gives "Days Away: 02".
    const double days = closed ? (context_.runtime.wallClock() - *closed) / kSecondsPerDay : -1;
    std::optional<std::string> label;
    if (days >= 0) label = fmt::format("Days Away: {:02.0f}", std::floor(days));
    sendEventHit("WF-Notifications", openedVia(name), label);
}

void WFAnalytics::onSystemEvent(const engine::SystemEvent& event) {
    if (event.type == engine::SystemEvent::Type::kApplicationOpen) {
        // The notification that opened the application may still be on its way, and needs the time.
        context_.runtime.timers().start(*this, 100ms, [this] { settings_.remove(kLastClosedAppTime); });
        reportOpeningLink(event.url);
    } else if (event.isLeaving() && !settings_.read(kLastClosedAppTime).number()) {
        settings_.write(kLastClosedAppTime, std::floor(context_.runtime.wallClock()));
    }
}

// The data is escaped JSON after the first semicolon of the path. A link that cannot be parsed or
// has no semicolon sends nothing.
void WFAnalytics::reportOpeningLink(const std::string& url) {
    const std::optional<engine::Url> link = engine::Url::parse(url);
    const std::size_t separator = link ? link->path.find(';') : std::string::npos;
    if (separator == std::string::npos) return;

    const engine::Json envelope = decodeJson(engine::urlUnescape(link->path.substr(separator + 1)));
    const auto [authentic, data] = dataAuth_.authenticateData(envelope);
    // Data that fails authentication still produces a hit, but its name is not used and "Unknown"
    // takes its place.
    sendEventHit("WF-Cross Promotion", openedVia(authentic ? data["appName"].text() : std::nullopt));
}

}  // namespace wfkit
