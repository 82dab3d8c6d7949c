/// How a game words and dresses the box that an outdated build shows.
#pragma once

#include <memory>
#include <string>

namespace wfkit {

struct WFContentBlockedVersionStylesheet;

struct WFContentBlockedVersionConfig {
    /// Shown as it is.
    std::string title = "This game is outdated,\n please update!";
    bool canClose = true;
    /// The library's when null.
    std::shared_ptr<const WFContentBlockedVersionStylesheet> stylesheet;
};

}  // namespace wfkit
