/// Sounds as data. Records are values: equal ones are the same sound.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace wfkit {

/// Which of its two older players Android before version 5 is to use.
enum class MediaAPIType { kNone, kSound, kSfx };

struct SoundInfo {
    static constexpr int kEndless = -1;

    /// In the resources. The text must outlive the audio manager, as a literal does.
    std::string_view file;
    MediaAPIType mediaAPIType = MediaAPIType::kNone;
    /// Music: streamed, and under the music switch rather than the effects switch.
    bool isBackground = false;
    /// Further repetitions.
    int loops = 0;
    /// The channels to try, in order; any free one when none is given.
    std::array<int, 8> channel{};
    std::optional<engine::Millis> duration, fadein, fadeout;
    /// A play is refused until more than this has gone since the last.
    std::optional<engine::Millis> minimumInterval;
    bool dontStopSoundWhenDisablingSfx = false;

    auto operator<=>(const SoundInfo&) const = default;
};

/// Alternatives that are played and stopped as one sound.
struct SoundVariants {
    /// A random choice never repeats the last.
    enum class Mode { kRandom, kSequentialLoop };

    std::vector<SoundInfo> sounds;
    Mode mode = Mode::kRandom;
    std::optional<engine::Millis> minimumInterval;

    auto operator<=>(const SoundVariants&) const = default;
};

/// Sounds that are loaded, paused, stopped and muted together.
using SoundGroup = std::span<const SoundInfo>;

}  // namespace wfkit
