/// Finds out, once, whether the internet can be reached, and holds actions until it knows. It also shows the web popup,
/// for which the simulator gets a white rectangle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/WebViews.h"
#include "wfkit/Core/CoreContext.h"

namespace engine {
class DisplayObject;
}

namespace wfkit {

class WFInternet : public engine::Trackable {
public:
    using Action = std::function<void()>;

    /// Asks for the page at once; any answer counts as online. Without an address the run is offline.
    WFInternet(const CoreContext& context, const std::string& probeUrl);

    /// Nothing until the probe has answered.
    std::optional<bool> internet() const { return internet_; }
    /// Runs one of the two, at once or when the answer comes; of those that wait, the last runs first.
    std::optional<bool> executeIfInternet(Action online, Action offline = {});

    void showWebPopup(engine::WebPage page, engine::Lifetime owner = engine::Lifetime::forever(),
                      engine::UrlListener listener = {});
    void cancelWebPopup();

private:
    struct Waiting {
        Action online, offline;
    };

    void onAnswer(bool isOnline);
    engine::WebViews* webViews() const;

    const CoreContext& context_;
    std::optional<bool> internet_;
    std::vector<Waiting> waiting_;
    engine::Handle<engine::DisplayObject> placeholder_;
};

}  // namespace wfkit
