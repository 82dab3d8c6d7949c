/// The device's own ways of passing a message on to other people. The desktop has none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/device/Plugins.h"
#include "engine/io/Files.h"

namespace engine {

struct SharedImage {
    std::string filename;
    Directory baseDir = Directory::kResource;

    bool operator==(const SharedImage&) const = default;
};

struct SharedContent {
    std::optional<SharedImage> image;
    std::string message;
    std::string url;
    std::vector<std::string> hashtags;
};

/// Both calls tell whether anything was shown.
class ShareSheets : public Plugin {
public:
    static constexpr std::string_view kName = "shareSheets";
    using Listener = std::function<void(bool sent)>;

    /// Offers the image, the message and the link, in this order, to every application that takes them.
    virtual bool showActivitySheet(const SharedContent& content) = 0;
    /// The form of one service, such as "twitter", or without one the player's choice. Once a form that was shown
    /// closes, the listener is called, if `owner` still lives.
    virtual bool showSocialPopup(const std::string& service, const SharedContent& content, Lifetime owner,
                                 Listener listener) = 0;
};

}  // namespace engine
