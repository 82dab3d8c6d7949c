/// Web pages that the device shows above the stage: any number of views that their callers own, and one popup.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/device/Plugins.h"
#include "engine/io/Files.h"

namespace engine {

struct WebPage {
    /// An address, or with `baseDirectory` the name of a file there.
    std::string url;
    std::optional<Directory> baseDirectory;
    /// In content coordinates.
    Bounds frame;
    bool hasBackground = true;
    /// The page was downloaded: although it is a local file, the view must let it read no other.
    bool isUntrusted = false;
};

/// An address that a view is about to load or, with an error code, could not.
struct UrlRequest {
    static constexpr int kCancelled = -999;
    static constexpr int kNoConnection = -1009;
    /// The view stays empty for good: the page went to the system's browser, or nowhere. `url` is empty.
    static constexpr int kNotShown = -1;

    std::string url;
    std::optional<int> errorCode;
    std::string errorMessage;
};

/// Tells whether the address may be loaded. It is never called from inside `open`, and it may close its view.
using UrlListener = std::function<bool(const UrlRequest&)>;

/// Destroying it closes it.
class WebView : public virtual Trackable {};

class WebViews : public Plugin {
public:
    static constexpr std::string_view kName = "webViews";

    [[nodiscard]] virtual std::unique_ptr<WebView> open(WebPage page, UrlListener listener) = 0;

    /// Replaces the popup that is open. The listener is asked only while `owner` lives; once it is gone the popup loads
    /// nothing more, since nobody is left to vet an address.
    void showPopup(WebPage page, Lifetime owner, UrlListener listener) {
        popup_ = open(std::move(page),
                      [owner = std::move(owner), listener = std::move(listener)](const UrlRequest& request) {
                          return owner.isAlive() && (!listener || listener(request));
                      });
    }
    /// False when none was open.
    bool cancelPopup() { return std::unique_ptr(std::move(popup_)) != nullptr; }

private:
    std::unique_ptr<WebView> popup_;
};

}  // namespace engine
