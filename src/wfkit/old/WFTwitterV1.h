/// The first version of the tweet client, "WFTwitter-v1". It posts through the network's REST API, after a login in a
/// web view whose token is saved, so that the user sees that view only once. Whatever needs the network throws when
/// the consumer's key or secret is not configured.
#pragma once

#include <optional>
#include <string>

#include "wfkit/old/ExternalLibraries/TwitterV1.h"
#include "wfkit/old/SavedTweetToken.h"

namespace wfkit {

struct TwitterEvent {
    bool isError = false;
    /// Why it failed; after a login that succeeded, why it will not outlast this run.
    std::string message;
    /// The network refused for a reason that the user has been told.
    bool expected = false;
};
using TwitterCallback = Callback<const TwitterEvent&>;

class WFTwitterV1 : public engine::Trackable {
public:
    WFTwitterV1(const Context& context, const WFTwitterConfig& config, TwitterV1& twitter);

    /// Tries the saved token first.
    void login(const TwitterCallback& callback = {}, bool skipRestore = false);
    /// In the background it shows no activity indicator.
    void restoreSavedAccessToken(const TwitterCallback& callback = {}, bool backgroundRequest = false);
    /// An error when the saved token could not be removed.
    void logout(const TwitterCallback& callback = {});

    bool isLoggedIn() const { return access_.has_value(); }
    std::optional<std::string> getScreenName() const;

    /// Logs in when it has to, and asks the user before it posts.
    void tweet(const std::string& message, const TwitterCallback& callback = {});

private:
    void requireConfig() const;
    void requestAccessToken(const TwitterCallback& callback);
    void publish(const std::string& message, const TwitterCallback& callback);
    TwitterEvent outcomeOfPost(const TwitterAnswer& answer) const;
    void send(TwitterRequest request, bool blocksInterface);

    const Context& context_;
    const WFTwitterConfig& config_;
    TwitterV1& twitter_;
    SavedTweetToken savedToken_;
    std::optional<TwitterAccess> access_;
};

}  // namespace wfkit
