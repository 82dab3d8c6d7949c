/// The game's values for the library's configuration, with the settings file laid over them.
#pragma once

#include "engine/core/Json.h"
#include "wfkit/LibraryConfig.h"

namespace game {

/// Throws, naming the key, for a setting that is unknown or of the wrong kind.
wfkit::LibraryConfig libraryConfig(const engine::Json& settings);

}  // namespace game
