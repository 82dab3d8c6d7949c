/// Vibration, under a switch of the player's that is saved with the settings.
#pragma once

namespace engine {
class Plugins;
}

namespace wfkit {

class WFSettings;

class WFVibrate {
public:
    WFVibrate(engine::Plugins& plugins, WFSettings& settings) : plugins_(plugins), settings_(settings) { init(); }

    /// Reads the saved switch, which is on until it is first set.
    bool init();
    bool getEnabled() const { return isEnabled_; }
    /// Saves only a change, unless forced.
    void setEnabled(bool enabled, bool force = false);
    void vibrate() const;

private:
    engine::Plugins& plugins_;
    WFSettings& settings_;
    bool isEnabled_ = true;
};

}  // namespace wfkit
