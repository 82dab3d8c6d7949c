/// The game's reminders.
#pragma once

#include "wfkit/Social/WFLocalNotifications.h"

namespace game {

// Sets up one reminder, stored under the name below, with a fixed text and the default sound.
inline constexpr std::string_view kBasicLocalNotification = "BasicLocalNotification";

inline wfkit::WFLocalNotificationsConfig localNotificationsConfig() {
    return {
        {std::string(kBasicLocalNotification), {.content = {.alert = "Come and play Bunwick!", .sound = "default"}}}};
}

}  // namespace game
