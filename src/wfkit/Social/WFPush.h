/// Registers the device with the push service, and opens the link that a remote notification's text carries: either an
/// "http://" address, or a phrase such as "Try our new game" that names a short link.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Runtime;
struct NotificationEvent;
}  // namespace engine

namespace wfkit {

struct WFPushConfig {
    /// The push service, "https://host". While it is empty no device is registered.
    std::string serviceURL;
    std::string appKey;
    std::string appSecret;
    /// What a phrase is appended to: the first, or without it the maker's short-link address.
    std::optional<std::string> linkBaseURL;
    std::string shortLinkURL;
    /// An ECMAScript expression. The phrase is its first group, or without one the whole match.
    std::string linkRegex = R"(\b[Tt][Rr][Yy] [^[:punct:]]*)";
};

class WFPush : public engine::Trackable {
public:
    /// Throws when the expression is not one, or when the secret would cross the network in the clear.
    WFPush(engine::Runtime& runtime, WFPushConfig config);

    /// Asks first while the application is in the foreground.
    void receivedNotification(const engine::NotificationEvent& notification);

private:
    void registerDevice(const std::string& token);
    void openLinkIn(const std::string& text);

    engine::Runtime& runtime_;
    WFPushConfig config_;
};

}  // namespace wfkit
