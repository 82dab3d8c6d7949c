/// What the tweet clients are told about the game. All of it may be empty.
#pragma once

#include <string>

namespace wfkit {

struct WFTwitterConfig {
    /// The network's web page for new tweets.
    std::string intentUrl;

    /// The rest is for the legacy client: the address of the API, the consumer's key and secret, and the registered
    /// address to which the network sends the user after the decision.
    std::string apiUrl;
    std::string key;
    std::string secret;
    std::string webURL;
};

}  // namespace wfkit
