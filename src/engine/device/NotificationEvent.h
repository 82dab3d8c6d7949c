/// A local or remote notification has reached the application. The device dispatches it on the runtime's events.
#pragma once

#include <map>
#include <string>

#include "engine/core/EventDispatcher.h"

namespace engine {

struct NotificationEvent {
    enum class Type { kLocal, kRemote };
    Type type = Type::kLocal;
    /// What the notification was given to bring back.
    std::map<std::string, std::string> custom;
    /// Its text.
    std::string alert;
    /// "active" when it found the application in the foreground.
    std::string applicationState;
};

/// The device can now be reached by remote notifications, under this token.
struct RemoteRegistration {
    std::string token;
};

inline constexpr Event<NotificationEvent> kNotification{"notification"};
inline constexpr Event<RemoteRegistration> kRemoteRegistration{"remoteRegistration"};

}  // namespace engine
