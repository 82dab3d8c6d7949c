/// The fixture for the service prompts: the library with a rating configuration, and an ear on analytics and the bus.
#pragma once

#include <gmock/gmock.h>

#include "engine/display/Text.h"
#include "engine/ui/Dialogs.h"
#include "support/engine/FakeSheets.h"
#include "support/engine/RecordingTracker.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/WFInteraction/WFInteractionManager.h"
#include "wfkit/WFInteraction/WFRating.h"

namespace support {

// The constructor fills in `config` and the tracker is installed as a member, both before the
// first `context()` boots the library. Tests that need another configuration or version have to
// set it before that, or restart.
class PromptTest : public LibraryTest {
protected:
    using Lines = std::vector<std::string>;

    PromptTest() {
        config.analytics.propertyId = {"id", "id", "id"};
        config.rating = {.customEvents = {{"EndDay", {6, 12}}},
                         .rateAlert = {.message = "Please rate us",
                                       .rateButton = "Rate",
                                       .rateLaterButton = "Not now",
                                       .rateCancelButton = "Never"}};
    }

    // The plugin goes to the device, which outlives a restart of the library, so the reference
    // stays good across one.
    template <class Plugin>
    Plugin& install() {
        return device.plugins().install(std::make_shared<Plugin>());
    }
    /// From the next boot on.
    void setVersionCode(const std::string& code) {
        // The code "7" gives {"version": "1.0", "versionCode": "7"}.
        device.addResource("WFBuildSettings.json", R"({"version": "1.0", "versionCode": ")" + code + "\"}");
    }

    wfkit::WFRating& rating() { return context().rating; }
    wfkit::WFInteractionCenter& bus() { return context().interactions.notificationCenter; }

    /// Has `posted` list the bus's events until the next restart.
    void listenToBus() {
        using namespace wfkit;
        for (const InteractionEvent event : {kDisplayedFeedbackContent, kDisplayedRateDialogue, kDisplayedMailDialogue,
                                             kAcceptedFeedback, kCancelFeedback, kRefusedFeedback, kAcceptedRating,
                                             kDelayedRating, kRefusedRating, kAcceptedMail, kRefusedMail}) {
            // Calling `bus()` boots the library if it is not running yet.
            listeners_.push_back(bus().registerListener(event, [this, event] { posted_.emplace_back(event.name); }));
        }
        // Drops what was tracked up to here, the boot included, so that `hits` starts from this
        // point.
        tracker_.take();
    }
    /// Both since the last time. A hit is "action|label|value".
    Lines posted() { return std::exchange(posted_, {}); }
    // "event|WF-General|Rate|Later|1" becomes "Rate|Later|1". Calls with another prefix are
    // discarded, not kept for later.
    Lines hits() {
        constexpr std::string_view kPrefix = "event|WF-General|";
        Lines found;
        for (const std::string& call : tracker_.take()) {
            if (call.starts_with(kPrefix)) found.push_back(call.substr(kPrefix.size()));
        }
        return found;
    }

    const engine::Alert* alert() { return runtime().dialogs().currentAlert(); }
    engine::Vec2 placeOf(std::string_view label) {
        for (const engine::Text* text : findAll<engine::Text>()) {
            // The label must match the whole text, and a hidden text does not count. The first
            // match wins.
            if (text->isShown() && text->text() == label) return text->contentBounds().center();
        }
        throw engine::Error("no text " + std::string(label));
    }

private:
    // Runs before the constructor's body; the device belongs to a base class and already exists.
    RecordingTracker& tracker_ = install<RecordingTracker>();
    Lines posted_;
    engine::Subscriptions listeners_;
};

}  // namespace support
