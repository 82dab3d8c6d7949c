/// The device's vibration motor. The desktop has none.
#pragma once

#include "engine/device/Plugins.h"

namespace engine {

class Vibrator : public Plugin {
public:
    static constexpr std::string_view kName = "vibrator";

    /// Once, briefly.
    virtual void vibrate() = 0;
};

}  // namespace engine
