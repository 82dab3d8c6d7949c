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
};

inline constexpr Event<NotificationEvent> kNotification{"notification"};

}  // namespace engine
