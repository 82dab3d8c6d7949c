/// The invitation to rate the game comes at the end of a few chosen days, until the player rates or refuses.
#pragma once

#include "wfkit/WFInteraction/WFRatingConfig.h"

namespace game {

/// Logged with the number of the day just played.
inline constexpr const char* kEndDayEvent = "EndDay";

inline wfkit::WFRatingConfig ratingConfig() {
    return {
        .customEvents = {{kEndDayEvent, {6, 12, 18, 24, 36, 50}}},
        .rateAlert = {.title = "Rate Bunwick",
                      .message =
                          "If you enjoy playing Bunwick please support us by taking a minute to rate it. Thanks!",
                      .rateButton = "Lets do it!",
                      .rateLaterButton = "Not now.",
                      .rateCancelButton = "No, thanks."},
    };
}

}  // namespace game
