/*
 * Fills the runtime's scene registry and the context's module registry with factories, so that
 * scenes and the shop popup can be built later from their paths. Nothing is constructed here apart
 * from the factories. They hold the context by reference, so it must outlive every use of them.
 */
#include "game/Screens/Screens.h"

#include "engine/Runtime.h"
#include "game/Constants.h"
#include "game/Screens/Popups/PopupShop.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "game/Screens/ScreenHome/ScreenHome.h"
#include "game/Screens/ScreenSettings/ScreenSettings.h"
#include "game/Screens/ScreenTab/ScreenTab.h"

namespace game {
namespace {

/// A scene is built from the context and, if its constructor takes them, the parameters that it is entered with.
template <class Scene>
void registerScene(const GameContext& context, std::string_view path) {
    context.runtime.scenes().registerScene(std::string(path), [&context](const engine::SceneParams* params) {
        // Decided at compile time for each scene. The branch not taken is discarded, so a scene
        // whose constructor takes only the context still compiles, and any parameters it is
        // entered with are dropped.
        if constexpr (std::is_constructible_v<Scene, const GameContext&, const engine::SceneParams*>) {
            return std::make_shared<Scene>(context, params);
        } else {
            return std::make_shared<Scene>(context);
        }
    });
}

}  // namespace

void registerScreens(const GameContext& context) {
    GameConstants::define(context);
    registerScene<ScreenHome>(context, homeScreenFile);
    registerScene<ScreenSettings>(context, settingsScreenFile);
    registerScene<ScreenTab>(context, tabScreenFile);
    registerScene<ScreenGame>(context, gameScreenFile);

    // Popups differ from scenes in that the factory also receives the content stack and the
    // request, and passes both on to the popup.
    context.modules.defineValue<wfkit::ContentModule<PopupRequest>>(
        std::string(kPopupShopPath), [&context](wfkit::WFContentStack& stack, const PopupRequest& request) {
            return std::make_shared<PopupShop>(stack, context, request);
        });
}

}  // namespace game
