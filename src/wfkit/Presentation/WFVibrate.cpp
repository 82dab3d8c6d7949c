/*
 * Holds the player's vibration switch in memory, loads it from the settings, writes it back when
 * it changes, and vibrates only while it is on and a vibrator plugin is found.
 */
#include "wfkit/Presentation/WFVibrate.h"

#include "engine/device/Vibrator.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {

constexpr std::string_view kVibrateKey = "kWFVibrateEnabled";

bool WFVibrate::init() {
    return isEnabled_ = settings_.read(kVibrateKey).boolean(true);
}

void WFVibrate::setEnabled(bool enabled, bool force) {
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    settings_.write(kVibrateKey, enabled);
}

void WFVibrate::vibrate() const {
    if (auto* vibrator = plugins_.find<engine::Vibrator>(); vibrator && isEnabled_) vibrator->vibrate();
}

}  // namespace wfkit
