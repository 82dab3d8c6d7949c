/// What a game tells the library: the core's record, and one for each service.
#pragma once

#include "wfkit/Core/Config.h"

namespace wfkit {

struct LibraryConfig {
    CoreConfig core;
};

}  // namespace wfkit
