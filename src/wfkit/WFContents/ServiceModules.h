/// Enters the service boxes and the dialogue actions in the module registry. They are all that an interaction, a star
/// or a remote tag can name, beside what the game itself defines.
#pragma once

#include "wfkit/Context.h"
#include "wfkit/WFContents/WFContentBlockedVersionConfig.h"

namespace wfkit {

void defineServiceModules(const Context& context, const WFContentBlockedVersionConfig& blockedVersion);

}  // namespace wfkit
