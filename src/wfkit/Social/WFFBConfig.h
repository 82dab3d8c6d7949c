/// What the clients of the social network are told about the game. Ids and addresses may be empty.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace wfkit {

/// A post for the player's wall. Its name, caption and description are translated as keys; what is empty is left out.
struct FBPost {
    using Fields = std::map<std::string, std::string>;

    std::string name;
    std::string caption;
    std::string link;
    std::string description;
    /// Values for the placeholders of the two texts.
    Fields captionOptions;
    Fields descriptionOptions;
    /// Further fields of the dialog, sent as they are.
    Fields otherFields;
};

struct WFFBConfig {
    std::string appId;
    /// For the scores and achievements of the first client.
    std::string appToken;
    /// The Graph address. A link to a further page is followed only when it lies there.
    std::string graphUrl;
    /// For one request; each client has its own default.
    std::optional<engine::Millis> timeoutTime;
    bool dontReconnectOnStart = false;
    FBPost shareStatus;
    /// The maker's page.
    std::string pageId;
    std::string pageUrl;
};

}  // namespace wfkit
