/// The file given with --config: a JSON object whose "device" member is the desktop's, and whose other members are
/// the game's.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/device/Device.h"

namespace desktop {

struct Settings {
    /// Throws one line that names the file and what is wrong with it.
    static Settings load(const std::string& path, engine::DeviceInfo machine);

    /// The machine, or the device that it poses as.
    engine::DeviceInfo device;
    /// Where the game is rated and updated. Empty, there is no such place.
    std::string storePageUrl;
    engine::Json game = engine::Json::object();
};

}  // namespace desktop
