/// One thing asked of the social-network kit, by any version of the client.
#pragma once

#include "wfkit/Social/FBEvent.h"
#include "wfkit/Social/FBGraph.h"

namespace wfkit {

struct FBRequest {
    enum class Type { kLogin, kLogout, kRequest, kShowDialog };
    /// What becomes of the answer's text.
    enum class Processor {
        kNone,
        /// It is decoded.
        kResponse,
        /// It is decoded, and its `data` holds the entries of every page that pass the filters.
        kResponseData,
        /// Without the id of a post it is an error.
        kPostToWallResponse,
    };

    Type type = Type::kRequest;
    /// Those that a login asks for, or that anything else needs.
    FBPermissions permissions;
    engine::GraphRequest graph;
    /// A dialog's name and parameters.
    std::string action;
    engine::SocialParams params;
    Processor processor = Processor::kNone;
    FBFilters filters;
    FBCallback callback;
    /// When it has to wait, it is served next.
    bool queuePush = false;
    /// Shows the activity indicator while it is with the kit.
    bool blockInterface = false;
    /// Its name in analytics hits.
    std::string analytics;

    /// For a log: "login", a dialog's name, or a method and a path without its query, which may hold a token.
    std::string name() const;
    void sendTo(engine::SocialKit& kit, const std::string& appId, engine::SocialKit::Listener listener) const;
    bool isAnsweredBy(const engine::SocialEvent& event) const;
    /// How a login or a logout has ended.
    FBEvent outcomeOf(engine::LoginPhase phase) const;
    /// Whether a decoded answer has the shape that its processor needs.
    bool canRead(JsonView answer) const;
};

}  // namespace wfkit
