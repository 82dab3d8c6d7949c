/*
 * Turns each tracker call into one log line: a fixed text followed by the arguments, each after a
 * tab. The overrides hand their arguments to a single variadic `print`, and the overloads of
 * `plain` make text of them. Nothing is kept between calls.
 */
#include "wfkit/Analytics/PrintingTracker.h"

#include <fmt/format.h>

namespace wfkit {
namespace {

template <class Value>
std::string plain(const Value& value) {
    return fmt::to_string(value);
}

// Being more specialised, this overload is chosen for optional values. An event hit without label
// and value therefore ends in two columns reading "nil".
template <class Value>
std::string plain(const std::optional<Value>& value) {
    return value ? plain(*value) : "nil";
}

class PrintingTracker final : public engine::AnalyticsTracker {
public:
    explicit PrintingTracker(engine::Log& log) : log_(log) {}

    void newTracker(const std::string& propertyId) override { print("Creating new tracker with id: ", propertyId); }
    void setScreenName(const std::string& name) override { print("Setting screen name: ", name); }

    void sendViewHit() override { print("Sending view hit"); }
    void sendEventHit(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                      std::optional<double> value) override {
        print("Sending event hit ", category, action, label, value);
    }
    void sendSocialHit(const std::string& network, const std::string& action, const std::string& target) override {
        print("Sending social hit ", network, action, target);
    }
    void sendTimingHit(const std::string& category, double value, const std::string& name,
                       const std::string& label) override {
        print("Sending timing hit ", category, value, name, label);
    }
    void sendPurchaseHit(const std::string& productId, double price, const std::string& currencyCode) override {
        print("Sending purchase hit", productId, price, currencyCode);
    }
    void sendErrorHit(const std::string& description) override { print("Sending error hit ", description); }

    void dispatchLocalHits() override { print("Dispatching local hits"); }
    // The answer is yes whatever `setDryRun` was given, since that call is only printed.
    bool isDryRunEnabled() override {
        print("Is dry run enabled ? yes");
        return true;
    }
    void setDryRun(bool enabled) override { print("Setting dry run to ", enabled); }
    void setLocalDispatchPeriod(double seconds) override { print("Setting dispatch period", seconds); }
    void setAppOptOut(bool optOut) override { print("Setting opt out to ", optOut); }
    void setSampleRate(double percent) override { print("Setting sample rate to ", percent); }

private:
    template <class... Arguments>
    void print(std::string_view text, const Arguments&... arguments) {
        // The fold starts from the prefixed text and appends a tab and a value per argument, so a
        // call without arguments prints just the text. A purchase of "coins" at 1.5 in "EUR" adds
        // three columns: coins, 1.5 and EUR.
        log_.print((fmt::format("WFAnalytics :: debug :: {}", text) + ... + ('\t' + plain(arguments))));
    }

    engine::Log& log_;
};

}  // namespace

// The tracker holds a reference to the log, which must outlive it.
std::unique_ptr<engine::AnalyticsTracker> newPrintingTracker(engine::Log& log) {
    return std::make_unique<PrintingTracker>(log);
}

}  // namespace wfkit
