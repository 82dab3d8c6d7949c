/// The players that Android before version 5 offers beside the audio channels, which lag there. They have no volume,
/// pitch or repetitions. The desktop has none.
#pragma once

#include "engine/device/Plugins.h"

namespace engine {

class LegacyMedia : public Plugin {
public:
    static constexpr std::string_view kName = "media";

    /// Short sounds, of which several play at once and none can be stopped.
    virtual void newEventSound(std::string_view fileName) = 0;
    virtual void playEventSound(std::string_view fileName) = 0;

    /// The one player for longer sounds.
    virtual void playSound(std::string_view fileName) = 0;
    virtual void stopSound() = 0;
};

}  // namespace engine
