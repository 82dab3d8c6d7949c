/// The accounts of the analytics services.
#pragma once

#include "wfkit/Core/Config.h"

namespace wfkit {

struct WFAnalyticsConfig {
    /// Without it there is no tracker, and nothing is reported about how the application was opened.
    std::optional<PerStore<std::string>> propertyId;
    /// The API keys.
    std::optional<PerStore<std::string>> flurry;
    /// Of the document that sets the sample rates. While it is empty no request is made.
    std::string url;
};

}  // namespace wfkit
