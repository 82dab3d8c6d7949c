/*
 * Forwards scheduling and cancelling to the native plugin, and tells whether the device suits it.
 */
#include "wfkit/WFNatives/WFNativeLocalNotifications.h"

#include "wfkit/Core/WFDevices.h"
#include "wfkit/WFNatives/NativePlugin.h"

namespace wfkit {
namespace {

constexpr int kFirstAndroidVersion = 5;

}  // namespace

WFNativeLocalNotifications::WFNativeLocalNotifications(const CoreContext& context)
    : platform_(context.platform), plugin_(findNativePlugin<engine::NativeLocalNotifications>(context.runtime)) {}

bool WFNativeLocalNotifications::isAvailable() const {
    // Other platforms are refused even when the plugin is found.
    return plugin_ && platform_.android && platform_.majorVersion >= kFirstAndroidVersion;
}

std::optional<engine::NotificationId> WFNativeLocalNotifications::scheduleNotification(
    const engine::DeliveryTime& when, const engine::LocalNotification& notification) {
    // Tests for the plugin only, not for the platform or version, so callers should ask
    // `isAvailable` first. An empty result means there is no id to keep.
    return plugin_ ? plugin_->scheduleNotification(when, notification) : std::nullopt;
}

void WFNativeLocalNotifications::cancelNotification() {
    if (plugin_) plugin_->cancelAllNotifications();
}

}  // namespace wfkit
