/// The launch picture with a filling bar, above every scene. There is one at a time: a new one replaces the old.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/display/Text.h"
#include "engine/scene/Scenes.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

struct LoadingScreenParams {
    /// The bar's centre; 100 below the screen's when not given.
    std::optional<double> barX, barY;
    engine::Millis loadTime = 5000ms;
    std::string textFont = engine::kSystemFont;
    /// For the scene that the bar leads to.
    engine::Scenes::Params sceneParams;
};

class WFLoadingScreen {
public:
    explicit WFLoadingScreen(const CoreContext& context) : context_(context) {}

    /// On a phone or tablet the scene changes when the bar is full; elsewhere it changes at once.
    void gotoSceneWithLoading(const std::string& targetScreen, const LoadingScreenParams& params = {});
    /// Stays until it is hidden.
    void showLoadingScreen(const LoadingScreenParams& params = {}) { show(params, {}); }
    /// Also calls off the change of scene.
    void hideLoadingScreen() { engine::remove(loadingGroup_); }

private:
    void show(const LoadingScreenParams& params, std::function<void()> onFull);

    const CoreContext& context_;
    engine::Handle<engine::Group> loadingGroup_;
};

/// The launch picture that suits the device, centred on the screen; null when the resources have none.
std::shared_ptr<engine::DisplayObject> newLaunchImage(const CoreContext& context);

}  // namespace wfkit
