/// The addresses that lead to the maker's other applications. One that is empty is never opened or recognised.
#pragma once

#include <string>

namespace wfkit {

struct WFMoreGamesConfig {
    /// The maker's page. Its query names the product: "?from=...".
    std::string url;
};

/// The hosts of the stores' web pages.
struct StoreHosts {
    std::string apple;
    std::string google;
    std::string amazon;
};

}  // namespace wfkit
