/// When the player is invited to rate the game, and in what words.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wfkit/Core/EventValue.h"

namespace wfkit {

/// Translation keys. The rate box shows no title, and no button whose label is absent.
struct RateAlert {
    std::optional<std::string> title, message;
    std::optional<std::string> rateButton, rateLaterButton, rateCancelButton;
};

struct WFRatingConfig {
    /// From the first start or the last prompt.
    std::optional<int> daysToPrompt;
    /// Met only while the count of starts and resumes is exactly this.
    std::optional<int> usesToPrompt;
    /// For each of the game's events, the values at which it prompts.
    std::map<std::string, std::vector<EventValue>> customEvents;
    RateAlert rateAlert;
};

}  // namespace wfkit
