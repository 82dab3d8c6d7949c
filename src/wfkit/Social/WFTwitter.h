/// Posts a tweet: through the phone's own form on iOS, and elsewhere through the network's web page, from which nothing
/// comes back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "wfkit/Core/Callback.h"
#include "wfkit/Social/WFTwitterConfig.h"

namespace wfkit {

struct Context;

struct TweetResult {
    /// The tweet was not sent or, where that is not known, the page could not be opened.
    bool isError = false;
    /// Whether the outcome is known.
    bool traceable = false;
};

struct TweetParams {
    std::optional<std::string> message;
    std::optional<std::string> url;
    std::vector<std::string> hashtags;
    Callback<const TweetResult&> callback;
};

class WFTwitter : public engine::Trackable {
public:
    WFTwitter(const Context& context, const WFTwitterConfig& config)
        : context_(context), intentUrl_(config.intentUrl) {}

    bool canTraceTweet() const;
    /// Tells whether the form or the page was opened.
    bool tweet(const TweetParams& params);

private:
    bool showPopup(const TweetParams& params);
    bool openPage(const TweetParams& params) const;

    const Context& context_;
    std::string intentUrl_;
};

}  // namespace wfkit
