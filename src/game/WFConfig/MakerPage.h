/// The maker's page on the social network. Either way to it is empty unless the settings give it.
#pragma once

#include <string>

namespace game {

struct MakerPage {
    /// For the network's own application.
    std::string profileId;
    /// For the browser, where that application is missing.
    std::string url;
};

}  // namespace game
