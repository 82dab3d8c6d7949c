/// Shares a text, a link and a picture: through the phone's own sheet, and elsewhere through the social network, which
/// reports the outcome in an alert.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/ShareSheets.h"

namespace wfkit {

struct Context;

/// A message or an image must be given.
struct ShareParams {
    std::optional<std::string> message;
    std::optional<engine::SharedImage> image;
    std::string url;
    std::vector<std::string> hashtags;
    /// The service asked for on Android.
    std::string serviceName;
};

class WFShare {
public:
    explicit WFShare(const Context& context) : context_(context) {}

    /// Whether the phone's sheet was shown; nothing where the social network is used.
    std::optional<bool> share(const ShareParams& requestParams) const;

private:
    void shareOnFacebook(const engine::SharedContent& content) const;

    const Context& context_;
};

}  // namespace wfkit
