/// The identifiers under which the platforms know a game's leaderboards and achievements.
#pragma once

#include <map>
#include <string>

namespace wfkit {

/// Empty for a network that lacks it.
struct GameNetworkIds {
    std::string gamecenterID;
    std::string gpgsID;
};

/// Both by the game's own id.
struct WFGameNetworkConfig {
    std::map<std::string, GameNetworkIds> leaderboards;
    std::map<std::string, GameNetworkIds> achievements;
};

}  // namespace wfkit
