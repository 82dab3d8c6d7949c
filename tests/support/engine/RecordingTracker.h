/// An analytics tracker that remembers each call as one line: "event|WF-General|Install|1.0|-". Install it on the
/// device before the library boots.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/device/AnalyticsServices.h"

namespace support {

// Each override turns its call into one line through record(), with the arguments in parameter
// order.
class RecordingTracker final : public engine::AnalyticsTracker {
public:
    /// The calls since the last time.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

    void newTracker(const std::string& propertyId) override { record("tracker", propertyId); }
    void setScreenName(const std::string& name) override { record("screen", name); }
    void setSampleRate(double percent) override { record("rate", percent); }
    void sendViewHit() override { record("view"); }
    void sendEventHit(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                      std::optional<double> value) override {
        // A missing label or value is written as a dash, so an event line keeps five fields: a
        // value of 2.5 ends the line with "|2.5", no value with "|-".
        record("event", category, action, label.value_or("-"), value ? fmt::to_string(*value) : "-");
    }
    void sendSocialHit(const std::string& network, const std::string& action, const std::string& target) override {
        record("social", network, action, target);
    }
    void sendTimingHit(const std::string& category, double value, const std::string& name,
                       const std::string& label) override {
        record("timing", category, value, name, label);
    }
    void sendPurchaseHit(const std::string& productId, double price, const std::string& currencyCode) override {
        record("purchase", productId, price, currencyCode);
    }
    void sendErrorHit(const std::string& description) override { record("error", description); }

private:
    template <class... Arguments>
    void record(std::string kind, const Arguments&... arguments) {
        // The fold starts from the kind and appends each argument behind a bar: "social" with a, b
        // and c gives "social|a|b|c", and a view hit, which has no arguments, is just "view". Bars
        // within an argument are not escaped.
        calls_.push_back((kind + ... + fmt::format("|{}", arguments)));
    }

    // In call order. take() moves the lines out and leaves this empty, so no call is reported
    // twice.
    std::vector<std::string> calls_;
};

}  // namespace support
