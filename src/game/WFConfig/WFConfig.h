/// The game's configuration and its values for the library's, with the settings file laid over them.
#pragma once

#include "engine/core/Json.h"
#include "game/WFConfig/MakerPage.h"
#include "wfkit/LibraryConfig.h"
#include "wfkit/OptionalServices.h"

namespace game {

struct WFConfig : wfkit::LibraryConfig {
    MakerPage makerPage;
    wfkit::OptionalServicesConfig optionalServices;
};

/// Throws, naming the key, for a setting that is unknown or of the wrong kind.
WFConfig gameConfig(const engine::Json& settings);

}  // namespace game
