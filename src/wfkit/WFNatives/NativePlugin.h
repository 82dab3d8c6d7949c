/// How a bridge finds the optional plugin behind it.
#pragma once

#include <string>

#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace wfkit {

/// Null, after a warning, when the application was built without it.
template <class Plugin>
Plugin* findNativePlugin(engine::Runtime& runtime, std::string_view name = Plugin::kName) {
    Plugin* plugin = runtime.device().plugins().find<Plugin>(name);
    if (!plugin) runtime.log().print("WARNING : WFNatives - plugin " + std::string(name) + " missing.");
    return plugin;
}

}  // namespace wfkit
