/// The library on a device with a scripted social-network kit, and with what it sends to analytics on record.
#pragma once

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/ui/Dialogs.h"
#include "support/engine/RecordingTracker.h"
#include "support/engine/ScriptedSocialKit.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Context.h"
#include "wfkit/Social/FBEvent.h"

namespace support {

class SocialTest : public LibraryTest {
protected:
    using Lines = std::vector<std::string>;

    SocialTest() {
        config.fb.graphUrl = "https://graph.test";
        config.analytics.propertyId = {{"id", "id", "id"}};
    }

    /// A callback that adds "name: response" or "name: error" to `heard`.
    wfkit::FBCallback hear(std::string name) {
        return [this, name](const wfkit::FBEvent& event) {
            heard_.push_back(name + ": " + (event.isError ? "error" : wfkit::encodeJson(event.response.json())));
        };
    }
    /// Both give what has come since the last time; of the hits, only those about a social network.
    Lines heard() { return std::exchange(heard_, {}); }
    Lines hits() {
        Lines lines = tracker.take();
        std::erase_if(lines, [](const auto& line) {
            const auto begins = [&](const char* start) { return line.starts_with(start); };
            return std::ranges::none_of(std::array{"social|", "error|FB-", "error|WFTwitter", "error|Twitter"}, begins);
        });
        return lines;
    }

    bool isIndicatorShown() { return runtime().dialogs().isActivityIndicatorShown(); }
    /// "title: message", or nothing.
    std::string alert() {
        const engine::Alert* open = runtime().dialogs().currentAlert();
        return open ? open->title + ": " + open->message : "";
    }

    static std::string page(const std::string& entries, const std::string& next) {
        return fmt::format(R"({{"data":[{}],"paging":{{"next":"{}"}}}})", entries, next);
    }

    ScriptedSocialKit& kit = device.plugins().install(std::make_shared<ScriptedSocialKit>());
    RecordingTracker& tracker = device.plugins().install(std::make_shared<RecordingTracker>());

private:
    Lines heard_;
};

}  // namespace support
