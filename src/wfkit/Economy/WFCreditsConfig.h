/// The balances of a new player.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace wfkit {

/// By credit name.
using Balances = std::map<std::string, double, std::less<>>;

struct WFCreditsConfig {
    /// Each is added at start when the saved balances lack it.
    Balances initialCredits;
};

}  // namespace wfkit
