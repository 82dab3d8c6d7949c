/// Where tunable values come from.
#pragma once

#include <string>
#include <vector>

namespace wfkit {

struct WFTagsManagerConfig {
    /// The container of each store's build; empty for none.
    std::string googleId;
    std::string appleId;
    std::string amazonId;
    /// The shipped defaults, in the resources. Later files are merged over earlier ones.
    std::vector<std::string> fileList;
};

}  // namespace wfkit
