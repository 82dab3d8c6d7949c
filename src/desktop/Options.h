/// The command line.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

struct Options {
    /// `arguments` begins with the program's name. Throws one line that names what is wrong.
    static Options parse(std::span<const char* const> arguments);

    engine::Size window{1136, 640};
    bool fullscreen = false;
    std::optional<std::string> configFile;
    /// Arrives as the application-open event.
    std::optional<std::string> url;
    /// The help or the version: to be printed in place of starting the game.
    std::optional<std::string> reply;
};

}  // namespace desktop
