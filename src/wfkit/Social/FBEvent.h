/// How a request to the social network ended. Every operation calls its callback once; one that refers to something
/// shorter-lived than the client is wrapped in `engine::guarded`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/SocialKit.h"
#include "wfkit/Core/Callback.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit {

struct FBEvent {
    enum class Cause {
        kOther,
        /// The login that an operation began with did not bring its permissions.
        kNotPermitted,
        /// The answer says nothing reliable: it is not JSON, or it goes on at an address that is not the network's.
        kUnreadable,
    };
    struct DialogError {
        std::string code;
        std::string message;
    };

    static FBEvent failure(Cause cause = Cause::kOther) { return {.isError = true, .cause = cause}; }

    /// Also set for a login that failed or was cancelled, and for a time-out.
    bool isError = false;
    Cause cause = Cause::kOther;
    /// When the kit's answer was a login state.
    std::optional<engine::LoginPhase> phase;
    /// The decoded answer, or its text where it is not decoded. Good only during the callback.
    JsonView response;
    /// Why an invitation was not sent.
    std::optional<DialogError> error;
};

using FBCallback = Callback<const FBEvent&>;
using FBPermissions = std::vector<std::string>;

}  // namespace wfkit
