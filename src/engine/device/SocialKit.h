/// The device's way to the social network: logins, Graph requests and the network's own dialogs. The desktop has none.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/device/Plugins.h"
#include "engine/device/ShareSheets.h"

namespace engine {

enum class LoginPhase { kLogin, kLoginFailed, kLoginCancelled, kLogout };
inline constexpr EnumName<LoginPhase> kLoginPhaseNames[] = {{LoginPhase::kLogin, "login"},
                                                            {LoginPhase::kLoginFailed, "loginFailed"},
                                                            {LoginPhase::kLoginCancelled, "loginCancelled"},
                                                            {LoginPhase::kLogout, "logout"}};

struct SocialEvent {
    enum class Type { kLoginState, kRequest, kDialog };

    Type type = Type::kRequest;
    bool isError = false;
    std::string response;
    /// Of a login state; a successful login also has the token, and its expiry in epoch seconds.
    LoginPhase phase = LoginPhase::kLoginFailed;
    std::string token;
    double expiration = 0;
};

using SocialParams = std::map<std::string, std::string>;

struct GraphRequest {
    /// Below the Graph address, escaped; a query may follow.
    std::string path;
    std::string httpMethod = "GET";
    SocialParams params;
    /// A picture to upload.
    std::optional<SharedImage> source;
};

/// Each call is answered through its own listener, never from inside the call, and perhaps not at all.
class SocialKit : public Plugin {
public:
    static constexpr std::string_view kName = "socialKit";
    using Listener = std::function<void(const SocialEvent&)>;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions, Listener listener) = 0;
    virtual void logout(Listener listener) = 0;
    virtual void request(const GraphRequest& request, Listener listener) = 0;
    virtual void showDialog(const std::string& action, const SocialParams& params, Listener listener) = 0;
    virtual void publishInstall(const std::string& appId) = 0;
};

/// The maker's own plugin for reporting an install to the social network.
class InstallReporter : public Plugin {
public:
    static constexpr std::string_view kName = "WFNFacebook";

    virtual void registerInstall(const std::string& appId) = 0;
};

}  // namespace engine
